#pragma once

#include <string>

#include "host/scenes/Scene.hpp"

namespace atelier::host {

// The scene "game": plays the level the player has selected (`currentLevel`), every scene of its
// spec in order, and once the last is over shows the result in the level-done dialog of the
// level's kind ("levelDone" after an endless level, "normalLevelDone" after any other), whose
// continue leads back to the map and whose replay plays the level again. Without such a dialog
// the scene goes back to the map by itself. A level that cannot be built is reported in the
// log and leaves the scene empty.
class GameScene : public Scene {
public:
    using Scene::Scene;

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;
    void leave() override;

    // Why the level could not be played, or empty.
    const std::string& failure() const { return failure_; }
    bool playing() const { return playing_; }
    bool resultShown() const { return resultShown_; }

    static void bind(core::ClassBuilder<GameScene>& b);

private:
    void fail(const std::string& why);
    void showResult();

    std::string failure_;
    bool playing_ = false;
    bool resultShown_ = false;
};

}  // namespace atelier::host
