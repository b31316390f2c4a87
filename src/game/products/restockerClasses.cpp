/*
 * Enters both restocker types in the runtime's class registry under their name constants, with the
 * "Object" name coming from the shared keys.
 */
#include "game/products/restockerClasses.hpp"

#include "core/Registry.hpp"
#include "game/products/AutoRestocker.hpp"
#include "game/products/Restocker.hpp"
#include "game/products/restockerNames.hpp"

namespace atelier::game {

namespace n = restockerNames;

void registerRestockerClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<Restocker>(n::Restocker, n::Object);
    reg.defineGameClass<AutoRestocker>(n::AutoRestocker, n::Object);
}

}  // namespace atelier::game
