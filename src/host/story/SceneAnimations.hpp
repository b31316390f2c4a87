#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Runtime.hpp"

namespace atelier::host {

class ModuleLoader;

// How deep a task tree may nest. Content nests five levels; a tree that goes far deeper is
// taken for one that holds itself.
inline constexpr int kMaxTaskTreeDepth = 16;

// The animation entries of the scene being played. When a scene begins, the engine runs its
// animation modules into a fresh `animationsDesc` (so entries of other scenes and levels never
// merge with them), checks every entry, and lists them in `animationsList`, the set the task
// system looks entries up in. The gameplay scene also takes the level's `gameplay_animations`.
class SceneAnimations {
public:
    explicit SceneAnimations(core::Runtime& rt);

    // Loads these modules (those that exist) and gives the ones that did; a malformed entry
    // raises a `ContentError` naming its module, the entry and the bad value.
    std::vector<std::string> load(ModuleLoader& loader, const std::vector<std::string>& modules);
    // Lists the entries a level-description file wrote into `animationsDesc` (its own event
    // sequences), checked as a module's are; a file that wrote none leaves the list as it is.
    void adopt(const std::string& shown);
    // A fresh `animationsDesc`, for a file about to write into it.
    void clearEntries();
    // The module that wrote an entry, as messages name it; empty for entries of no module.
    std::string moduleOf(const core::TablePtr& entry) const;

    // "chapters\season02\chapter01\level01\scene_02_animations" and "...\gameplay_animations".
    static std::string sceneModule(const std::string& levelFolder, const std::string& scene);
    static std::string gameplayModule(const std::string& levelFolder);

    // How an entry is named in messages: its idx and id.
    static std::string entryName(const core::Value& idx, const core::TablePtr& entry);

private:
    void check(const core::Value& idx, const core::Value& entry, const std::string& shown) const;
    void checkTree(const core::Value& tree, const std::string& where, int depth, const std::string& shown, const std::string& entry) const;

    core::Runtime& rt_;
    std::vector<std::pair<core::TablePtr, std::string>> origins_;
};

}  // namespace atelier::host
