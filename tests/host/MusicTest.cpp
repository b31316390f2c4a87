/*
 * Checks that asking for the piece already playing adds no entry to the log, while a real change
 * does.
 */
#include <gtest/gtest.h>

#include "host/Engine.hpp"
#include "host/Log.hpp"
#include "host/Music.hpp"
#include "host/scenes/Scenes.hpp"

namespace atelier::host {
namespace {

TEST(MusicTest, ChangesAreRecordedOnce) {
    Engine engine;
    core::Runtime& rt = engine.runtime();
    Music& music = rt.service<Music>();
    music.crossFadeTo("music/Plumo5_Map");
    music.crossFadeTo("music/Plumo5_Map");  // the same piece again changes nothing
    music.setMusicAndMood("music/shop", "busy", true);
    EXPECT_EQ(music.currentId(), "music/shop");
    EXPECT_EQ(music.mood(), "busy");
    const auto entries = rt.service<Log>().ofKind("music");
    // Three calls leave two entries; the second entry's detail holds the mood and the quick fade
    // asked for by `true`.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "music/Plumo5_Map");
    EXPECT_EQ(entries[1].detail, "mood busy, quick fade");
}

}  // namespace
}  // namespace atelier::host
