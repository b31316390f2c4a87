/*
 * Plays story sequences on a staged level and follows them through time, clicks and skips: story
 * bars, screen covers, captions, movies, speech balloons, focus, and the dialogs a story opens.
 * The fixture supplies two characters and helpers that click, tick until a sequence ends, and
 * count the nodes still showing. Starting a sequence returns a value that turns nil when it has
 * ended, and many checks rest on that. The final test skips one long story at several points and
 * expects an empty stage each time.
 */
#include <gmock/gmock.h>

#include "host/nodes/Input.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/TheoraVideo.hpp"
#include "host/scenes/BalloonDialog.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/story/StoryStage.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "stagingSupport.hpp"

namespace atelier::game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A level with the heroine, a second speaker and the camera; the frame runs in steps of 100 ms.
struct StoryLevel : StagingLevel {
    // Member initializers run after the base class is built, so the level already exists when the
    // two characters are placed in it.
    host::GameNode& velissa = node("{ class = 'MirtCharacter', name = 'velissa', x = 100, y = 200 }");
    host::GameNode& kitty = node("{ class = 'MirtCharacter', name = 'kitty', x = 900, y = 200 }");
    // Tasks that name no target fall back on this global, as the focus test shows.
    StoryLevel() { rt.setGlobal("hero", core::Value(&velissa)); }
    // Runs before the base class takes the level down, so the global does not keep pointing at a
    // node that is gone.
    ~StoryLevel() { rt.setGlobal("hero", core::Value()); }
    // Before a story stage has been created there is none to ask, and that counts as no prompt.
    bool prompt() const {
        const host::StoryStage* story = host::StoryStage::find(*level);
        return story && story->clickPromptShown();
    }
    // Clicks near the corner, away from the buttons, and then lets one tick handle it. That tick
    // counts toward the elapsed time in the tests.
    void clickOn() {
        rt.service<host::Input>().clickAt({1, 1});
        tick(100);
    }
    // Ticks until the animation has ended; the ms it took.
    double runOut(const core::Value& animation, double limit = 60000) {
        // The result is a multiple of 100, and 0 if the animation is already over. The limit keeps
        // a sequence that never ends from hanging the test; it then returns the limit.
        double t = 0;
        for (; !animation.isNil() && t < limit; t += 100) tick(100);
        return t;
    }
    template <class T>
    std::size_t count() const {
        // Walks the whole tree below the stage and leaves out nodes that are hidden or marked for
        // removal, so a node that is on its way out no longer counts.
        std::size_t found = 0;
        const host::GameNode& root = world.stage();
        for (const host::GameNode* n = &root; n; n = n->getNext(&root)) {
            if (dynamic_cast<const T*>(n) && n->visible() && !n->obsolete() && !n->isDeleted()) ++found;
        }
        return found;
    }
};

TEST(StoryFrameTasks, StoryModeLastsTheBarsTimeUnlessToldNotToWait) {
    StoryLevel s;
    const core::Value a = s.play("a", "{ { class = 'StartStoryTask' }, { class = 'EndStoryTask', wait = false }, { class = 'Task', label = 'after' } }");
    s.tick(100);
    EXPECT_TRUE(s.level->get("inStory").truthy());
    // One tick has already passed, so the sequence takes 600 ms in all. The end task does not
    // wait, so the 500 ms contain no second bar time.
    EXPECT_EQ(s.runOut(a), 500);  // the bars' time, then the end at once
    EXPECT_FALSE(s.level->get("inStory").truthy());
    // skipped, the bars go at once
    s.skip(s.play("b", "{ { class = 'StartStoryTask' }, { class = 'EndStoryTask' } }"));
    EXPECT_FALSE(s.level->guiLayer().findChild("storyStage/storyBarTop")->visible());
    // A skipped end is logged differently from a played one, which tells the two sequences apart.
    EXPECT_THAT(s.logged("story"), ElementsAre("start", "end", "start", "end skipped"));
}

