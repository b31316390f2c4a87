#pragma once

#include <string>

#include "catalogueTestSupport.hpp"
#include "game/map/WorldDialog.hpp"
#include "host/nodes/Label.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"

namespace atelier::game::testing {

// The real catalogue, a fresh profile and the front end's scenes at hand.
struct FrontEnd : CatalogueGame {
    host::Scenes& scenes = rt.service<host::Scenes>();

    host::Scene& scene() { return *scenes.current(); }
    // Marks the map's tutorials as seen, so that no notice or hint stands over the map.
    void quietMap() {
        for (const char* id : {"mapBonus", "mapEndless", "boosterScreenTutorial", "coinsDiamondsTutorial", "dailyChallengeIntroTutorial", "achievementTutorial",
                               "velissaAbilitiesTutorial", "dailyChallengeRewardTutorial"}) {
            player().tutorialManager().addSeenTutorial(id);
        }
    }
    // Enters the map at once (no transition) and gives its dialog.
    WorldDialog& enterMap() {
        scenes.gotoScene("map");
        return *dynamic_cast<WorldDialog*>(scene().findDialog(core::Value("map_world")));
    }
    host::GameNode* find(const char* name) { return scene().getChild(core::Str(name)); }
    void click(host::GameNode& node) {
        rt.service<host::Input>().click(node);
        frame.tick(0);
    }
    void click(const char* name) { click(*find(name)); }
    host::Dialog* dialog(const char* idOrName) { return scene().findDialog(core::Value(idOrName)); }
    static std::string text(host::GameNode* node) { return node ? dynamic_cast<host::Label*>(node)->text() : "<none>"; }
    static std::string image(host::GameNode* node) { return node ? dynamic_cast<host::Sprite*>(node)->image().str() : "<none>"; }
};

}  // namespace atelier::game::testing
