/*
 * Binds each prop type to its registered name and the name of its base class through the runtime's
 * registry.
 */
#include "game/props/propClasses.hpp"

#include "core/Registry.hpp"
#include "game/props/FixableObjectAnimated.hpp"
#include "game/props/HiddenObject.hpp"
#include "game/props/Mouse.hpp"
#include "game/props/propNames.hpp"

namespace atelier::game {

namespace n = propNames;

void registerPropClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<FixableObject>(n::FixableObject, n::Object);
    // Names FixableObject as its base, so this follows the line that registers FixableObject.
    reg.defineGameClass<FixableObjectAnimated>(n::FixableObjectAnimated, n::FixableObject);
    reg.defineGameClass<Mouse>(n::Mouse, n::Object);
    reg.defineGameClass<HiddenObject>(n::HiddenObject, n::Object);
}

}  // namespace atelier::game
