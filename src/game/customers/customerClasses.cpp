/*
 * Binds the game's customer code to the classes that scripts use. The customer class is extended
 * in place, while the level classes receive raw methods that unpack their positional arguments,
 * call the spawning functions and hand back the result as a single value.
 */
#include "game/customers/customerClasses.hpp"

#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/customerNames.hpp"
#include "game/customers/customerSpawning.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = customerNames;
using core::Values;

namespace {

Values spawnGroupOn(host::Level& l, const Values& a) {
    const core::TablePtr spec = core::arg(a, 0).asTable();
    if (!spec) throw core::Error("spawnCustomerGroup needs a customer group spec, got " + core::arg(a, 0).describe());
    return {spawnCustomerGroup(l, spec)};
}

Values genderTraitsOn(host::Level& l, const Values& a) {
    // An index that is not given counts as 1, for which the male variant is not considered.
    return {getGenderTraits(l, static_cast<int>(core::arg(a, 0).asInt(1)), core::arg(a, 1).asTable(), core::arg(a, 2).asTable())};
}

}  // namespace

void registerCustomerClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.extendClass<Customer>(n::Customer);
    // Each level class carries the engine's spawn itself, so each gets the game's.
    for (const core::Name* name : {&n::Level, &n::MirtLevel, &n::TutorialLevel, &n::TailorLevel}) {
        core::ClassInfo* cls = reg.getClass(*name);
        // A level class that is not registered is skipped, so the others still get their methods.
        if (!cls) continue;
        core::ClassBuilder<host::Level> b(*cls);
        b.rawMethod<&spawnGroupOn>("spawnCustomerGroup");
        b.rawMethod<&genderTraitsOn>("getGenderTraits");
    }
}

}  // namespace atelier::game
