#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/Runtime.hpp"
#include "host/Engine.hpp"
#include "host/Frame.hpp"
#include "host/Log.hpp"
#include "host/content/Content.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "host/level/levelClasses.hpp"
#include "testLevels.hpp"

namespace atelier::host::testing {

inline std::filesystem::path levelData() { return std::filesystem::path(ATELIER_TEST_DATA_DIR) / "level"; }

// An engine on the level fixtures' content folder, with a level loaded from one of the
// fixture descriptions at one of the fixture locations.
class LevelFixture : public ::testing::Test {
protected:
    Engine engine{1, ContentSettings{levelData()}};
    core::Runtime& rt = engine.runtime();

    // The fixture shifts mark their clock with "mark" entries, a type nothing handles.
    LevelFixture() { acceptTriggerTypes(rt, {&kMark}); }
    static inline const core::Str kMark{"mark"};

    static core::TablePtr specWithGoals(std::initializer_list<core::Value> goals) {
        return core::Table::of({{"scores", core::Table::list(goals)}});
    }

    LevelRequest request(const std::string& description, const std::string& location = "shop") const {
        LevelRequest r;
        r.info = LevelInfo{2, 1, 1, 0};
        r.spec = specWithGoals({100, 200, 300, 400, 500});
        r.location = location;
        r.descriptionFile = levelData() / "descriptions" / description;
        return r;
    }
    Level& load(const std::string& description, const std::string& location = "shop") {
        return rt.service<LevelHost>().load(request(description, location), engine.content().modules());
    }
    Level& load(const LevelRequest& r) { return rt.service<LevelHost>().load(r, engine.content().modules()); }

    void tick(double ms, int times = 1) {
        for (int i = 0; i < times; ++i) rt.service<Frame>().tick(ms);
    }
    // Ticks until the test holds; false when it never did within the time.
    bool tickUntil(const std::function<bool()>& done, double limitMs, double step = 100) {
        return testing::tickUntil(rt, done, limitMs, step);
    }
    std::size_t logged(const std::string& kind, const std::string& name) const { return testing::logged(rt, kind, name); }
};

}  // namespace atelier::host::testing
