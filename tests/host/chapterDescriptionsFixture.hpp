#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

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

}  // namespace atelier::host::testing
