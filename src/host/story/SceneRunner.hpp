#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/level/LevelBuilder.hpp"
#include "host/level/LevelResult.hpp"

namespace atelier::host {

class Level;
class LevelHost;

// Plays a level's scenes in the order its spec lists them: each story scene in a level of its
// own at the scene's location, playing its "preShift" story to the end; the gameplay scene with
// its "preShift" story, the shift and, after a won shift, its "postShift" story; then whatever
// scenes follow it. With `SKIP_STORY` set, story scenes are passed over. A story scene without
// an animation module is noted once and passed over; the gameplay scene is played without one.
class SceneRunner {
public:
    SceneRunner(core::Runtime& rt, LevelHost& host, ModuleLoader& loader, LevelRequest request);

    // Loads the first scene to play and gives its level.
    Level& begin();
    // When the scene on stage is over, loads the next one; true when it did.
    bool advance();
    // Every scene has been played (the scenes left that do not play are noted and passed).
    bool finished();
    // The gameplay scene's result, once it is in.
    const std::optional<LevelResult>& result() const { return result_; }

    struct Scene {
        std::string name;
        std::string location;
        bool gameplay = false;
    };
    const std::vector<Scene>& scenes() const { return scenes_; }

private:
    // Loads the next scene that is to be played; false when none is left.
    bool loadNext();
    bool hasModule(const Scene& scene) const;
    bool plays(const Scene& scene) const;
    // Passes the scenes up to the next one to play, saying in the log why each is not played.
    void passUnplayed();
    void keepResult();

    core::Runtime& rt_;
    LevelHost& host_;
    ModuleLoader& loader_;
    LevelRequest request_;
    std::vector<Scene> scenes_;
    std::size_t next_ = 0;
    core::ObjectRef onStage_;
    std::optional<LevelResult> result_;
};

}  // namespace atelier::host
