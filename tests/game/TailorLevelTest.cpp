#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frontend/UITutorialRunner.hpp"
#include "game/tailor/InTailorLevelUIDialog.hpp"
#include "game/tailor/MiniGameTailor.hpp"
#include "game/tailor/MiniGameTailorDialog.hpp"
#include "gameTestSupport.hpp"
#include "core/protocol.hpp"
#include "host/Frame.hpp"
#include "host/Log.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/nodes/Input.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/TutorialManager.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::TablePtr;
using core::Value;
using testing::L;
using testing::T;

// A tailor level of the content, played by the automatic player.
struct TailorPlay : testing::Game {
    host::Level* level = nullptr;

    TailorPlay() { engine.openSaves(std::nullopt); }

    host::Level& load(int chapter, int levelId) {
        // As the level-start dialog does: the player's current level, with what it knows of it.
        core::callIfBound(rt.global(Str("player")), Str("setChapterLevelScene"), {host::LevelInfo{2, chapter, levelId, 0}.toValue(), 1});
        level = &host::testing::loadCatalogueLevel(engine, host::LevelInfo{2, chapter, levelId, 0});
        return *level;
    }
    std::vector<std::string> logged(const std::string& kind, const std::string& name = "") const {
        std::vector<std::string> out;
        for (const host::LogEntry& e : rt.service<host::Log>().entries()) {
            if (e.kind == kind && (name.empty() || e.name == name)) out.push_back(e.detail);
        }
        return out;
    }
    InTailorLevelUIDialog* hud() const { return rt.global(Str("guiBar")).as<InTailorLevelUIDialog>(); }
    MiniGameTailorDialog* dialog() const { return hud() ? hud()->tailorDialog.as<MiniGameTailorDialog>() : nullptr; }
    MiniGameTailor* running() const { return dialog() ? dialog()->activeMiniGame.as<MiniGameTailor>() : nullptr; }
    bool until(const std::function<bool()>& done, double ms) { return host::testing::tickUntil(rt, done, ms); }
    host::Player& profile() const { return *rt.global(Str("player")).as<host::Player>(); }
    // The tailor tutorial of a level already seen: the level plays as on every later visit.
    void seen(const char* tutorialId) const { profile().tutorialManager().addSeenTutorial(tutorialId); }
};

// The level hands its entries to the HUD one at a time, in the description's order, after the
// HUD's countdown; each minigame runs against its time bar; the reveal follows the last entry
// of a first finish with a star, and the score is the coins kept.
TEST(TailorLevel, PlaysItsMinigamesInOrderAndEndsAfterTheReveal) {
    TailorPlay g;
    host::Level& level = g.load(1, 5);
    ASSERT_TRUE(g.hud()) << "a tailor level has the tailor HUD";
    host::AutoPlayer player(g.rt, 1, 1);
    player.play(100, 3900);
    EXPECT_TRUE(g.logged("tailor", "minigame").empty()) << "the countdown comes first";
    player.play(100, 200000);
    ASSERT_TRUE(level.result());
    EXPECT_EQ(g.logged("tailor", "minigame"),
              (std::vector<std::string>{"1 of 6: minigameTailorDrawingEasy", "2 of 6: minigameTailorDrawingEasy", "3 of 6: minigameTailorDrawingMedium",
                                        "4 of 6: minigameTailorDrawingEasy", "5 of 6: minigameTailorDrawingMedium", "6 of 6: minigameTailorDrawingHard"}));
    EXPECT_EQ(g.logged("tailor", "reveal"), std::vector<std::string>{"images/gui/dialog_store/chapter1/u12_c1"});
    double kept = 0;
    for (const std::string& c : g.logged("tailor", "coins")) kept += std::stod(c.substr(c.find("worth ") + 6));
    EXPECT_EQ(static_cast<double>(level.result()->score), kept);
    EXPECT_GE(level.result()->completionState, 1);
    // The entry's 8.5 s replaces the description's own time.
    EXPECT_EQ(g.logged("minigame", "started")[2], "minigameTailorDrawingMedium for 8.5 s, 4 coins");

    // A replay of the finished level goes to its end without the reveal.
    host::Level& again = g.load(1, 5);
    host::AutoPlayer replay(g.rt, 1, 2);
    replay.play(100, 200000);
    ASSERT_TRUE(again.result());
    EXPECT_EQ(g.logged("tailor", "reveal").size(), 1u);
}

