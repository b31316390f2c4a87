#pragma once

#include <optional>
#include <string>

#include "gameTestSupport.hpp"
#include "host/Log.hpp"
#include "host/content/Content.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"

namespace atelier::game::testing {

// The game on the world map with a fresh profile in memory, the level catalogue loaded and the
// profile's clock in the test's hand: where the meta-game screens open.
struct Meta : Game {
    std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();

    Meta() {
        engine.content().loadLevelCatalogue();
        rt.service<host::Profiles>().setClock(clock);
        rt.service<host::Scenes>().gotoScene("map");
        engine.openSaves(std::nullopt);
    }
    host::Player& player() { return rt.service<host::Profiles>().active(); }
    host::Scene& scene() { return *rt.service<host::Scenes>().current(); }
    // Creates a dialog, lets the opener set it up, opens it and lets it pop in.
    template <class D = host::Dialog>
    D& open(const char* id, const std::function<void(host::Dialog&)>& opener = {}) {
        host::Dialog& d = scene().createDialog(core::Value(id));
        if (opener) opener(d);
        scene().openDialog(d);
        tick(16, 30);
        return dynamic_cast<D&>(d);
    }
    // A node by name, or by a path of names ("BigPresent/PresentButton").
    host::GameNode* find(const host::GameNode& root, const char* name) { return root.findChild(name); }
    std::string text(const host::GameNode& root, const char* name) {
        auto* l = dynamic_cast<host::Label*>(find(root, name));
        return l ? l->text() : std::string("<no label ") + name + ">";
    }
    std::string image(const host::GameNode& root, const char* name) {
        auto* s = dynamic_cast<host::Sprite*>(find(root, name));
        return s ? s->image().str() : std::string("<no sprite ") + name + ">";
    }
    // Clicks a node below the root by name and lets the frame deliver it.
    void click(const host::GameNode& root, const char* name, double settleMs = 16) {
        host::GameNode* n = find(root, name);
        ASSERT_NE(n, nullptr) << name;
        rt.service<host::Input>().click(*n);
        tick(settleMs);
    }
    std::vector<std::string> logged(const char* kind) {
        std::vector<std::string> out;
        for (const host::LogEntry& e : rt.service<host::Log>().ofKind(kind)) out.push_back(e.name + (e.detail.empty() ? "" : " " + e.detail));
        return out;
    }
    void setUnlocked(int chapter, int level) { player().setUnlockedLevel(host::LevelInfo{2, chapter, level, 0}); }
};

}  // namespace atelier::game::testing
