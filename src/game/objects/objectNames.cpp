/*
 * Defines the shared names that the object code uses as class names, setup and task keys,
 * appearance names and names of methods to call. They are constructed early in static
 * initialisation, so that static objects elsewhere can already use them.
 */
#include "game/objects/objectNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::objectNames {

// Lower priorities are constructed first, and objects without one come after all that have one. A
// name added here needs the attribute too, or another file's static object might read it before it
// exists.
[[gnu::init_priority(1000)]] const Name Chair{"Chair"};
[[gnu::init_priority(1000)]] const Name Character{"Character"};
[[gnu::init_priority(1000)]] const Name MirtCharacter{"MirtCharacter"};
[[gnu::init_priority(1000)]] const Name StationaryCharacter{"StationaryCharacter"};
[[gnu::init_priority(1000)]] const Name HelperCharacter{"HelperCharacter"};
[[gnu::init_priority(1000)]] const Name WorkTask{"WorkTask"};
[[gnu::init_priority(1000)]] const Name startWithWorkAvailable{"startWithWorkAvailable"};
[[gnu::init_priority(1000)]] const Name forceConstantWorkDuration{"forceConstantWorkDuration"};
[[gnu::init_priority(1000)]] const Name workObject{"workObject"};
[[gnu::init_priority(1000)]] const Name workSoundId{"workSoundId"};
[[gnu::init_priority(1000)]] const Name workSoundLooping{"workSoundLooping"};
[[gnu::init_priority(1000)]] const Name workParticle{"workParticle"};
[[gnu::init_priority(1000)]] const Name blockWork{"blockWork"};
[[gnu::init_priority(1000)]] const Name isWorkActive{"isWorkActive"};
[[gnu::init_priority(1000)]] const Name worldY{"worldY"};
[[gnu::init_priority(1000)]] const Name screenY{"screenY"};
// Key of the optional hook a stationary character calls on arrival; arrivedAtWaitPosition below
// only names the function its call task runs.
[[gnu::init_priority(1000)]] const Name arriveAtWaitPos{"arriveAtWaitPos"};
[[gnu::init_priority(1000)]] const Name f{"f"};
[[gnu::init_priority(1000)]] const Name c{"c"};
[[gnu::init_priority(1000)]] const Name idle1{"idle1"};
[[gnu::init_priority(1000)]] const Name calcValue{"calcValue"};
[[gnu::init_priority(1000)]] const Name actorWorkDurationMultiplier{"actorWorkDurationMultiplier"};
[[gnu::init_priority(1000)]] const Name getWorkDurationWith{"getWorkDurationWith"};
// Must match the string bound in StationaryCharacter::bind, since the arrival callback calls the
// method through this name.
[[gnu::init_priority(1000)]] const Name evaluateAtStationaryPosition{"evaluateAtStationaryPosition"};
[[gnu::init_priority(1000)]] const Name arrivedAtWaitPosition{"arrivedAtWaitPosition"};
[[gnu::init_priority(1000)]] const Name stationary{"stationary"};
[[gnu::init_priority(1000)]] const Name up{"up"};
// The one name here whose text differs from its identifier, as a path with slashes cannot be one.
[[gnu::init_priority(1000)]] const Name soundProductClicked{"sound/gameplay/hero/product_clicked"};

}  // namespace atelier::game::objectNames