// Coins stand along the bar from the left; the bar's end passing a coin loses it, from the right.
TEST(TailorLevel, TheBarLosesTheCoinsItPasses) {
    testing::Game g;
    struct Case {
        TablePtr desc;
        std::vector<double> progress;
        int fadeCounter;
    };
    const std::vector<Case> cases = {
        {T({{"values", L({10, 20})}}), {0.6}, 1},
        {T({{"values", L({10, 20})}}), {0.5}, 2},
        {T({{"values", L({10, 20})}}), {0.5, 0.01, 0}, 3},
        {T({{"values", L({10, 20, 30})}, {"coinCounterLeftOffset", 0.05}, {"coinCounterRightOffset", 0.05}}), {0.66}, 1},
        {T({{"values", L({10, 20, 30})}, {"coinCounterLeftOffset", 0.05}, {"coinCounterRightOffset", 0.05}}), {0.65}, 2},
        {T({{"values", L({})}}), {0}, 1},
    };
    for (const Case& c : cases) {
        TablePtr setup = c.desc;
        setup->set("class", "MiniGameTailor");
        setup->set("secondsToLose", 5);
        std::unique_ptr<core::Object> built = g.rt.registry().build(setup);
        auto* game = dynamic_cast<MiniGameTailor*>(built.get());
        ASSERT_TRUE(game);
        EXPECT_EQ(game->secondsToLose, 5000);
        for (double p : c.progress) game->CheckFade(p);
        EXPECT_EQ(game->fadeCounter, c.fadeCounter) << c.progress.back();
        game->countCoins();  // no coins laid out: nothing to count, and no division by none
    }
}

// A minigame with a recipe preview shows it in the small frame and uncovers a part of it at each
// step; the preview goes with the minigame.
TEST(TailorLevel, ARecipePreviewUncoversAPartAtEachStep) {
    TailorPlay g;
    host::Level& level = g.load(2, 27);
    host::AutoPlayer player(g.rt, 1, 1);
    const auto measuringHard = [&] {
        MiniGameTailor* m = g.running();
        return m && m->started && m->get(Str("minigameID")) == Value("minigameTailorMeasureHard");
    };
    while (!measuringHard() && !level.result()) player.play(100, 100);
    ASSERT_TRUE(measuringHard());
    auto* small = g.dialog()->getChild(Str("smallFrameBG"));
    host::GameNode* preview = small ? small->getChild(Str("minigamePreview")) : nullptr;
    ASSERT_TRUE(preview);
    std::vector<host::GameNode*> parts;
    for (const char* name : {"measure1", "measure2", "measure3"}) parts.push_back(preview->getChild(Str(name))->getChild(Str("showAfterStep")));
    for (host::GameNode* p : parts) EXPECT_FALSE(p->visible());
    const core::ObjectRef previewRef = preview->ref();
    MiniGameTailor* game = g.running();
    while (!game->allStepsDone) player.play(100, 100);
    player.play(100, 300);
    for (host::GameNode* p : parts) EXPECT_TRUE(p->visible());
    player.play(100, 2500);
    EXPECT_FALSE(previewRef) << "cleared with its minigame";
}

// The bar drains while the minigame plays and not while the level is paused; when it runs
// out every coin is lost and the level moves on as after a finished minigame.
TEST(TailorLevel, AMinigameThatRunsOutOfTimeLosesItsCoinsAndTheLevelGoesOn) {
    TailorPlay g;
    g.seen("tailorSewing");
    host::Level& level = g.load(1, 9);
    ASSERT_TRUE(g.until([&] { return g.running() && g.running()->started; }, 8000));
    MiniGameTailor* first = g.running();
    const double full = g.dialog()->progresCounter;
    level.incPaused();
    g.until([] { return false; }, 2000);
    EXPECT_EQ(g.dialog()->progresCounter, full) << "paused: the bar stands";
    level.decPaused();
    const core::ObjectRef firstRef = first->ref();
    ASSERT_TRUE(g.until([&] { return g.running() != first && g.running(); }, 20000));
    EXPECT_FALSE(firstRef.get() && firstRef.get()->get(Str("started")).truthy());
    EXPECT_EQ(g.logged("minigame", "out of time"), std::vector<std::string>{"minigameTailorSewingEasy, coins lost 3"});
    EXPECT_EQ(level.score(), 0);
    EXPECT_EQ(g.logged("tailor", "minigame").size(), 2u) << "the next entry is played";
}

