#pragma once

#include <string>

#include "core/Runtime.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {

class GameNode;
class ModuleLoader;
class Scene;
class Transition;

// The scene manager: the scene ids of `scenes` ("splash", "start", "map", "game"), the change
// from one scene to the next under the chosen transition, the current scene as the global
// `scene`, and the input rules of its dialogs (modal, Escape, clicks outside).
class Scenes {
public:
    static constexpr double kEscape = 27;

    explicit Scenes(core::Runtime& rt);

    // `scenes`, `Brim.setTransition`, `Brim.createAndGotoScene`; the dialogs' click rules and
    // the broadcast of `onPlayerChanged`.
    void install();

    Scene* current() const;
    Transition* transition() const;

    // The transition of the next scene change: an entry of `scenes`, or "fadeBlackTransition"
    // or "noTransition". Raises for any other id.
    void setTransition(const core::Value& id);
    // Changes to the scene of an id: at once without a transition, else when the transition
    // covers the screen. Raises for an unknown id.
    void gotoScene(const std::string& id);

    // A key press: Escape closes the top dialog when it allows it; any other key, and Escape
    // when it does not, goes to its `onKeyDown`. Dialogs with input off take none.
    void keyDown(double key);
    // The screen's size changed: autoCenter dialogs move and every open dialog lays itself out.
    void layoutDialogs();

    // Where the scene "game" finds the modules of the level it plays.
    void setLevelLoader(ModuleLoader* loader) { loader_ = loader; }
    ModuleLoader* levelLoader() const { return loader_; }

    bool closeRequested() const { return closeRequested_; }
    void requestClose() { closeRequested_ = true; }

    // From the running transition.
    void transitionCovered(Transition& t);
    void transitionEnded(Transition& t);

private:
    core::TablePtr sceneSetup(const std::string& id) const;
    core::TablePtr transitionSetup(const std::string& id) const;
    void enter(const std::string& id);
    bool interceptClick(GameNode* node, Point at);
    void keepTransitionOnTop();

    core::Runtime& rt_;
    core::ObjectRef current_;
    core::ObjectRef transition_;
    std::string nextTransition_;
    std::string pendingScene_;
    bool closeRequested_ = false;
    ModuleLoader* loader_ = nullptr;
};

}  // namespace atelier::host
