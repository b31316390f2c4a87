/*
 * Fills gaps in the class registry by deriving a plain class from an engine base for each listed
 * name that is not yet registered.
 */
#include "game/level/placeholderClasses.hpp"

#include <utility>

#include "core/Runtime.hpp"

namespace atelier::game {

void declarePlaceholderClasses(core::Runtime& rt) {
    // No base in the table is itself a listed name, so the rows do not depend on their order.
    static const std::pair<core::Name, core::Name> kPlaceholders[] = {
        {"EntranceStation", "Station"},
        {"ExitStation", "Station"},
        {"TableStation", "Station"},
        {"HelperCharacter", "StationaryCharacter"},
        {"Restocker", "Object"},
        {"AutoRestocker", "Object"},
        {"TimedIngredientButton", "IngredientButton"},
        {"WorkstationIngredientButton", "IngredientButton"},
        {"IngredientButtonGroup", "Object"},
        {"IngredientButtonBrowser", "Object"},
        {"TriggerObject", "SpriteExt"},
    };
    core::Registry& reg = rt.registry();
    for (const auto& [name, base] : kPlaceholders) {
        // The check also makes a second call harmless, as the names then exist.
        if (!reg.getClass(name)) reg.deriveLuaClass(name, base);
    }
}

}  // namespace atelier::game
