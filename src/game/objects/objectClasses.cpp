/*
 * Extends the engine's level-object classes under their existing names, adds the helper as a new
 * class, and finally binds the work protocol.
 */
#include "game/objects/objectClasses.hpp"

#include "core/Registry.hpp"
#include "game/objects/HelperCharacter.hpp"
#include "game/objects/WorkObject.hpp"
#include "game/objects/objectNames.hpp"
#include "host/level/Chair.hpp"
#include "host/level/Character.hpp"

namespace atelier::game {

namespace n = objectNames;

void registerObjectClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.extendClass<WorkObject<host::LevelObject>>(n::Object);
    reg.extendClass<WorkObject<host::Chair>>(n::Chair);
    reg.extendClass<WorkObject<host::Character>>(n::Character);
    // The same C++ class serves both character names.
    reg.extendClass<WorkObject<host::Character>>(n::MirtCharacter);
    reg.extendClass<StationaryCharacter>(n::StationaryCharacter);
    // Names StationaryCharacter as its parent, so it comes after that class is extended.
    reg.defineGameClass<HelperCharacter>(n::HelperCharacter, n::StationaryCharacter);
    ObjectWork::bindOn(rt);
}

}  // namespace atelier::game
