/*
 * Plays short task sequences written as script tables on a staged level and checks what they leave
 * behind: lines in the sound, loop, music and particle logs, fields on the nodes, and the nodes
 * spawned. Time moves only through ticks, mostly of 100 ms, so the tick counts decide which task
 * has started or ended. The name given to a sequence matters as well, since a story cleans up its
 * loops and an event does not. Skipping a sequence runs past its remaining tasks, and the logs
 * show which of them stay silent.
 */
#include <gmock/gmock.h>

#include "host/level/Level.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "stagingSupport.hpp"

namespace atelier::game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SoundTasks, SoundsPlayOnTheirActorButNotWhileAStoryIsSkipped) {
    StagingLevel s;
    s.node("{ class = 'SpriteExt', name = 'radio' }");
    // The second task names neither actor nor volume. It still plays, at volume 1.
    s.play("a", "{ { class = 'PlaySoundTask', actor = 'radio', sound = 'sound/plumo5/photo', volume = 0.5 }, { class = 'PlaySoundTask', sound = 'sound/ui' } }");
    s.tick(100);
    EXPECT_THAT(s.logged("sound"), ElementsAre("sound/plumo5/photo 0.5", "sound/ui 1"));
    // The 100 ms task in front keeps the sound from starting before the skip. The log then holds
    // the same two lines as before.
    s.skip(s.play("b", "{ { class = 'Task', duration = 100 }, { class = 'PlaySoundTask', actor = 'radio', sound = 'sound/never' } }"));
    EXPECT_THAT(s.logged("sound"), ElementsAre("sound/plumo5/photo 0.5", "sound/ui 1"));
    // With strict assertions off a failed one is collected in a list that the test can read.
    s.rt.setStrictAssertions(false);
    s.play("c", "{ { class = 'PlaySoundTask', actor = 'radio' } }");
    s.tick(100);
    ASSERT_FALSE(s.rt.assertions().empty());
    EXPECT_EQ(s.rt.assertions().back(), "Need to add sound");
}

TEST(SoundTasks, LoopsRunUntilStoppedAndAStoryStopsWhatItLeftLooping) {
    StagingLevel s;
    host::GameNode& machine = s.node("{ class = 'SpriteExt', name = 'machine' }");
    const auto looping = [&] { return machine.get("loopingSample"); };
    // an event's sequence may leave its loop running
    s.play("event1", "{ { class = 'LoopSoundTask', actor = 'machine', sound = 'sound/gameplay/events/machine_break' } }");
    s.tick(100, 3);
    EXPECT_EQ(looping(), core::Value("sound/gameplay/events/machine_break"));
    s.play("event2", "{ { class = 'StopLoopSoundTask', actor = 'machine' } }");
    s.tick(100, 3);
    EXPECT_EQ(looping(), core::Value(""));
    // a story's loop ends with the story, played to its end or skipped
    s.play("preShift", "{ { class = 'LoopSoundTask', actor = 'machine', sound = 'sound/a', volume = 0.3 }, { class = 'Task', duration = 200 } }");
    s.tick(100, 2);
    EXPECT_EQ(looping(), core::Value("sound/a"));
    s.tick(100, 3);
    EXPECT_EQ(looping(), core::Value(""));
    // 5000 ms is far longer than the two ticks given, so here the loop ends through the skip and
    // not by the story running out.
    const core::Value story = s.play("postShift", "{ { class = 'LoopSoundTask', actor = 'machine', sound = 'sound/b' }, { class = 'Task', duration = 5000 } }");
    s.tick(100, 2);
    EXPECT_EQ(looping(), core::Value("sound/b"));
    s.skip(story);
    EXPECT_EQ(looping(), core::Value(""));
    // The log records starts but no stops, one line per loop, with volume 1 where none was given.
    EXPECT_THAT(s.logged("loop"), ElementsAre("sound/gameplay/events/machine_break 1", "sound/a 0.3", "sound/b 1"));
}

