#include "testLevels.hpp"

#include "host/Frame.hpp"
#include "host/Log.hpp"
#include "host/content/Content.hpp"
#include "host/level/LevelHost.hpp"
#include "host/level/levelClasses.hpp"

namespace atelier::host::testing {

Level& loadCatalogueLevel(Engine& engine, LevelInfo info) {
    core::Runtime& rt = engine.runtime();
    engine.content().loadLevelCatalogue();
    declareStandInClasses(rt);
    LevelRequest request;
    request.info = info;
    return rt.service<LevelHost>().load(request, engine.content().modules());
}

Level& loadContentLevel(Engine& engine, LevelInfo info, const std::string& levelModule, const std::filesystem::path& description) {
    core::Runtime& rt = engine.runtime();
    declareStandInClasses(rt);
    LevelRequest request;
    request.info = info;
    request.spec = core::first(engine.content().modules().run(levelModule)).asTable();
    request.descriptionFile = description;
    return rt.service<LevelHost>().load(request, engine.content().modules());
}

bool tickUntil(core::Runtime& rt, const std::function<bool()>& done, double limitMs, double step) {
    for (double t = 0; t < limitMs; t += step) {
        if (done()) return true;
        rt.service<Frame>().tick(step);
    }
    return done();
}

std::size_t logged(core::Runtime& rt, const std::string& kind, const std::string& name) {
    std::size_t count = 0;
    for (const LogEntry& e : rt.service<Log>().entries()) {
        if (e.kind == kind && e.name == name) ++count;
    }
    return count;
}

}  // namespace atelier::host::testing