TEST(StoryFrameTasks, ACoverFadesInHoldsAndFadesOut) {
    StoryLevel s;
    // The colour is given as text here and as a table further down, and both forms are accepted.
    const core::Value a = s.play("a", "{ { class = 'FadeScreenTask', fadeIn = 500, fadeDelay = 1000, fadeOut = 500, color = '{r = 1, g = 1, b = 1}' } }");
    s.tick(100);
    host::GameNode* cover = s.level->fadeLayer().children().empty() ? nullptr : s.level->fadeLayer().children().front().get();
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->name(), "COVER_");
    // The cover starts 300 left of the origin and is 300 wider than 2048, so its right edge still
    // lies at 2048.
    EXPECT_EQ(cover->x(), -300);
    EXPECT_DOUBLE_EQ(cover->width(), 2048 + 300);
    // 300 ms in, the 500 ms fade is part of the way. After eight more ticks, at 1100 ms, the cover
    // is full.
    s.tick(100, 2);
    EXPECT_GT(cover->alpha(), 0);
    EXPECT_LT(cover->alpha(), 1);
    s.tick(100, 8);
    EXPECT_DOUBLE_EQ(cover->alpha(), 1);
    // 500 in, 1000 held and 500 out make 2000 ms. 1100 of them have passed, and the tolerance is
    // one tick.
    EXPECT_NEAR(1100 + s.runOut(a), 2000, 100);  // the task lasts the fades and the hold
    s.tick(100, 2);
    EXPECT_TRUE(s.level->fadeLayer().children().empty());
    // without a fade-in the cover is full at once; during a skip there is none
    s.play("b", "{ { class = 'FadeScreenTask', fadeDelay = 300, fadeOut = 500, color = { r = 0, g = 0, b = 0, a = 0.8 } } }");
    s.tick(100);
    // Full means the colour's own alpha, here 0.8, and not 1.
    EXPECT_DOUBLE_EQ(s.level->fadeLayer().children().front()->alpha(), 0.8);
    // The cover needs 300 + 500 ms. Ten more ticks take it well past that, so the skip test starts
    // with an empty layer.
    s.tick(100, 10);
    s.skip(s.play("c", "{ { class = 'Task', duration = 100 }, { class = 'FadeScreenTask', fadeIn = 500 } }"));
    EXPECT_TRUE(s.level->fadeLayer().children().empty());
}

TEST(StoryFrameTasks, CaptionsAndBannersShowForTheirTime) {
    StoryLevel s;
    const core::Value caption = s.play("a", "{ { class = 'LocationLabelTask', textId = 'EP1_DAY0_DAY_START11', dialogId = 'story_centered_text_dialog', fadeDelay = 2000 } }");
    s.tick(100);
    host::GameNode* shown = s.level->guiLayer().getChild("story_centered_text_dialog");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getChild("title")->get("textId"), core::Value("EP1_DAY0_DAY_START11"));
    EXPECT_EQ(shown->x(), 0);
    EXPECT_EQ(shown->getChild("title")->x(), 1024);
    // Together with the tick above, the caption takes 3600 ms: the 2000 ms delay is only the hold,
    // and showing and hiding come on top.
    EXPECT_EQ(s.runOut(caption), 3500);
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
    const core::Value banner = s.play("b", "{ { class = 'StoryBannerTask', textId = 'LOCATION_LABEL_17' } }");
    s.tick(100);
    EXPECT_EQ(s.count<host::Dialog>(), 1u);
    EXPECT_EQ(s.runOut(banner), 2000);
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
    // This global suppresses the banner. Its task then ends within one tick, although it asks for
    // 3500 ms.
    s.rt.setGlobal("SKIP_STORY_START_DIALOGS", core::Value(true));
    const core::Value none = s.play("c", "{ { class = 'StoryBannerTask', duration = 3500 } }");
    s.tick(100);
    EXPECT_TRUE(none.isNil());
    // skipped half way, the caption goes and the task ends
    const core::Value skipped = s.play("d", "{ { class = 'LocationLabelTask', textId = 'CS_FS_TEXT_NEXTDAY' } }");
    s.tick(100, 10);
    s.skip(skipped);
    s.tick(100);
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
}

