#pragma once

#include <memory>
#include <optional>

#include "core/Object.hpp"
#include "host/level/LevelBuilder.hpp"
#include "host/level/LevelResult.hpp"

namespace atelier::host {

class Level;
class SceneRunner;

// Where the runtime's level lives while it is played. Made on first use, it takes the
// frame's trigger phase (the level's `advance`) and task phase (the task runner, held while
// the level is paused), holds the game layer's animations while the level is paused, and
// offers every click to the level's `handleClick` when it has one.
class LevelHost {
public:
    explicit LevelHost(core::Runtime& rt);
    ~LevelHost();

    // Builds the level, puts it on the stage in place of the last one and runs its start-up.
    Level& load(const LevelRequest& request, ModuleLoader& loader);
    // Plays every scene of the level's spec in order, each loaded when the one before is over
    // (story scenes in levels of their own); gives the level of the first.
    Level& play(const LevelRequest& request, ModuleLoader& loader);
    Level* current() const;
    // Takes the level off the stage with every scene of it left unplayed (the scene "game" ends).
    void leave();
    // The level on stage is over and no scene of it is left to play.
    bool finished();
    // The shift's result: of the gameplay scene when the scenes were played, else of the level.
    std::optional<LevelResult> result() const;

private:
    void triggerPhase(double dt);
    void taskPhase(double dt);

    core::Runtime& rt_;
    core::ObjectRef level_;
    std::unique_ptr<SceneRunner> scenes_;
};

}  // namespace atelier::host
