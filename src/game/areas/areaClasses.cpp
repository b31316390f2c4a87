/*
 * Registers three game classes with the runtime's registry, giving for each the name it goes by
 * and its base: `SpriteExt` for the trigger area, `Object` for the other two.
 */
#include "game/areas/areaClasses.hpp"

#include "core/Registry.hpp"
#include "game/areas/OpenCloseDoor.hpp"
#include "game/areas/SewingMachine.hpp"
#include "game/areas/TriggerObject.hpp"
#include "game/areas/areaNames.hpp"

namespace atelier::game {

namespace n = areaNames;

void registerAreaClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<TriggerObject>(n::TriggerObject, n::SpriteExt);
    reg.defineGameClass<OpenCloseDoor>(n::OpenCloseDoor, n::Object);
    reg.defineGameClass<SewingMachine>(n::SewingMachine, n::Object);
}

}  // namespace atelier::game