TEST(StoryFrameTasks, MoviesWaitForTheClickAfterTheirEnd) {
    StoryLevel s;
    // Gives the movie a length of 5000 ms, on which the times below depend.
    s.rt.setGlobal("movieLengths", lit("{ ['video/c1_v2'] = 5000 }"));
    const core::Value a = s.play("a",
                                 "{ { class = 'PlayMovieTask', movie = 'video/c1_v2', needClick = true, subtitleId = 'EP1_DAY0_DAY_START2', subtitleDelay = 2000 } }");
    s.tick(100);
    EXPECT_EQ(s.count<host::TheoraVideo>(), 1u);
    // 1600 ms have passed, which is before the subtitle's 2000. Ten more ticks bring it to 2600,
    // and the subtitle is up.
    s.tick(100, 15);
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
    s.tick(100, 10);
    EXPECT_EQ(s.count<host::Dialog>(), 1u);  // the subtitle, from 2 s in
    s.clickOn();  // a click before the movie's end does nothing
    EXPECT_FALSE(a.isNil());
    // Past 5000 ms the film is over, yet its node stays on screen behind the prompt until the
    // click takes both away.
    s.tick(100, 30);
    EXPECT_TRUE(s.prompt());
    EXPECT_EQ(s.count<host::TheoraVideo>(), 1u);
    s.clickOn();
    s.tick(100);
    EXPECT_TRUE(a.isNil());
    EXPECT_EQ(s.count<host::TheoraVideo>(), 0u);
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
    EXPECT_FALSE(s.prompt());
    // a looped tail plays until a click, then to its end, fading out
    const core::Value b = s.play("b", "{ { class = 'PlayMovieTask', movie = 'video/c2_v5', loopedMovie = 'video/c2_v6' } }");
    // After 6 seconds the sequence still runs, because the looped part has no end of its own. The
    // prompt shows that it waits for a click.
    s.tick(100, 60);
    EXPECT_TRUE(s.prompt());
    EXPECT_FALSE(b.isNil());
    s.clickOn();
    EXPECT_FALSE(s.prompt());
    EXPECT_LT(s.runOut(b), 6000);
    // The log keeps the order in which things appeared, so the subtitle stands between the two
    // films.
    EXPECT_THAT(s.logged("movie"), ElementsAre("video/c1_v2", "subtitle EP1_DAY0_DAY_START2", "video/c2_v5", "video/c2_v6"));
    s.rt.setStrictAssertions(false);
    s.play("c", "{ { class = 'PlayMovieTask' } }");
    s.tick(100);
    EXPECT_EQ(s.rt.assertions().back(), "PlayMovieTask : Need to add movie");
}

TEST(SpeechTasks, BalloonsWaitForAClickOrTheirTime) {
    StoryLevel s;
    const core::Value a = s.play("a", "{ { class = 'MessageTask', actor = 'kitty', textId = 'EP1_DAY6_DAY_START1', offset = { x = 0, y = 205 } } }");
    s.tick(100);
    EXPECT_EQ(s.count<host::BalloonDialog>(), 1u);
    // Thirteen more ticks make 1400 ms, one tick short of the prompt at 1500.
    s.tick(100, 13);
    EXPECT_FALSE(s.prompt());
    s.tick(100);
    EXPECT_TRUE(s.prompt());  // 1500 ms in
    s.clickOn();
    s.tick(100);
    EXPECT_TRUE(a.isNil());
    EXPECT_FALSE(s.prompt());
    EXPECT_EQ(s.count<host::BalloonDialog>(), 0u);
    const core::Value b = s.play("b", "{ { class = 'MessageTask', actor = 'velissa', textId = 'EVENT_CH1_LVL7_1', needsClick = false, duration = 3000 } }");
    // The 3000 ms duration plus one tick. Without the need for a click the balloon leaves by
    // itself.
    EXPECT_EQ(s.runOut(b), 3100);
    EXPECT_THAT(s.logged("speech"), ElementsAre("kitty: EP1_DAY6_DAY_START1", "velissa: EVENT_CH1_LVL7_1"));
    // without an actor nothing is said
    const core::Value c = s.play("c", "{ { class = 'MessageTask', actor = 'nobody', textId = 'X' }, { class = 'Task', label = 'next' } }");
    s.tick(100, 2);
    EXPECT_TRUE(c.isNil());
}

TEST(SpeechTasks, QuestionsCannotBeSkippedAndKeptBalloonsStay) {
    StoryLevel s;
    const core::Value q = s.play("q", "{ { class = 'MessageTask', actor = 'velissa', msgType = 'yesno', textId = 'QUESTION' } }");
    s.tick(100);
    host::Task* task = q.as<host::TasksAnimation>()->runningTasks().front();
    EXPECT_FALSE(task->skippable());
    // A duration of -1 means no time limit: the question waits for an answer.
    EXPECT_EQ(task->duration(), -1);
    EXPECT_TRUE(task->needsUserInput());
    task->skip();  // its skip answers with "no" and takes the balloon away
    EXPECT_EQ(s.count<host::BalloonDialog>(), 0u);
    const core::Value kept =
        s.play("k", "{ { class = 'MessageTask', actor = 'kitty', textId = 'STAYS', keepOpen = true }, { class = 'Task', label = 'on' } }");
    s.tick(100, 3);
    EXPECT_TRUE(kept.isNil());
    // The sequence is over but its balloon remains. The count of 1 is meaningful because the
    // question's balloon was removed before.
    EXPECT_EQ(s.count<host::BalloonDialog>(), 1u);
}