// A minigame without a time limit plays against a bar of the default length instead of one that
// would drain by a division by nothing, and says so.
TEST(TailorLevel, AMinigameWithoutATimeLimitGetsTheDefaultBar) {
    TailorPlay g;
    g.seen("tailorIntro");
    g.load(1, 5);
    ASSERT_TRUE(g.until([&] { return g.running() != nullptr; }, 8000));
    g.rt.global(Str("minigamesTailor")).asTable()->set("untimed", T({{"class", "MiniGameTailor"}, {"secondsToLose", 0}, {"values", L({10})},
                                                                      {"items", L({T({{"type", "Button"}, {"ordinal", 1}})})}}));
    g.rt.clearAssertions();
    g.dialog()->createMinigame(Value(T({{"minigameID", "untimed"}})));
    EXPECT_EQ(g.dialog()->secondsToLose, MiniGameTailorDialog::kDefaultTime);
    ASSERT_EQ(g.rt.assertions().size(), 1u);
    EXPECT_EQ(g.rt.assertions()[0], "tailor minigame 'untimed' has no time limit (secondsToLose nil)");
    g.until([] { return false; }, 1500);
    EXPECT_GT(g.dialog()->progresCounter, 0.8);
}

// The reveal moves the level on once, however often it is clicked; a present grants one
// small present as it shows.
TEST(TailorLevel, TheRevealHandsOverOnceAndAPresentIsGiven) {
    TailorPlay g;
    host::Level& level = g.load(3, 6);
    auto* profile = g.rt.global(Str("player")).as<host::Player>();
    ASSERT_TRUE(profile);
    const double presents = core::first(profile->call(Str("getSmallPresent"))).asNumber(0);
    host::AutoPlayer player(g.rt, 1, 1);
    while (g.logged("tailor", "reveal").empty() && !level.result()) player.play(100, 100);
    ASSERT_EQ(g.logged("tailor", "reveal"), std::vector<std::string>{"images/gui/TailorMG/present, a small present"});
    EXPECT_EQ(core::first(profile->call(Str("getSmallPresent"))).asNumber(0), presents + 1);
    host::GameNode* reveal = nullptr;
    for (host::GameNode* n = &level.guiLayer(); n && !reveal; n = n->getNext(&level.guiLayer())) {
        if (n->className() == Str("FinishedProductDialog")) reveal = n;
    }
    ASSERT_TRUE(reveal);
    g.rt.service<host::Input>().click(*reveal);
    g.rt.service<host::Input>().click(*reveal);
    g.until([&] { return level.result().has_value(); }, 5000);
    ASSERT_TRUE(level.result());
    EXPECT_EQ(g.logged("tailor", "minigame done").size(), 5u) << "the last entry is handed over once";
}

// A tailor level whose description is missing is refused rather than played as an empty shift.
TEST(TailorLevel, ATailorLevelWithoutItsDescriptionIsRefused) {
    TailorPlay g;
    try {
        g.load(3, 27);
        ADD_FAILURE() << "built";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("level27/gameplay.tbl: is missing: the level has no description to play"), std::string::npos) << e.what();
    }
}

