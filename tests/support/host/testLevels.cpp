/*
 * Starts levels for tests and then drives and observes them. Both loaders declare the classes a
 * layout needs before handing a request to LevelHost, since the level is built there. tickUntil
 * then advances the frame, and the log counters tell what the engine recorded.
 */
#include "testLevels.hpp"

#include "host/Frame.hpp"
#include "host/Log.hpp"
#include "host/content/Content.hpp"
#include "host/level/LevelHost.hpp"

namespace atelier::host::testing {

void declareChapterOneClasses(core::Runtime& rt) {
    static const std::pair<const char*, const char*> kClasses[] = {
        {"EntranceStation", "Station"}, {"ExitStation", "Station"}, {"TableStation", "Station"},
        {"HelperCharacter", "StationaryCharacter"}, {"Restocker", "Object"}, {"Mouse", "Object"}, {"FixableObject", "Object"},
        {"PointCollection", "SpriteExt"},
        // the events of chapter 1's levels and the task their sequences wait on, as plain engine ones
        {"ComboEvent", "Event"}, {"GamePlayEvents", "Event"}, {"FirstComeFirstServeEvent", "Event"}, {"ActionsOvertimeEvent", "Event"},
        {"FixEvent", "Event"}, {"PlayAnimationEvent", "Event"}, {"AttentionBarTask", "LuaTask"},
    };
    for (const auto& [name, base] : kClasses) {
        // A class already registered is kept, so the game's own version wins and repeated calls on
        // one runtime do no harm.
        if (!rt.registry().getClass(name)) rt.registry().deriveLuaClass(core::Value(name), core::Value(base));
    }
}

Level& loadCatalogueLevel(Engine& engine, LevelInfo info) {
    core::Runtime& rt = engine.runtime();
    engine.content().loadLevelCatalogue();
    declareChapterOneClasses(rt);
    LevelRequest request;
    // Only the info is filled in; the spec and description file stay at their defaults, unlike in
    // loadContentLevel.
    request.info = info;
    return rt.service<LevelHost>().load(request, engine.content().modules());
}

Level& loadContentLevel(Engine& engine, LevelInfo info, const std::string& levelModule, const std::filesystem::path& description) {
    core::Runtime& rt = engine.runtime();
    declareChapterOneClasses(rt);
    LevelRequest request;
    request.info = info;
    // The level module's first result serves as the spec.
    request.spec = core::first(engine.content().modules().run(levelModule)).asTable();
    request.descriptionFile = description;
    return rt.service<LevelHost>().load(request, engine.content().modules());
}

bool tickUntil(core::Runtime& rt, const std::function<bool()>& done, double limitMs, double step) {
    // The condition is tested before each tick, so one that already holds costs no time. A limit
    // of 250 with a step of 100 ticks three times, 300 ms in all.
    for (double t = 0; t < limitMs; t += step) {
        if (done()) return true;
        rt.service<Frame>().tick(step);
    }
    // The last tick may have met the condition, so it is tested once more.
    return done();
}

// An empty part is found in every detail, so this counts all entries of the kind and name.
std::size_t logged(core::Runtime& rt, const std::string& kind, const std::string& name) { return loggedWith(rt, kind, name, ""); }

std::size_t loggedWith(core::Runtime& rt, const std::string& kind, const std::string& name, const std::string& part) {
    std::size_t count = 0;
    for (const LogEntry& e : rt.service<Log>().entries()) {
        if (e.kind == kind && e.name == name && e.detail.find(part) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace atelier::host::testing