TEST(MusicTasks, MusicSwitchesOrRestartsTheLevelsOwn) {
    StagingLevel s;
    // A music task without a name plays what this field holds, so it is set before the sequence
    // starts.
    s.level->set("music", core::Value("music/location1gameplaytheme_full"));
    s.play("a", "{ { class = 'PlayMusicTask' }, { class = 'PlayMusicTask', music = 'music/f1_neutral', quickFade = true } }");
    s.tick(100);
    // Switching the music also writes the new name back into the level's field.
    EXPECT_EQ(s.level->get("music"), core::Value("music/f1_neutral"));
    EXPECT_THAT(s.logged("music"), ElementsAre("music/location1gameplaytheme_full no mood", "music/f1_neutral no mood, quick fade"));
}

TEST(ParticleTasks, EffectsAreSpawnedWhereAndAsTheTaskSays) {
    StagingLevel s;
    host::GameNode& lamp = s.node("{ class = 'SpriteExt', name = 'lamp', x = 300, y = 200 }");
    s.play("a",
           "{ { class = 'ParticleTask', effect = 'sparkle', parent = 'level', position = { x = 600, y = 400 } },"
           "  { class = 'ParticleTask', effect = 'smoke', library = 'particles/effectsUI', name = 'puff', scale = 2, loop = false },"
           "  { class = 'ParticleTask', effect = 'stars', parent = 'lamp', position = { x = 350, y = 260 }, play = false },"
           "  { class = 'ParticleTask', effect = 'flash', parent = 'topLayer', position = { x = 10, y = 20 } } }");
    s.tick(100);
    host::GameNode* pool = s.level->get("particleNode").as<host::GameNode>();
    ASSERT_TRUE(pool);
    // The pool holds the effect with the level as parent and the one with no parent. The other two
    // went to the lamp and to the top layer.
    ASSERT_EQ(pool->children().size(), 2u);  // the second task reuses the level's particle node
    const host::GameNode& sparkle = *pool->children()[0];
    EXPECT_EQ(sparkle.name(), "unnamed particle task effect");
    // Positions are given in level coordinates and stored relative to the parent, so the pool's
    // own offset is subtracted. For the lamp at x 300, a position of 350 becomes 50.
    EXPECT_EQ(sparkle.position().x, 600 - pool->x());
    EXPECT_EQ(sparkle.position().y, 400 - pool->y());
    EXPECT_EQ(sparkle.get("library"), core::Value("particles/effects"));
    EXPECT_EQ(pool->children()[1]->name(), "puff");
    EXPECT_EQ(pool->children()[1]->scaleX(), 2);
    ASSERT_EQ(lamp.children().size(), 1u);
    EXPECT_EQ(lamp.children()[0]->position().x, 50);
    EXPECT_FALSE(dynamic_cast<const host::ParticleEffect&>(*lamp.children()[0]).playing());
    EXPECT_EQ(s.level->topLayer().children().back()->get("emitter"), core::Value("flash"));
    // Three lines for four effects: the stars are created with play off, stand on the lamp, and
    // are not logged as played.
    EXPECT_THAT(s.logged("particle"), ElementsAre("sparkle particles/effects", "smoke particles/effectsUI", "flash particles/effects"));
}

TEST(ParticleTasks, WaitingHoldsTheSequenceAndSkippingSpawnsNothing) {
    StagingLevel s;
    s.play("a", "{ { class = 'ParticleTask', effect = 'one', wait = true, duration = 2000 }, { class = 'ParticleTask', effect = 'two' } }");
    // 1500 ms is short of the 2000 ms wait, so the second effect is held back. Six more ticks make
    // 2100 ms and let it through.
    s.tick(100, 15);
    EXPECT_THAT(s.logged("particle"), ElementsAre("one particles/effects"));
    s.tick(100, 6);
    EXPECT_THAT(s.logged("particle"), ElementsAre("one particles/effects", "two particles/effects"));
    s.skip(s.play("b", "{ { class = 'ParticleTask', effect = 'three', wait = true, duration = 2000 } }"));
    EXPECT_EQ(s.logged("particle").size(), 2u);
    // with `wait` and no duration the task lasts while its effect plays
    const core::Value held = s.play("c", "{ { class = 'ParticleTask', effect = 'four', wait = true, loop = false, removeWhenFinished = true } }");
    s.tick(100, 5);
    EXPECT_FALSE(held.isNil());
    s.tick(100, 8);
    EXPECT_TRUE(held.isNil());
}

}  // namespace
}  // namespace atelier::game::testing
