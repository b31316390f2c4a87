/*
 * Checks the in-game HUD on loaded catalogue levels: its look for each kind of level, the
 * next-customer button, the stars, the screen's shape, sliding, the endless clock and the found
 * mouse. A test builds a fresh CatalogueGame, puts player progress or screen size in place where
 * it matters, and then loads a level, since the HUD takes these in while it is set up. Frame ticks
 * and runTo move the time, so each wait decides which stage of an animation is seen. Results are
 * read from the HUD's named child nodes, its own fields, the floater list and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogueTestSupport.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/nodes/Clock.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/products/Tray.hpp"
#include "host/profile/TutorialManager.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using testing::CatalogueGame;

host::GameNode* child(host::GameNode& root, const char* name) { return root.getChild(Str(name)); }
// The node must exist and be a host::Label: the cast result is used unchecked, so a renamed child
// ends the test run instead of failing one expectation.
std::string labelText(host::GameNode* node) { return dynamic_cast<host::Label*>(node)->text(); }
// Works for whatever derives from host::Sprite; the tests also pass the clock and the tray. As
// with labelText, the node must exist and have the right type.
std::string image(host::GameNode* node) { return dynamic_cast<host::Sprite*>(node)->image().str(); }

// Counts what the manager holds at the moment of the call, so a test compares the number before
// and after a tick to see whether a star was announced.
std::size_t starFloaters(core::Runtime& rt) {
    std::size_t count = 0;
    for (const core::TablePtr& f : host::FloaterManager::of(rt).floaters()) count += f->get("class") == Value("FloaterEarnStar");
    return count;
}

// The HUD of the three kinds of shift, as the player of each level sees it when it starts.
TEST(Hud, EachKindOfLevelShowsItsOwnHud) {
    // What one level should show. The last bool, reversed, also switches on the extra clock checks
    // at the end of the loop.
    struct Row {
        host::LevelInfo level;
        const char* indicator;
        const char* earnedImage;
        const char* label;
        bool valueShown;
        bool miceShown;
        bool nextCustomer;
        bool reversed;
        int traySize;
    };
    // In a LevelInfo the second number is the chapter, the third the level and the fourth the
    // bonus, so {2, 1, 14, 1} is bonus level 14 of chapter 1. That bonus level is the one row with
    // a single tray slot.
    const Row rows[] = {
        {{2, 1, 8, 0}, "star", "images/gui/hud/star", "EPISODE", true, false, true, false, 3},
        {{2, 1, 14, 1}, "diamond", "images/gui/hud/diamond", "BONUS", true, false, true, false, 1},
        {{2, 1, 10, 1}, "diamond", "images/gui/hud/diamond", "ENDLESS", false, true, false, true, 3},
    };
    for (const Row& r : rows) {
        CatalogueGame game;
        // Must come before load: the progress decides whether the next-customer button is
        // available, and on a fresh profile it would be missing from the first two rows.
        game.player().setUnlockedLevel(r.level.mainLevel());
        game.load(r.level);
        InGameUIDialog& hud = *game.hud();
        // Names the row in a failure message: "8" for the plain level, "14b" and "10b" for the two
        // with a bonusID.
        const std::string at = std::to_string(r.level.levelID) + (r.level.bonusID ? "b" : "");
        EXPECT_EQ(hud.indicatorType.str(), r.indicator) << at;
        ASSERT_EQ(hud.starsTable->length(), 5u) << at;
        for (int i = 1; i <= 5; ++i) {
            // The five nodes keep their star names on diamond levels too; just the image differs.
            // They run from 1star_image to 5star_image, and all start hidden because nothing has
            // been earned on this profile.
            host::GameNode* earned = child(hud, (std::to_string(i) + "star_image").c_str());
            ASSERT_TRUE(earned) << at << " " << i;
            EXPECT_EQ(image(earned), r.earnedImage) << at;
            EXPECT_FALSE(earned->visible()) << at;
        }
        EXPECT_EQ(dynamic_cast<host::Label*>(child(hud, "episode_text"))->textId().str(), r.label) << at;
        EXPECT_EQ(child(hud, "episode_value")->visible(), r.valueShown) << at;
        if (r.valueShown) {
            EXPECT_EQ(labelText(child(hud, "episode_value")),
                      std::to_string(game.engine.content().gameInfo().getDisplayLevelIdentifier(r.level)))
                << at;
        }
        EXPECT_EQ(child(hud, "mouse_count")->visible(), r.miceShown) << at;
        host::GameNode* next = child(hud, "nextCustomerButton");
        EXPECT_EQ(next->get(Str("hasNextCusotmer")).truthy(), r.nextCustomer) << at;
        // The button and the clock frame take turns: exactly one of them is opaque, depending on
        // whether a next customer can be called.
        EXPECT_EQ(next->alpha(), r.nextCustomer ? 1 : 0) << at;
        EXPECT_EQ(child(hud, "clock_frame")->alpha(), r.nextCustomer ? 0 : 1) << at;
        auto* clock = dynamic_cast<host::Clock*>(child(hud, "clock"));
        EXPECT_EQ(clock->get(Str("reversed")).truthy(), r.reversed) << at;
        EXPECT_EQ(clock->get(Str("endTime")).asNumber(), game.rt.global(Str("level")).asObject()->get(Str("levelDuration")).asNumber()) << at;
        EXPECT_EQ(dynamic_cast<host::Tray*>(child(hud, "tray"))->maxSize, r.traySize) << at;
        // The level and the HUD must share one tray object, or products would land on a tray the
        // player doesn't see.
        EXPECT_EQ(game.rt.global(Str("level")).as<host::Level>()->getDefaultTray(), child(hud, "tray")) << at;
        if (r.reversed) {
            EXPECT_EQ(image(clock), "images/gui/hud/clock_frame_green");
            EXPECT_EQ(clock->get(Str("clockPastTimeFace")).asString(), "images/gui/hud/clock_frame_gold");
            EXPECT_EQ(clock->get(Str("pointerSpeed")).asNumber(), 0.3);
        }
    }
}

// On a fresh profile, chapter 1 or 2 up to level 2 hides the button, unless the player has
// seen its tutorial.
TEST(Hud, TheNextCustomerButtonWaitsForTheThirdLevelOrItsTutorial) {
    struct Row {
        host::LevelInfo unlocked;
        bool seenTutorial;
        bool available;
    };
    // The rows sit on both sides of the limit: 1.2 and 2.1 are too early, 1.3 and 3.1 are far
    // enough, and 1.2 counts as enough once the tutorial has been seen.
    for (const Row& r : {Row{{2, 1, 2, 0}, false, false}, Row{{2, 2, 1, 0}, false, false}, Row{{2, 1, 2, 0}, true, true},
                         Row{{2, 1, 3, 0}, false, true}, Row{{2, 3, 1, 0}, false, true}}) {
        CatalogueGame game;
        game.player().setUnlockedLevel(r.unlocked);
        if (r.seenTutorial) game.player().tutorialManager().addSeenTutorial(Value("nextCustomerButtonTutorial"));
        // The level played is the same in every row, so the outcome can depend only on the
        // unlocked level and the tutorial set above.
        game.load({2, 1, 8, 0});
        EXPECT_EQ(child(*game.hud(), "nextCustomerButton")->get(Str("hasNextCusotmer")).truthy(), r.available)
            << r.unlocked.chapterID << "." << r.unlocked.levelID;
    }
}

// Clicks the button until the level runs out of customers, then checks that the button switches
// itself off and gives its place to the clock frame.
TEST(Hud, CallingTheNextCustomerSkipsTheWaitUntilNoneIsLeft) {
    CatalogueGame game;
    game.player().setUnlockedLevel({2, 1, 8, 0});
    host::Level& level = game.load({2, 1, 8, 0});
    level.call(Str("shiftStart"));
    InGameUIDialog& hud = *game.hud();
    host::GameNode* next = child(hud, "nextCustomerButton");
    game.runTo(game.frame.now() + 2100);  // the HUD slides in
    std::size_t calls = 0;
    // The cap of 50 keeps a level that never runs out from looping forever; the expectation after
    // the loop then fails instead.
    while (level.hasNextCustomer() && calls < 50) {
        game.rt.service<host::Input>().click(*next);
        game.frame.tick(100);
        ++calls;
    }
    EXPECT_FALSE(level.hasNextCustomer());
    EXPECT_GT(calls, 2u);
    // Every click must have called exactly one customer: one log entry per click, none lost and
    // none doubled.
    EXPECT_EQ(host::testing::logged(game.rt, "hud", "nextCustomer"), calls);
    EXPECT_FALSE(next->get(Str("hasNextCusotmer")).truthy());
    EXPECT_FALSE(next->enabled());
    // Read after the last call, so the 150 to the left is measured from where the button stands
    // once no customer remains.
    const double x = next->x();
    game.runTo(game.frame.now() + 1000);
    EXPECT_EQ(child(*next, "nextCustomerSprite")->alpha(), 0);
    EXPECT_EQ(child(hud, "clock_frame")->alpha(), 1);
    EXPECT_EQ(next->x(), x - 150);
    bool called = false;
    for (const core::TablePtr& f : host::FloaterManager::of(game.rt).floaters()) called = called || f->get("textId") == Value("CUSTOMER_CALLED");
    EXPECT_TRUE(called);
}

// Stars earned in earlier plays show from the start without a floater; each goal passed
// in play lights one more, once the score has begun to update.
TEST(Hud, StarsLightAsTheScorePassesEachGoal) {
    CatalogueGame game;
    const host::LevelInfo info{2, 1, 8, 0};
    // A reference into the player's profile: the values written here are what load finds, so both
    // must be set before it.
    host::LevelStats& stats = game.player().levelStats(info);
    stats.completionState = 2;
    // 500 lies past 340 and 480 but short of 580, which gives the two stars of completionState 2.
    stats.cumulativeScore = 500;  // goals 340 480 580 700 890
    host::Level& level = game.load(info);
    InGameUIDialog& hud = *game.hud();
    EXPECT_EQ(hud.completionState, 2);
    EXPECT_TRUE(child(hud, "1star_image")->visible());
    EXPECT_TRUE(child(hud, "2star_image")->visible());
    EXPECT_FALSE(child(hud, "3star_image")->visible());
    EXPECT_EQ(starFloaters(game.rt), 0u);
    level.call(Str("shiftStart"));
    // The goals are held against the earlier 500 plus these 100, while the score label shows this
    // play's 100 alone. 600 is short of the fourth goal at 700, so one star is due.
    level.addScore(100, Value(), Value());  // 600: past the third goal
    for (int tick = 1; tick <= 100; ++tick) game.frame.tick(10);
    EXPECT_EQ(labelText(child(hud, "score_value")), "0");  // the first hundred playing ticks wait
    EXPECT_EQ(starFloaters(game.rt), 0u);
    game.frame.tick(10);
    EXPECT_EQ(labelText(child(hud, "score_value")), "100");
    EXPECT_EQ(starFloaters(game.rt), 1u);
    EXPECT_TRUE(child(hud, "3star_image")->visible());
    EXPECT_FALSE(child(hud, "4star_image")->visible());
    // One more tick with the same score: the third star is already lit and must not send a second
    // floater.
    game.frame.tick(10);
    EXPECT_EQ(starFloaters(game.rt), 1u);
    EXPECT_EQ(host::testing::logged(game.rt, "hud", "star"), 1u);
}

TEST(Hud, TheScreensShapeChoosesTheSideOrTheBottomForm) {
    struct Row {
        double width, height;
        bool side;
    };
    // The widths divided by heights are 1.78, 1.33, 1.5 and about 1.523. Only the first gives the
    // side form, so the switch lies somewhere above 1.523 and no higher than 1.78.
    for (const Row& r : {Row{1780, 1000, true}, Row{2048, 1536, false}, Row{1500, 1000, false}, Row{300, 197, false}}) {
        CatalogueGame game;
        game.rt.service<host::NodeWorld>().setUnitSize(r.width, r.height);
        game.load({2, 1, 8, 0});
        InGameUIDialog& hud = *game.hud();
        EXPECT_EQ(hud.sideForm(), r.side) << r.width << "x" << r.height;
        const std::string prefix = r.side ? "images/gui/hud/side_" : "images/gui/hud/";
        EXPECT_EQ(image(child(hud, "background")), prefix + "gui_bar");
        EXPECT_EQ(image(child(hud, "score_field")), prefix + "score_field");
        EXPECT_EQ(image(child(hud, "tray")), prefix + "tray3");
        EXPECT_EQ(image(child(hud, "calendar")), "images/gui/hud/level_area");
        EXPECT_EQ(dynamic_cast<host::Tray*>(child(hud, "tray"))->verticalLayout(), r.side);
        // The wait is needed for the hiding below too, because showHide is ignored while a slide
        // is under way.
        game.runTo(game.frame.now() + 2200);  // the shift has started: the HUD slides in
        // Only the side form takes width from the play area; the bottom form reports 0 even while
        // shown.
        EXPECT_EQ(hud.getVerticalHUDVisibleWidth(), r.side ? 230 : 0);
        // Hidden: slid out to the left, or down.
        hud.showHide(false, false);
        // With the second argument false the HUD jumps to its hidden place, so no ticks are needed
        // before reading it.
        EXPECT_EQ(child(hud, "container")->x(), r.side ? -380 : 0);
        EXPECT_EQ(child(hud, "container")->y(), r.side ? 0 : 310);
        EXPECT_EQ(hud.getVerticalHUDVisibleWidth(), 0);
    }
}

TEST(Hud, ShowingSlidesTheHudInAndIgnoresAnotherCallMeanwhile) {
    CatalogueGame game;
    game.load({2, 1, 8, 0});  // its shift starts at once, and the engine shows the HUD, animated
    InGameUIDialog& hud = *game.hud();
    host::GameNode* box = child(hud, "container");
    EXPECT_TRUE(hud.isAnimating);
    EXPECT_TRUE(box->visible());
    hud.showHide(false, false);  // ignored while sliding
    EXPECT_TRUE(hud.isShowingHUD);
    const double start = game.frame.now();
    game.runTo(start + 1000);
    // Halfway through the slide the box is between its hidden place, 310 down, and its resting
    // place at 0.
    EXPECT_GT(box->y(), 0);
    EXPECT_LT(box->y(), 310);
    game.runTo(start + 2200);
    EXPECT_EQ(box->y(), 0);
    EXPECT_EQ(child(hud, "nextCustomerButton")->y(), 0);
    EXPECT_FALSE(hud.isAnimating);
    hud.showHide(false, true);
    game.runTo(game.frame.now() + 2200);
    EXPECT_EQ(box->y(), 310);
    EXPECT_FALSE(box->visible());
    // The button moves against the box: 310 up while the box goes 310 down.
    EXPECT_EQ(child(hud, "nextCustomerButton")->y(), -310);
}

// The reversed clock of an endless level turns orange below half its time, red below a
// quarter, and back as the time comes back; one look may pass from green straight to red.
TEST(Hud, TheEndlessClockChangesItsFaceWithTheTimeLeft) {
    CatalogueGame game;
    game.load({2, 1, 10, 1});
    InGameUIDialog& hud = *game.hud();
    auto* clock = dynamic_cast<host::Clock*>(child(hud, "clock"));
    const double end = clock->get(Str("endTime")).asNumber();
    struct Step {
        double left;  // the share of time left
        int face;
        const char* image;
    };
    // The steps run on one clock and build on each other, so their order matters: the jump from
    // 0.55 to 0.1 is what tests green straight to red.
    for (const Step& s : {Step{0.6, 1, "images/gui/hud/clock_frame_green"}, Step{0.45, 2, "images/gui/hud/clock_frame_orange"},
                          Step{0.2, 3, "images/gui/hud/clock_frame_red"}, Step{0.3, 2, "images/gui/hud/clock_frame_orange"},
                          Step{0.55, 1, "images/gui/hud/clock_frame_green"}, Step{0.1, 3, "images/gui/hud/clock_frame_red"}}) {
        // The clock takes time passed, not time left: with 0.45 left it is set to 0.55 of its end
        // time.
        clock->setTime(end * (1 - s.left));
        hud.updateClockFrame();
        EXPECT_EQ(hud.currentClockFaceState, s.face) << s.left;
        EXPECT_EQ(image(clock), s.image) << s.left;
    }
}

TEST(Hud, TheFoundMouseShowsOnce) {
    CatalogueGame game;
    game.load({2, 1, 8, 0});
    InGameUIDialog& hud = *game.hud();
    EXPECT_FALSE(child(hud, "mouse_found")->visible());
    hud.showMouse();
    EXPECT_TRUE(child(hud, "mouse_found")->visible());
    game.frame.tick(100);
    hud.showMouse();
    game.frame.tick(100);
    // The second call came while the mouse was already showing, so the burst of particles must not
    // be repeated.
    EXPECT_EQ(host::testing::logged(game.rt, "particle", "shop_bought"), 1u);
}

}  // namespace
}  // namespace atelier::game