TEST(ConscienceAndFocusTasks, FiguresComeAndGoAndTheFocusFollows) {
    StoryLevel s;
    const char* spawn = "{ { class = 'SpawnConscienceTask', actor = 'velissa', name = 'angel1', location = { x = 10, y = -50 } } }";
    const core::Value a = s.play("a", spawn);
    EXPECT_EQ(s.runOut(a), 1200);
    host::GameNode* angel = s.level->getObject(core::Str("angel1"));
    ASSERT_TRUE(angel);
    // The location is an offset from the actor: 100 + 10 gives 110, and 200 - 50 gives 150.
    EXPECT_EQ(angel->x(), 110);
    EXPECT_EQ(angel->y(), 150);
    EXPECT_EQ(angel->get("type"), core::Value("angel"));
    s.runOut(s.play("b", "{ { class = 'RemoveConscienceTask', name = 'angel1' } }"));
    EXPECT_EQ(s.level->getObject(core::Str("angel1")), nullptr);
    s.runOut(s.play("c", spawn));  // the same entry places the figure the same way again
    EXPECT_EQ(s.level->getObject(core::Str("angel1"))->x(), 110);
    // Spawn, removal and second spawn each play the sound once.
    EXPECT_THAT(s.logged("sound"), ElementsAre("sound/angel_devil/angel 1", "sound/angel_devil/angel 1", "sound/angel_devil/angel 1"));
    s.rt.setStrictAssertions(false);
    s.play("d", "{ { class = 'SpawnConscienceTask' }, { class = 'SpawnConscienceTask', name = 'devil1' } }");
    s.tick(100);
    // The first task lacks both name and location but reports just the name, so the name is
    // checked first and ends the task.
    EXPECT_THAT(s.rt.assertions(), ElementsAre("No name set!", "No location set!"));

    // The second pass shows that a removed focus can be set again and that nothing adds up: the
    // offset y is 10 + 75 = 85 both times, where a changed source table would give 160.
    for (int run = 0; run < 2; ++run) {
        s.runOut(s.play("f", "{ { class = 'SetFocusTask', focusOffset = { x = 0, y = 10 }, showInFront = true } }"));
        core::Object* layer = s.level->get("getFocusLayer").asObject();
        EXPECT_TRUE(sameValue(layer->get("setFollowOffset"), lit("{ x = 0, y = 85 }")));
        // The task names no target, so the focus follows the hero.
        EXPECT_EQ(layer->get("setFollowTarget"), core::Value("velissa"));
        EXPECT_EQ(layer->get("focusType"), core::Value("Angel"));
        EXPECT_TRUE(layer->get("targetInFront").truthy());
        EXPECT_TRUE(layer->get("visible").truthy());
        s.runOut(s.play("g", "{ { class = 'RemoveFocusTask' } }"));
        // The layer needs time to disappear after the task has ended, so visibility is checked 600
        // ms later.
        s.tick(100, 6);
        EXPECT_FALSE(layer->get("visible").truthy());
    }
}

// The dress choice shows nothing when skipped into.
TEST(DialogTasks, TheDressChoiceShowsNothingWhenSkippedInto) {
    StoryLevel s;
    // The 300 ms task in front ensures that the skip comes before the dress choice has started.
    s.skip(s.play("e", "{ { class = 'Task', duration = 300 }, { class = 'CustomizeFirstDressTask' } }"));
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
}

// The credits a story rolls wait for their close button; a skip closes them.
TEST(DialogTasks, TheCreditsOfAStoryCloseOnTheirButtonOrASkip) {
    StoryLevel s;
    const core::Value credits = s.play("c", "{ { class = 'CreditsDialogTask', isFinal = true } }");
    s.tick(100, 2);
    host::GameNode* close = s.level->guiLayer().getChild(core::Str("button_close"));
    ASSERT_TRUE(close);
    // The flag from the task has been passed on to the dialog, which is the parent of the button.
    EXPECT_TRUE(close->parent()->get("isFinal").truthy());
    EXPECT_FALSE(credits.isNil());
    s.rt.service<host::Input>().click(*close);
    s.tick(100, 2);
    EXPECT_TRUE(credits.isNil());
    const core::Value skipped = s.play("d", "{ { class = 'CreditsDialogTask' } }");
    s.tick(100);
    s.skip(skipped);
    s.tick(100);
    EXPECT_TRUE(skipped.isNil());
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
}