// Every tailor level of chapters 1 to 3 names tailor minigames the content describes, with a
// time limit and coins, and a materials entry offers at least as many right colours as it asks
// for picks.
TEST(TailorLevel, EveryTailorEntryNamesAPlayableMinigame) {
    struct Level {
        int chapter, level;
    };
    const Level levels[] = {{1, 5}, {1, 9}, {1, 12}, {2, 7}, {2, 12}, {2, 15}, {2, 18}, {2, 25}, {2, 27}, {2, 29}, {3, 6}, {3, 10}, {3, 15}, {3, 20}, {3, 23}};
    testing::Game g;
    const TablePtr registry = g.rt.global(Str("minigamesTailor")).asTable();
    const TablePtr types = g.rt.global(Str("miniGameTypes")).asTable();
    ASSERT_TRUE(registry && types);
    for (const Level& l : levels) {
        SCOPED_TRACE(std::to_string(l.chapter) + "." + std::to_string(l.level));
        TailorPlay play;
        host::Level& level = play.load(l.chapter, l.level);
        const TablePtr entries = level.get(Str("minigames")).asTable();
        ASSERT_TRUE(entries && entries->length() > 0);
        for (std::size_t i = 1; i <= entries->length(); ++i) {
            const TablePtr entry = entries->get(Value(static_cast<double>(i))).asTable();
            const TablePtr desc = registry->get(entry->get(Str("minigameID"))).asTable();
            ASSERT_TRUE(desc) << entry->get(Str("minigameID")).describe();
            EXPECT_GT(desc->get(Str("secondsToLose")).asNumber(0), 0);
            EXPECT_GT(desc->get(Str("values")).asTable()->length(), 0u);
            EXPECT_EQ(entry->get(Str("lastLevel")).truthy(), i == entries->length());
            const TablePtr colours = entry->get(Str("colors")).asTable();
            if (!colours) continue;
            const TablePtr dress = types->get(Str("materials")).asTable()->get(Str("dress")).asTable()->get(level.get(Str("dressImage"))).asTable();
            ASSERT_TRUE(dress);
            int right = 0;
            for (const Value& c : colours->array()) {
                for (const Value& ok : dress->get(Str("correct")).asTable()->array()) right += c == ok ? 1 : 0;
            }
            const Value picks = entry->get(Str("checkCounter")).isNil() ? desc->get(Str("checkCounter")) : entry->get(Str("checkCounter"));
            EXPECT_GE(right, picks.asNumber(0)) << "entry " << i;
        }
    }
}


// --- the tailor tutorials ---

struct TailorTutorial : TailorPlay {
    UITutorialRunner& runner = UITutorialRunner::of(rt);
    host::LevelHints& hints = host::LevelHints::of(rt);

    // The hints showing, as "shape kind" (an arrow's kind is its name).
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const host::LevelHints::Hint* h : hints.active()) out.push_back(h->shape.str() + " " + rt.toText(h->kind));
        return out;
    }
    bool showing(const std::string& hint) const {
        const std::vector<std::string> now = shown();
        return std::find(now.begin(), now.end(), hint) != now.end();
    }
    // The player is done with the text or sprite hint that shows.
    void acknowledge(const std::string& hint) {
        ASSERT_TRUE(showing(hint)) << hint;
        // Acting moves the tutorial on, which makes hints: the one to act on is found first.
        std::size_t index = hints.hints().size();
        for (const host::LevelHints::Hint* h : hints.active()) {
            if (h->shape.str() + " " + rt.toText(h->kind) == hint) index = static_cast<std::size_t>(h - hints.hints().data());
        }
        hints.actOn(index);
    }
    void click(const char* name) {
        host::GameNode* node = dialog()->getChild(Str(name));
        ASSERT_TRUE(node) << name;
        rt.service<host::Input>().click(*node);
        rt.service<host::Frame>().tick(10);  // the click arrives with the next frame
    }
    double bar() const { return dialog()->progresCounter; }
    core::TablePtr tutorial(const char* key) const { return runner.get(Str(key)).asTable(); }
};

// At its own level each tutorial runs in real play, once: the automatic player gets through it
// and the level to its end, and the profile keeps it as seen; a replay, like every other tailor
// level, has the HUD's own countdown, after which the bar drains at once.
TEST(TailorTutorials, EachRunsOnceAtItsLevelAndTheHudCountsDownOtherwise) {
    struct Case {
        int chapter, level;
        std::string tutorial;
    };
    const Case cases[] = {{1, 5, "tailorIntro"}, {1, 9, "tailorSewing"}, {3, 6, "tailorMaterial"}, {1, 12, ""}, {3, 10, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + "." + std::to_string(c.level));
        TailorTutorial g;
        host::Level& level = g.load(c.chapter, c.level);
        host::AutoPlayer player(g.rt, 0.7, 3);
        player.play(100, 300000);
        ASSERT_TRUE(level.result());
        const std::vector<std::string> ran = g.logged("tutorial", "ui");
        if (c.tutorial.empty()) {
            EXPECT_TRUE(ran.empty());
        } else {
            ASSERT_FALSE(ran.empty());
            EXPECT_EQ(ran.front(), "start " + c.tutorial);
            EXPECT_EQ(ran.back(), "end " + c.tutorial);
            EXPECT_TRUE(g.profile().tutorialManager().hasSeenTutorial(Value(c.tutorial)));
        }
        g.load(c.chapter, c.level);
        const std::size_t before = g.logged("tutorial", "ui").size();
        ASSERT_TRUE(g.until([&] { return g.running() && g.running()->started; }, 8000));
        EXPECT_EQ(g.logged("tutorial", "ui").size(), before) << "no tutorial on the replay";
        EXPECT_FALSE(g.dialog()->timeStopped);
        g.until([] { return false; }, 1000);
        EXPECT_LT(g.bar(), 1);
    }
}

