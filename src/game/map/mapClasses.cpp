/*
 * Registers the map with the engine: three node classes, each with the name of its base class, the
 * page functions as globals, and then the setup tables. A content script is run last, after all of
 * these are in place.
 */
#include "game/map/mapClasses.hpp"

#include <string_view>

#include "core/Runtime.hpp"
#include "game/map/HeroButton.hpp"
#include "game/map/ShopMapButton.hpp"
#include "game/map/WorldDialog.hpp"
#include "game/map/mapBlueprints.hpp"
#include "game/map/mapPages.hpp"
#include "host/Engine.hpp"
#include "host/content/Content.hpp"

namespace atelier::game {

void registerMapClasses(host::Engine& engine) {
    core::Runtime& rt = engine.runtime();
    core::Registry& reg = rt.registry();
    reg.defineGameClass<WorldDialog>("WorldDialog", "MirtDialog");
    reg.defineGameClass<HeroButton>("HeroButton", "Button");
    reg.defineGameClass<ShopMapButton>("ShopMapButton", "Button");
    registerPageFunctions(rt);
    registerMapBlueprints(rt);

    static constexpr std::string_view kExperience = "script/ExperiencePerLevel";
    host::ModuleLoader& modules = engine.content().modules();
    // Content without this script is accepted, and the step is then skipped.
    modules.runIfPresent(kExperience);
}

}  // namespace atelier::game
