#pragma once

#include <filesystem>
#include <string>

#include "host/GameInfo.hpp"

namespace atelier::host {

class Level;
class ModuleLoader;

// What to build: a level of the catalogue, or one given by hand (tests, a description file).
struct LevelRequest {
    LevelInfo info;
    // The level's spec; taken from `gameInfo` when null.
    core::TablePtr spec;
    // The location of the gameplay scene; from the level spec when empty.
    std::string location;
    // The level's description module; from `LARK` and the level's identity when empty. A
    // module that does not exist is no error: the level is built from the pre-fill alone.
    std::string descriptionModule;
    // A description file outside the content folder, run in place of the module (a level
    // description given on the command line, test fixtures).
    std::filesystem::path descriptionFile;
    // The scene of the level spec to set up: its animation modules are loaded. A scene other
    // than the gameplay scene its `LevelSpec` names is a story scene, a level of its own at the scene's
    // location without the shift's description, challenge event or HUD. Empty: the level is
    // built for its shift alone and no animation module is loaded.
    std::string scene;
};

// Builds a level. `levelDesc` is filled from the values file, the customer-type file and the
// location's layout and defaults (the `LARK` paths), then the level's description module
// amends it; the level object is of `levelDesc.class` (default "MirtLevel") with the
// description's keys on it, the layout's objects are built into its game layer, and the
// level's heroine, products, default tray and event are set up. Bad data raises a
// `ContentError` naming the module.
// What a description may ask for: a shift, a delay or a wait of at most a day, and orders of at
// most ten products (a day of play is far beyond any shift; anything more is a mistake).
inline constexpr double kMaxLevelTimeMs = 24.0 * 3600 * 1000;
inline constexpr double kMaxOrderSize = 10;

class LevelBuilder {
public:
    LevelBuilder(core::Runtime& rt, ModuleLoader& loader);

    // The global `levelDesc`, filled from the four files of a location. The location defaults
    // may be missing where no shift is played (a story scene); a tailor level does without the
    // location's layout and defaults when the location has none.
    core::TablePtr prefill(const std::string& location, bool defaultsOptional = false, bool layoutOptional = false);
    // The description module of a level of the catalogue.
    std::string descriptionModuleFor(const LevelInfo& info) const;
    // The folder of a level of the catalogue, as LARK writes paths ("chapters\season02\chapter01\level02_bonus01").
    std::string levelFolderFor(const LevelInfo& info) const;
    // Builds the level (not yet started) and makes it the global `level`.
    std::unique_ptr<Level> build(const LevelRequest& request);

private:
    core::TablePtr lark() const;
    std::string larkPath(const core::Str& key, const std::vector<std::string>& args) const;
    core::TablePtr runTableModule(const std::string& module, const char* what);
    // The table a module returned, or an error naming the module as `what`.
    core::TablePtr tableFrom(const std::string& module, const char* what, const core::Values& returned) const;
    // Runs the level's description; gives the name its errors carry.
    std::string runDescription(const LevelRequest& request);
    // The description kept the pre-filled tables, and its schedule names behaviours and
    // customer types that they hold.
    void checkDescription(const core::TablePtr& desc, const std::vector<core::Value>& prefilled, const std::string& shown) const;
    // The description's own keys of the wrong kind or out of range.
    void checkShape(const core::TablePtr& desc, const std::string& shown) const;
    void checkTrigger(const core::TablePtr& entry, const core::Value& given, const std::string& where, const std::string& shown) const;
    // The entries of a schedule (`triggers`, or one wave) name known trigger types, behaviours and customer types.
    void checkSchedule(const core::TablePtr& desc, const core::TablePtr& entries, const std::string& name, const std::string& shown) const;
    void buildLayout(Level& level, const core::TablePtr& objects, const std::string& layoutModule);
    void setUpHero(Level& level, const core::TablePtr& desc);
    void setUpProducts(Level& level, const core::TablePtr& desc);
    void setUpTray(Level& level, const core::TablePtr& desc);
    void setUpEvent(Level& level, const core::TablePtr& desc, const std::string& module);
    void loadSceneAnimations(const LevelRequest& request, bool storyScene);

    core::Runtime& rt_;
    ModuleLoader& loader_;
};

}  // namespace atelier::host