// The introduction: its first text over the paused level; then the countdown, after which the
// first minigame's bar stands still until the last step; three click arrows, each going once
// its button has been clicked in order, the next already showing; a standing arrow at the
// dress that shows beside the text after it until it is removed.
TEST(TailorTutorials, TheIntroductionHoldsTheFirstBarWhileItPointsAtTheButtons) {
    TailorTutorial g;
    host::Level& level = g.load(1, 5);
    ASSERT_TRUE(g.until([&] { return g.showing("gotIt HINT_TEXT_TailorIntro"); }, 5000));
    EXPECT_TRUE(level.isPaused());
    g.acknowledge("gotIt HINT_TEXT_TailorIntro");
    EXPECT_FALSE(level.isPaused());
    ASSERT_TRUE(g.until([&] { return g.running() && g.running()->started; }, 6000));
    EXPECT_TRUE(g.dialog()->timeStopped);
    g.until([] { return false; }, 3000);
    EXPECT_EQ(g.bar(), 1);
    g.acknowledge("gotIt HINT_TEXT_TailorPoints");
    g.acknowledge("gotIt HINT_TEXT_TailorButton");
    EXPECT_EQ(g.shown(), std::vector<std::string>{"arrow arrow1"});
    g.click("button2");  // out of order: the minigame flashes it and the arrow stays
    EXPECT_EQ(g.running()->stepsCompleted, 0);
    EXPECT_EQ(g.shown(), std::vector<std::string>{"arrow arrow1"});
    g.click("button1");
    EXPECT_EQ(g.running()->stepsCompleted, 1) << "the button's own click";
    EXPECT_EQ(g.shown(), std::vector<std::string>{"arrow arrow2"});
    g.click("button2");
    g.click("button3");
    EXPECT_EQ(g.running()->stepsCompleted, 3);
    EXPECT_EQ(g.shown(), (std::vector<std::string>{"gotIt HINT_TEXT_TailorPreview", "arrow arrow4"}));
    EXPECT_EQ(g.dialog()->getChild(Str("dress"))->get(Str("hintDirection")), Value("right"));
    g.acknowledge("gotIt HINT_TEXT_TailorPreview");
    EXPECT_EQ(g.shown(), std::vector<std::string>{"gotIt HINT_TEXT_TailorOutro"});
    EXPECT_TRUE(g.dialog()->timeStopped);
    g.acknowledge("gotIt HINT_TEXT_TailorOutro");
    EXPECT_FALSE(g.runner.hasActiveTutorial);
    EXPECT_FALSE(g.dialog()->timeStopped);
    EXPECT_TRUE(g.profile().tutorialManager().hasSeenTutorial(Value("tailorIntro")));
}

