#include "game/customers/customerClasses.hpp"

#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/customerSpawnNames.hpp"
#include "game/customers/customerSpawning.hpp"
#include "host/customers/customerNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = customerSpawnNames;
using core::Value;
using core::Values;

void registerCustomerClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.extendClass<Customer>(host::customerNames::Customer);
    // Each level class carries the engine's spawn itself, so each gets the game's.
    for (const char* name : {"Level", "MirtLevel", "TutorialLevel", "TailorLevel"}) {
        core::ClassInfo* cls = reg.getClass(core::Str(name));
        if (!cls) continue;
        core::ClassBuilder<host::Level> b(*cls);
        b.rawMethod(n::spawnCustomerGroup, [](host::Level& l, const Values& a) -> Values {
            const core::TablePtr spec = core::arg(a, 0).asTable();
            if (!spec) throw core::Error("spawnCustomerGroup needs a customer group spec, got " + core::arg(a, 0).describe());
            return {spawnCustomerGroup(l, spec)};
        });
        b.rawMethod(n::getGenderTraits, [](host::Level& l, const Values& a) -> Values {
            return {getGenderTraits(l, static_cast<int>(core::arg(a, 0).asInt(1)), core::arg(a, 1).asTable(), core::arg(a, 2).asTable())};
        });
    }
}

}  // namespace atelier::game
