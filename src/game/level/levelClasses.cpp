/*
 * Connects the C++ level classes to the class registry and publishes the functions that level data
 * calls. Registration installs the catalogue function first, then extends the level classes
 * already registered, and finally sets the remaining globals. The catalogue part can also be
 * installed alone.
 */
#include "game/level/levelClasses.hpp"

#include "core/Registry.hpp"
#include "game/level/ChapterHelpers.hpp"
#include "game/level/MirtLevel.hpp"
#include "game/level/difficultyValues.hpp"
#include "game/level/levelNames.hpp"
#include "host/content/Content.hpp"
#include "host/level/levelClasses.hpp"
#include "host/content/dataText.hpp"

namespace atelier::game {

namespace n = levelNames;
using core::Value;
using core::Values;

void installLevelCatalogue(host::Engine& engine) {
    host::Content* content = &engine.content();
    core::Runtime* rt = &engine.runtime();
    // The function keeps raw pointers to the runtime and the content, so both must outlive its
    // last call.
    rt->defineFunction("addLevelSpec", [rt, content](const Values& args) -> Values {
        const Value& path = core::arg(args, 0);
        if (!path.isString()) throw core::Error("addLevelSpec needs a level folder path, got " + host::dataText(path));
        // `path` is captured by reference, so this callable must not be kept beyond the current
        // call.
        const auto file = [content, &path] {
            try {
                return content->modules().displayName(path.asString() + "/level");
            } catch (const core::Error&) {
                return path.asString();  // a path no module can have is still named in the message
            }
        };
        addLevelSpec(*rt, path.asString(), core::arg(args, 1), file);
        return {};
    });
}

namespace {

Values moodString(const Values& args) { return {musicMoodString(core::arg(args, 0))}; }

}  // namespace

void registerLevelClasses(host::Engine& engine) {
    installLevelCatalogue(engine);
    core::Runtime& rt = engine.runtime();
    core::Registry& reg = rt.registry();
    for (const core::Name* name : {&n::Level, &n::MirtLevel, &n::TailorLevel}) {
        if (reg.getClass(*name)) reg.extendClass<MirtLevel>(*name);
    }
    if (reg.getClass(n::TutorialLevel)) {
        // The class is extended twice, with the game's level first and then with the C++ class
        // derived from it.
        reg.extendClass<MirtLevel>(n::TutorialLevel);
        reg.extendClass<TutorialLevel>(n::TutorialLevel);
    }
    rt.defineFunction("musicMoodString", &moodString);
    host::acceptTriggerTypes(rt, {&n::object, &n::showTray, &n::hideTray, &n::spawnMouse});
    // Other modules reach the engine's tray class through this global (`Tray.removeProductsToTarget`).
    if (core::ClassInfo* tray = reg.getClass(n::Tray)) rt.setGlobal(n::Tray, Value(tray));
}

}  // namespace atelier::game