// A wait for a gesture step ends on the minigame's next finished step and on nothing else; the
// minigame handles that step itself first, and has its own handling back afterwards.
TEST(TailorTutorials, AWaitForAGestureStepEndsOnTheNextStepAfterTheMinigamesOwnHandling) {
    TailorTutorial g;
    g.load(1, 9);
    ASSERT_TRUE(g.until([&] { return g.showing("gotIt TUTORIAL_TAILOR_SEWINGEASY"); }, 6000));
    g.acknowledge("gotIt TUTORIAL_TAILOR_SEWINGEASY");
    EXPECT_EQ(g.shown(), std::vector<std::string>{"arrow arrow1"});
    ASSERT_TRUE(g.until([&] { return g.running()->started; }, 2000));
    MiniGameTailor* game = g.running();
    g.until([] { return false; }, 3000);
    EXPECT_TRUE(g.runner.hasActiveTutorial) << "time alone ends no wait";
    EXPECT_EQ(g.bar(), 1);
    int handledFirst = -1;
    g.tutorial("tailorSewingTutorial")
        ->set("onTutorialEnded", Value(core::makeFunction("ended", [&](const core::Values&) -> core::Values {
                  handledFirst = game->stepsCompleted;
                  return {};
              })));
    const Value first = game->sequence.asTable()->get(1);
    core::callIfBound(game, Str("stepDone"), {first});
    EXPECT_EQ(handledFirst, 1);
    EXPECT_FALSE(g.runner.hasActiveTutorial);
    EXPECT_TRUE(g.shown().empty()) << "the arrow went with the wait";
    EXPECT_FALSE(g.dialog()->timeStopped);
    EXPECT_TRUE(game->rawget(Str("stepDone")).isNil());
    core::callIfBound(game, Str("stepDone"), {game->sequence.asTable()->get(2)});
    EXPECT_EQ(game->stepsCompleted, 2);
}

// The materials tutorial picks with the player; a wait that comes once its minigame has been
// finished waits for the next minigame's first pick instead of holding the bar for good.
TEST(TailorTutorials, TheMaterialsWaitGoesOnToTheNextMinigameWhenTheFirstIsDone) {
    TailorTutorial g;
    g.load(3, 6);
    ASSERT_TRUE(g.until([&] { return g.showing("gotIt TUTORIAL_TAILOR_MATERIALS_STEP_1"); }, 8000));
    g.acknowledge("gotIt TUTORIAL_TAILOR_MATERIALS_STEP_1");
    ASSERT_TRUE(g.showing("sprite TUTORIAL_TAILOR_MATERIALS_STEP_2"));
    EXPECT_EQ(g.hints.active().back()->object, Value(g.dialog()->getChild(Str("button_purple"))));
    g.acknowledge("sprite TUTORIAL_TAILOR_MATERIALS_STEP_2");
    ASSERT_TRUE(g.until([&] { return g.running()->started; }, 2000));
    MiniGameTailor* first = g.running();
    g.click("button_purple");
    EXPECT_TRUE(first->allStepsDone);
    g.acknowledge("gotIt TUTORIAL_TAILOR_MATERIALS_STEP_3");
    EXPECT_TRUE(g.runner.hasActiveTutorial);
    ASSERT_TRUE(g.until([&] { return g.running() && g.running() != first && g.running()->started; }, 5000));
    g.until([] { return false; }, 2000);
    EXPECT_EQ(g.bar(), 1) << "the second minigame waits with the tutorial";
    g.click("button_green");  // a wrong colour is no step
    EXPECT_TRUE(g.runner.hasActiveTutorial);
    g.click("button_orange");
    EXPECT_FALSE(g.runner.hasActiveTutorial);
    EXPECT_FALSE(g.dialog()->timeStopped);
}

// A step that could never end holds neither the tutorial nor the bar: a click arrow at a part
// the minigame does not have, and a wait with no minigame to wait on, end at once.
TEST(TailorTutorials, AStepWithNothingToWaitOnEndsAtOnce) {
    testing::Game g;
    UITutorialRunner& runner = UITutorialRunner::of(g.rt);
    struct Case {
        const char* tutorial;
        int step;
    };
    for (const Case c : {Case{"tailorIntroductionTutorial", 6}, Case{"tailorSewingTutorial", 4}}) {
        SCOPED_TRACE(c.tutorial);
        const core::TablePtr desc = runner.get(Str(c.tutorial)).asTable()->get(c.step).asTable();
        int ended = 0;
        const core::TablePtr step = T({{"target", "button1"}, {"direction", "down"}});
        step->set("callback", Value(core::makeFunction("callback", [&](const core::Values&) -> core::Values {
                      ++ended;
                      return {};
                  })));
        g.rt.call(desc->get(Str("func")), {Value(step)});
        EXPECT_EQ(ended, 1);
    }
}

}  // namespace
}  // namespace atelier::game
