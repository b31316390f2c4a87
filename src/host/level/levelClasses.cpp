/*
 * Registers the level core's engine classes with the runtime's registry, binds the extra
 * operations of the tutorial and tailor levels, then sets up the hint and floater managers and the
 * first accepted trigger types. The registration has to come before script or data names these
 * classes. Accepted trigger types live in one runtime table that later calls can extend.
 */
#include "host/level/levelClasses.hpp"

#include "core/Runtime.hpp"
#include "host/level/Chair.hpp"
#include "host/level/Character.hpp"
#include "host/level/FloaterEarnStar.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/LevelObject.hpp"
#include "host/level/Station.hpp"
#include "host/level/StationaryCharacter.hpp"
#include "host/level/TailorRun.hpp"
#include "host/level/Tutorial.hpp"
#include "host/level/levelNames.hpp"

namespace atelier::host {

// A base defined here comes before the classes that name it, as "Object" does before "Station";
// keep that order when adding one. Several names share one C++ type, so "MirtLevel" is a Level
// that differs only by its class entry.
void registerLevelClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<LevelObject>("Object", "SpriteExt");
    reg.defineEngineClass<Station>("Station", "Object");
    reg.defineEngineClass<Chair>("Chair", "Object");
    reg.defineEngineClass<Character>("Character", "Object");
    reg.defineEngineClass<Character>("MirtCharacter", "Character");
    reg.defineEngineClass<StationaryCharacter>("StationaryCharacter", "Character");
    reg.defineEngineClass<Level>("Level", "GameNode");
    reg.defineEngineClass<Level>("MirtLevel", "Level");
    // The operations go on the class entry just returned, so they are bound at "TutorialLevel" and
    // not at its base "MirtLevel".
    bindTutorialOperations(reg.defineEngineClass<Level>("TutorialLevel", "MirtLevel"));
    reg.defineEngineClass<Level>("TailorLevel", "MirtLevel");
    bindTailorLevel(rt);
    reg.defineEngineClass<LevelHints>("Hints", "LuaObject");
    reg.defineEngineClass<FloaterManager>("FloaterManager", "LuaObject");
    reg.defineEngineClass<FloaterEarnStar>("FloaterEarnStar", "Sprite");
    // The results are dropped because these calls are made for their effect of setting the
    // managers up, after their classes are defined.
    LevelHints::of(rt);
    FloaterManager::of(rt);
    acceptTriggerTypes(rt, {&levelNames::spawn, &levelNames::call, &levelNames::startShift, &levelNames::finishShift});
}

void acceptTriggerTypes(core::Runtime& rt, std::initializer_list<const core::Str*> types) {
    const core::TablePtr known = rt.ensureTable(levelNames::triggerTypes.view());
    // The table serves as a set, type to true, so naming a type twice changes nothing.
    for (const core::Str* t : types) known->set(*t, true);
}

}  // namespace atelier::host
