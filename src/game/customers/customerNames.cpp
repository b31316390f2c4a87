/*
 * Defines the constants behind the customer keys, with one initialisation priority for the whole
 * set. Code elsewhere links to these objects, so a key's text is written in this one place.
 */
#include "game/customers/customerNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::customerNames {

// Lower priorities are constructed first, and objects without the attribute come after those that
// have it. A key added without it could still be unconstructed when a static object in another
// file reads it. Name's constructor must in turn not rely on static objects that are set up later.
[[gnu::init_priority(1000)]] const Name CustomerGroup{"CustomerGroup"};
[[gnu::init_priority(1000)]] const Name customerGroupId{"customerGroupId"};
[[gnu::init_priority(1000)]] const Name firstCustomerThinkTime{"firstCustomerThinkTime"};
[[gnu::init_priority(1000)]] const Name thinkTime{"thinkTime"};
[[gnu::init_priority(1000)]] const Name modelAppearances{"modelAppearances"};
[[gnu::init_priority(1000)]] const Name groupSize{"groupSize"};
[[gnu::init_priority(1000)]] const Name orderProducts{"orderProducts"};
[[gnu::init_priority(1000)]] const Name quickBonus{"quickBonus"};
[[gnu::init_priority(1000)]] const Name defaultValues{"defaultValues"};
[[gnu::init_priority(1000)]] const Name mixedGenders{"mixedGenders"};
// The identifier differs from the text because C++ reserves names with a double underscore.
[[gnu::init_priority(1000)]] const Name used_{"__used"};
// Also serves as a suffix: type id "x" has its male variant under "xman".
[[gnu::init_priority(1000)]] const Name man{"man"};
[[gnu::init_priority(1000)]] const Name isModel{"isModel"};
[[gnu::init_priority(1000)]] const Name defaultAppearances{"defaultAppearances"};
[[gnu::init_priority(1000)]] const Name appearances{"appearances"};
[[gnu::init_priority(1000)]] const Name appearance{"appearance"};
[[gnu::init_priority(1000)]] const Name shoes{"shoes"};
[[gnu::init_priority(1000)]] const Name hair{"hair"};
[[gnu::init_priority(1000)]] const Name alternateAppearance{"alternateAppearance"};
[[gnu::init_priority(1000)]] const Name alternateDress{"alternateDress"};
[[gnu::init_priority(1000)]] const Name alternateShoes{"alternateShoes"};
[[gnu::init_priority(1000)]] const Name alternateHair{"alternateHair"};
[[gnu::init_priority(1000)]] const Name getGenderTraits{"getGenderTraits"};
[[gnu::init_priority(1000)]] const Name isMiniGameOnDeliveryRunning{"isMiniGameOnDeliveryRunning"};

}  // namespace atelier::game::customerNames
