#pragma once

#include "core/Object.hpp"
#include "host/level/LevelBuilder.hpp"

namespace atelier::host {

class Level;

// Where the runtime's level lives while it is played. Made on first use, it takes the
// frame's trigger phase (the level's `advance`) and task phase (the task runner, held while
// the level is paused), holds the game layer's animations while the level is paused, and
// offers every click to the level's `handleClick` when it has one.
class LevelHost {
public:
    explicit LevelHost(core::Runtime& rt);

    // Builds the level, puts it on the stage in place of the last one and runs its start-up.
    Level& load(const LevelRequest& request, ModuleLoader& loader);
    Level* current() const;

private:
    void triggerPhase(double dt);
    void taskPhase(double dt);

    core::Runtime& rt_;
    core::ObjectRef level_;
};

}  // namespace atelier::host
