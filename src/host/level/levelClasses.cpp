#include "host/level/levelClasses.hpp"

#include "core/Runtime.hpp"
#include "host/events/Event.hpp"
#include "host/events/EventBar.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Chair.hpp"
#include "host/level/Character.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelObject.hpp"
#include "host/level/Station.hpp"
#include "host/level/StationaryCharacter.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"

namespace atelier::host {

void registerLevelClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<LevelObject>("Object", "SpriteExt");
    reg.defineEngineClass<Station>("Station", "Object");
    reg.defineEngineClass<Chair>("Chair", "Object");
    reg.defineEngineClass<Character>("Character", "Object");
    reg.defineEngineClass<Character>("MirtCharacter", "Character");
    reg.defineEngineClass<StationaryCharacter>("StationaryCharacter", "Character");
    reg.defineEngineClass<IngredientButton>("IngredientButton", "Object");
    reg.defineEngineClass<Tray>("Tray", "Sprite");
    reg.defineEngineClass<Product>("Product", "Sprite");
    reg.defineEngineClass<Level>("Level", "GameNode");
    reg.defineEngineClass<Level>("MirtLevel", "Level");
    reg.defineEngineClass<Level>("TutorialLevel", "MirtLevel");
    reg.defineEngineClass<Level>("TailorLevel", "MirtLevel");
    reg.defineEngineClass<Event>("Event", "LuaObject");
    reg.defineEngineClass<EventBar>("EventBar", "Sprite");
    reg.defineEngineClass<EventManager>("EventManager", "LuaObject");
    reg.defineEngineClass<ProductManager>("ProductManager", "LuaObject");
    reg.defineEngineClass<LevelHints>("Hints", "LuaObject");
    reg.defineEngineClass<FloaterManager>("FloaterManager", "LuaObject");
    ProductManager::of(rt);
    EventManager::of(rt);
    LevelHints::of(rt);
    FloaterManager::of(rt);
}

void declareStandInClasses(core::Runtime& rt) {
    static const std::pair<const char*, const char*> kStandIns[] = {
        {"EntranceStation", "Station"},
        {"ExitStation", "Station"},
        {"TableStation", "Station"},
        {"HelperCharacter", "StationaryCharacter"},
        {"Restocker", "Object"},
        {"AutoRestocker", "Object"},
        {"Mouse", "Object"},
        {"FixableObject", "Object"},
        {"FixableObjectAnimated", "FixableObject"},
        {"HiddenObject", "Object"},
        {"TimedIngredientButton", "IngredientButton"},
        {"WorkstationIngredientButton", "IngredientButton"},
        {"IngredientButtonGroup", "Object"},
        {"IngredientButtonBrowser", "Object"},
        {"TriggerObject", "SpriteExt"},
    };
    core::Registry& reg = rt.registry();
    for (const auto& [name, base] : kStandIns) {
        if (!reg.getClass(core::Str(name))) reg.deriveLuaClass(core::Value(name), core::Value(base));
    }
}

}  // namespace atelier::host
