#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Runtime.hpp"
#include "host/Engine.hpp"
#include "host/content/Content.hpp"
#include "host/level/LevelBuilder.hpp"
#include "testValues.hpp"

namespace atelier::host::testing {

using namespace atelier::testing;

// The description modules of one chapter, each run over the real pre-fill of the chapter's
// gameplay location.
class ChapterDescriptionsFixture : public ::testing::Test {
protected:
    ChapterDescriptionsFixture(std::string location, int chapter) : location_(std::move(location)), chapter_(chapter) {}

    Engine engine;
    core::Runtime& rt = engine.runtime();
    LevelBuilder builder{rt, engine.content().modules()};

    core::TablePtr fresh() { return builder.prefill(location_); }
    // The description of main level `level` of the chapter, or of its bonus level.
    core::TablePtr describe(int level, bool bonus) {
        const core::TablePtr desc = fresh();
        engine.content().modules().run(builder.descriptionModuleFor(LevelInfo{2, chapter_, level, bonus ? 1 : 0}));
        EXPECT_EQ(rt.global(core::Str("levelDesc")).asTable(), desc) << "the pre-filled table must stay";
        return desc;
    }

private:
    std::string location_;
    int chapter_;
};

// A list of ten zeros: a value that is 0 at every difficulty.
inline bool tenZeros(const core::Value& v) {
    const core::TablePtr t = v.asTable();
    if (!t || t->length() != 10) return false;
    return std::all_of(t->array().begin(), t->array().end(), [](const core::Value& x) { return x == core::Value(0); });
}

// One spawn entry of a schedule, as the tests compare it.
struct ScheduleEntry {
    std::string behaviour, type;
    int order = 0;
    double delay = 0;
    int groupSize = 0;     // 0: not stated
    std::size_t keys = 0;  // how many keys the entry sets
};

// Entries compare by what they spawn and when, not by how many keys they set.
inline bool operator==(const ScheduleEntry& a, const ScheduleEntry& b) {
    return a.behaviour == b.behaviour && a.type == b.type && a.order == b.order && a.delay == b.delay && a.groupSize == b.groupSize;
}

inline void PrintTo(const ScheduleEntry& e, std::ostream* os) {
    *os << e.behaviour << " " << e.type << " " << e.order << " " << e.delay << " " << e.groupSize;
}

// The description's spawn schedule, in order.
inline std::vector<ScheduleEntry> schedule(const core::TablePtr& desc) {
    std::vector<ScheduleEntry> out;
    const core::TablePtr triggers = desc->get("triggers").asTable();
    if (!triggers) return out;
    for (const core::Value& v : triggers->array()) {
        const core::TablePtr e = v.asTable();
        if (!e) continue;
        out.push_back({e->get("behaviourID").asString(), e->get("traits").asString(), static_cast<int>(e->get("orderSize").asInt(0)),
                       e->get("delay").asNumber(-1), static_cast<int>(e->get("groupSize").asInt(0)), e->entries().size()});
    }
    return out;
}

// The mean wait after the first entry, in seconds.
inline double meanGapS(const std::vector<ScheduleEntry>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += s[i].delay;
    return sum / static_cast<double>(s.size() - 1) / 1000;
}

}  // namespace atelier::host::testing
