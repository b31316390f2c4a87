#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the level-object work protocol and the characters read by name, interned once.
namespace atelier::game::objectNames {
using namespace game::keys;
using core::Name;

// classes
inline const Name Chair{"Chair"};
inline const Name Character{"Character"};
inline const Name MirtCharacter{"MirtCharacter"};
inline const Name StationaryCharacter{"StationaryCharacter"};
inline const Name HelperCharacter{"HelperCharacter"};
inline const Name WorkTask{"WorkTask"};

// globals

// setup keys and fields read by name
inline const Name startWithWorkAvailable{"startWithWorkAvailable"};
inline const Name forceConstantWorkDuration{"forceConstantWorkDuration"};
inline const Name workObject{"workObject"};
inline const Name workSoundId{"workSoundId"};
inline const Name workSoundLooping{"workSoundLooping"};
inline const Name workParticle{"workParticle"};
inline const Name blockWork{"blockWork"};
inline const Name isWorkActive{"isWorkActive"};
inline const Name worldY{"worldY"};
inline const Name screenY{"screenY"};
inline const Name arriveAtWaitPos{"arriveAtWaitPos"};
// the progress bar's setup
// the default idle animation: name, frame time, cycles
inline const Name a{"a"};
inline const Name f{"f"};
inline const Name c{"c"};
inline const Name idle1{"idle1"};

// operations called by name (on riders, workers, the task system or the object itself)
inline const Name calcValue{"calcValue"};
inline const Name actorWorkDurationMultiplier{"actorWorkDurationMultiplier"};
inline const Name getWorkDurationWith{"getWorkDurationWith"};
inline const Name evaluateAtStationaryPosition{"evaluateAtStationaryPosition"};
inline const Name arrivedAtWaitPosition{"arrivedAtWaitPosition"};

// texts the protocol sets and plays
inline const Name stationary{"stationary"};
inline const Name up{"up"};
inline const Name soundProductClicked{"sound/gameplay/hero/product_clicked"};
}  // namespace atelier::game::objectNames