// The level-done dialog a story opens waits for its continue button, which closes it; a skip does not pass it over.
TEST(DialogTasks, TheLevelDoneDialogOfAStoryClosesOnContinue) {
    StoryLevel s;
    const core::Value done = s.play("d", "{ { class = 'LevelDoneDialogTask' } }");
    s.tick(100);
    // Unlike the credits, this dialog stays open through a skip, and the sequence with it. The
    // click elsewhere further down does not close it either.
    s.skip(done);
    s.tick(100);
    EXPECT_FALSE(done.isNil());
    EXPECT_EQ(s.count<host::Dialog>(), 1u);
    s.clickOn();
    EXPECT_FALSE(done.isNil());
    host::GameNode* next = s.level->guiLayer().getChild(core::Str("button_continue"));
    ASSERT_TRUE(next);
    s.rt.service<host::Input>().click(*next);
    s.tick(100, 2);
    EXPECT_TRUE(done.isNil());
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
}

TEST(DialogTasks, TheFirstDressChoiceHoldsTheStoryUntilItIsAccepted) {
    StoryLevel s;
    const core::Value a = s.play("dress", "{ { class = 'CustomizeFirstDressTask' } }");
    s.tick(100, 3);
    EXPECT_EQ(s.count<host::Dialog>(), 1u);
    // Three more ticks follow the click, so a dialog closing late would be noticed.
    s.clickOn();  // a click elsewhere does not choose
    s.tick(100, 3);
    EXPECT_FALSE(a.isNil());
    host::GameNode* accept = s.level->guiLayer().findChild("button_accept");
    ASSERT_NE(accept, nullptr);
    s.rt.service<host::Input>().click(*accept);
    s.tick(100, 2);
    EXPECT_TRUE(a.isNil());
    EXPECT_EQ(s.count<host::Dialog>(), 0u);
    EXPECT_THAT(s.logged("story"), ElementsAre("dialog firstDressCustomizeDialog"));
}

TEST(Stories, AStorySkippedHalfWayLeavesNothingOnStage) {
    // The story has three stops that need a click: two balloons and the movie. The cover does not
    // wait and holds for 5000 ms, so it overlaps the tasks after it.
    const char* story =
        "{ { class = 'StartStoryTask' },"
        "  { class = 'MessageTask', actor = 'kitty', textId = 'EP1_DAY2_DAY_START1' },"
        "  { class = 'FadeScreenTask', fadeIn = 200, fadeDelay = 5000, removeAtEnd = true, wait = false },"
        "  { class = 'SetFocusTask', followTarget = 'kitty' },"
        "  { class = 'MessageTask', actor = 'velissa', textId = 'EP1_DAY2_DAY_START2', tipX = 0.6 },"
        "  { class = 'PlayMovieTask', movie = 'video/c1_v1', needClick = true, subtitleId = 'EP1_DAY0_DAY_START1' },"
        "  { class = 'RemoveFocusTask' },"
        "  { class = 'EndStoryTask' } }";
    // With 0 the skip falls in the first balloon, with 1 in the second, and with 2 in the movie.
    // With 3 each stop has been clicked and the story plays to its end. Each pass uses a new
    // level, so leftovers cannot leak into the next.
    for (const int clicksBeforeSkip : {0, 1, 2, 3}) {
        StoryLevel s;
        const core::Value a = s.play("preShift", story);
        for (int clicked = 0; clicked < clicksBeforeSkip && !a.isNil(); ++clicked) {
            // Waits at most 100 ticks, or 10 seconds, for the prompt, so a prompt that fails to
            // appear makes the test fail and not hang.
            for (int t = 0; t < 100 && !s.prompt(); ++t) s.tick(100);
            s.tick(100, 6);
            s.clickOn();
        }
        // Gives the next part of the story time to come on stage, so that the skip has something
        // to clear away.
        s.tick(100, 3);
        if (clicksBeforeSkip < 3) {
            ASSERT_FALSE(a.isNil()) << clicksBeforeSkip;
            s.skip(a);
        } else {
            s.runOut(a);
        }
        s.tick(100);
        EXPECT_TRUE(a.isNil()) << clicksBeforeSkip;
        EXPECT_EQ(s.count<host::BalloonDialog>(), 0u) << clicksBeforeSkip;
        EXPECT_EQ(s.count<host::TheoraVideo>(), 0u) << clicksBeforeSkip;
        EXPECT_EQ(s.count<host::Dialog>(), 0u) << clicksBeforeSkip;
        EXPECT_TRUE(s.level->fadeLayer().children().empty()) << clicksBeforeSkip;
        // The focus has to be gone even when the skip comes before the task that removes it.
        EXPECT_FALSE(s.level->get("getFocusLayer").asObject()->get("visible").truthy()) << clicksBeforeSkip;
        EXPECT_FALSE(s.prompt()) << clicksBeforeSkip;
        EXPECT_FALSE(s.level->get("inStory").truthy()) << clicksBeforeSkip;
    }
}

}  // namespace
}  // namespace atelier::game::testing
