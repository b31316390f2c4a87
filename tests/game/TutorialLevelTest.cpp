#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogueTestSupport.hpp"
#include "game/products/IngredientButton.hpp"
#include "core/valueHelpers.hpp"
#include "host/Log.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/Tutorial.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using ::testing::ElementsAreArray;
using testing::CatalogueGame;

// The catalogue's tutorial levels played by a fresh profile and the automatic player.
struct Tutorials : CatalogueGame {
    host::AutoPlayer autoPlayer{rt, host::AutoPlayer::kDefaultSkill, 1};

    host::Level& start(host::LevelInfo info) {
        rt.service<host::Log>().clear();
        player().setUnlockedLevel(info.mainLevel());
        return load(info);
    }
    host::Level* level() { return host::Level::current(rt); }
    host::Tutorial* tutorial() { return level() ? level()->tutorial() : nullptr; }
    void playOut() {
        autoPlayer.play(100, 600000);
        ASSERT_TRUE(level()->result()) << "the shift did not end";
    }
    // Plays frames until the running tutorial has begun step `n`.
    bool playUntilStep(std::size_t n) {
        for (double t = 0; t < 120000; t += 100) {
            if (tutorial() && tutorial()->stepNumber() == n) return true;
            autoPlayer.step();
            frame.tick(100);
        }
        return false;
    }
    std::vector<host::LogEntry> tutorialLog() { return rt.service<host::Log>().ofKind("tutorial"); }
    // Each step as it started: its kind and what it calls or waits for.
    std::vector<std::string> stepsStarted() {
        std::vector<std::string> out;
        for (const host::LogEntry& e : tutorialLog()) {
            if (e.name != "stepStarts") continue;
            std::string what = e.detail.substr(e.detail.find(": ") + 2);
            if (const auto args = what.find('='); args != std::string::npos) what = what.substr(0, what.rfind(' ', args));
            out.push_back(what);
        }
        return out;
    }
    std::size_t spawned() { return host::testing::logged(rt, "trigger", "spawn"); }
};

const char* const kHasOrdered = "condition hasTutorialCustomerOrdered fails: waitFor onTutorialCustomerOrdering";

struct TutorialRow {
    host::LevelInfo level;
    const char* id;
    bool beforeShift;
    std::vector<std::string> steps;
};

const std::vector<TutorialRow>& tutorialRows() {
    static const std::vector<TutorialRow> rows = {
        {{2, 1, 1, 0}, "day1", true, {"call SetObjectField", "call SetObjectField", "call SetObjectField", "call createGotItHint",
                                      "call spawnTutorialCustomer", "call setTutorialCustomerField", kHasOrdered, "waitFor onHeroWorkFinish",
                                      "call createCustomerHint", "waitFor onTutorialCustomerWantsToPaying", "call createTargetHint",
                                      "waitFor onHeroWorkFinish", "call createGotItHint", "call createTargetHint", "waitFor onHeroWorkFinish",
                                      "call createTargetHint", "waitFor onMinigameStarted", "call createManualHint", "call createMinigameArrow",
                                      "waitFor onHeroWorkFinish", "call removeManualHint", "call createGotItHint", "call SetObjectField",
                                      "call revertObjectField"}},
        {{2, 1, 2, 0}, "nextCustomerButtonTutorial", true, {"call spawnTutorialCustomer", "waitFor onTutorialCustomerOrdering",
                                                            "call createGotItHint", "call createUIHint", "call SpawnLevelCustomer"}},
        {{2, 1, 3, 0}, "boostTutorial", false, {"call spawnTutorialCustomer", "waitFor onTutorialCustomerOrdering", "call createGotItHint",
                                                "call createUIHint"}},
        {{2, 2, 1, 0}, "autorestockerTutorial", true, {"call function", "call SetObjectField", "call createGotItHint",
                                                       "call spawnTutorialCustomer", "waitFor onTutorialCustomerOrdering", "call SetObjectField",
                                                       "call createTargetHint", "call createUIHint", "call SetObjectField", "call createGotItHint",
                                                       "call createGotItHint", "call function"}},
    };
    return rows;
}

// On a first play each tutorial runs its steps in order, one ending before the next begins, with
// the automatic player following the hints; then it is seen, and the shift's whole schedule runs
// (the next-customer tutorial calls its first customer itself).
TEST(TutorialLevel, AFirstPlayRunsEachTutorialsStepsInOrder) {
    for (const TutorialRow& r : tutorialRows()) {
        SCOPED_TRACE(r.id);
        Tutorials g;
        host::Level& level = g.start(r.level);
        EXPECT_EQ(level.className().str(), "TutorialLevel");
        const std::size_t entries = level.get(Str("triggers")).asTable()->length();
        g.playOut();
        EXPECT_THAT(g.stepsStarted(), ElementsAreArray(r.steps));
        std::vector<std::string> order;
        for (const host::LogEntry& e : g.tutorialLog()) {
            if (e.name == "stepStarts") order.push_back("+" + e.detail.substr(0, e.detail.find(':')));
            if (e.name == "stepEnds") order.push_back("-" + e.detail);
        }
        std::vector<std::string> expected;
        for (std::size_t i = 1; i <= r.steps.size(); ++i) {
            expected.push_back("+" + std::to_string(i));
            expected.push_back("-" + std::to_string(i));
        }
        EXPECT_EQ(order, expected);
        EXPECT_EQ(host::testing::logged(g.rt, "tutorial", "ends"), 1u);
        EXPECT_TRUE(g.player().tutorialManager().hasSeenTutorial(Value(r.id)));
        EXPECT_FALSE(level.get(Str("inTutorial")).truthy());
        // The shift starts after a tutorial that comes before it, and before one that runs in it.
        const auto& log = g.rt.service<host::Log>().entries();
        const auto at = [&](const char* kind, const char* name) {
            return std::find_if(log.begin(), log.end(), [&](const host::LogEntry& e) { return e.kind == kind && e.name == name; });
        };
        EXPECT_EQ(at("shift", "start") < at("tutorial", "begins"), !r.beforeShift);
        EXPECT_TRUE(at("tutorial", "ends") < at("shift", "closed"));
        EXPECT_EQ(g.spawned(), entries);
        EXPECT_EQ(level.get(Str("customersLost")).asNumber(0), 0);
        EXPECT_TRUE(g.rt.assertions().empty()) << g.rt.assertions().front();
    }
}

// Played again on the same profile, the first day's tutorial (repeatable) runs again; the other
// three are seen and the shift plays alone, with the same schedule.
TEST(TutorialLevel, AReplayPlaysTheShiftWithoutASeenTutorial) {
    struct Row {
        std::size_t rowIndex;
        const char* classOnReplay;
        bool runsAgain;
    };
    for (const Row& r : {Row{0, "TutorialLevel", true}, Row{1, "MirtLevel", false}, Row{2, "MirtLevel", false}, Row{3, "TutorialLevel", false}}) {
        const TutorialRow& t = tutorialRows()[r.rowIndex];
        SCOPED_TRACE(t.id);
        Tutorials g;
        const std::size_t entries = g.start(t.level).get(Str("triggers")).asTable()->length();
        g.playOut();
        host::Level& again = g.start(t.level);
        EXPECT_EQ(again.className().str(), r.classOnReplay);
        EXPECT_EQ(again.get(Str("triggers")).asTable()->length(), entries);
        EXPECT_EQ(again.tutorial() != nullptr, r.runsAgain);
        g.playOut();
        EXPECT_EQ(g.stepsStarted().size(), r.runsAgain ? t.steps.size() : 0u);
        EXPECT_EQ(g.spawned(), entries);
        EXPECT_TRUE(g.level()->result()->won);
    }
}

// A condition runs the step that fits what has happened: the customer ordered while the got-it
// hint waited, so the hint at d1 shows at once, as the step, and clicks elsewhere are held back
// while it shows; else the tutorial waits for the order and its callback points at d1, while the
// player plays freely. d1 takes one click through the level's arrow click, then is itself
// again, and the shift waits for the tutorial.
TEST(TutorialLevel, AConditionRunsTheStepThatFitsAndItsOwnHintHoldsOtherClicks) {
    for (const bool orderedFirst : {true, false}) {
        SCOPED_TRACE(orderedFirst ? "ordered first" : "acknowledged first");
        Tutorials g;
        g.player().setUnlockedLevel({2, 1, 4, 0});
        host::Level& level = host::testing::loadContentLevel(g.engine, host::LevelInfo{2, 1, 4, 0}, "chapters/season02/chapter01/level04/level",
                                                             std::filesystem::path(ATELIER_TEST_DATA_DIR) / "level" / "descriptions" / "tutorialOrderedFirst.tbl");
        host::Tutorial& tutorial = *level.tutorial();
        ASSERT_EQ(tutorial.stepNumber(), 2u);
        host::GameNode* d1 = level.getObject(Str("d1"));
        const Value ownClick = d1->rawget(Str("onClick"));
        level.call(Str("shiftStart"));
        EXPECT_EQ(level.stage(), host::LevelStage::Started);
        const host::Tutorial::Hint* gotIt = tutorial.pointingHint();
        ASSERT_TRUE(gotIt);
        EXPECT_EQ(gotIt->shape, host::Tutorial::Shape::GotIt);
        const std::size_t gotItIndex = gotIt->index;
        if (orderedFirst) {
            ASSERT_TRUE(host::testing::tickUntil(g.rt, [&] { return tutorial.customerOrdered(); }, 30000));
        }
        host::LevelHints::of(g.rt).actOn(gotItIndex);
        if (!orderedFirst) {
            EXPECT_EQ(tutorial.stepNumber(), 3u);
            EXPECT_FALSE(tutorial.pointingHint());
            ASSERT_TRUE(host::testing::tickUntil(g.rt, [&] { return tutorial.stepNumber() == 4; }, 30000));
        }
        const host::Tutorial::Hint* hint = tutorial.pointingHint();
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->target.get(), d1);
        EXPECT_EQ(tutorial.stepNumber(), orderedFirst ? 3u : 4u);
        EXPECT_TRUE(d1->get(Str("inputActive")).truthy());
        EXPECT_TRUE(core::isCallable(d1->get(Str("oldOnClick"))));

        g.rt.service<host::Input>().click(*level.getObject(Str("register")));
        g.frame.tick(0);
        EXPECT_EQ(host::testing::logged(g.rt, "tutorial", "clickHeld"), orderedFirst ? 1u : 0u);
        g.rt.service<host::Input>().click(*d1);
        g.frame.tick(0);
        EXPECT_TRUE(host::TaskSystem::of(g.rt)->hasWorkTaskOn(*d1));
        EXPECT_EQ(d1->rawget(Str("onClick")), ownClick);
        EXPECT_TRUE(d1->rawget(Str("oldOnClick")).isNil());
        EXPECT_FALSE(d1->get(Str("inputActive")).truthy());
        EXPECT_EQ(tutorial.stepNumber(), 4u);
        ASSERT_TRUE(host::testing::tickUntil(g.rt, [&] { return tutorial.over(); }, 30000));
        EXPECT_EQ(level.stage(), host::LevelStage::Shift);
        EXPECT_TRUE(host::LevelHints::of(g.rt).active().empty());
    }
}

// The auto-restocker tutorial's step after the design table is chosen ends at once when s1r has
// stock as the player acknowledges it, else at s1r's next change of stock; a later refill does
// not cut the next hint short.
TEST(TutorialLevel, TheRestockStepWaitsForStockOnTheRack) {
    for (const bool stocked : {true, false}) {
        SCOPED_TRACE(stocked ? "stocked" : "empty");
        Tutorials g;
        host::Level& level = g.start({2, 2, 1, 0});
        ASSERT_TRUE(g.playUntilStep(10));
        auto& rack = dynamic_cast<IngredientButton&>(*level.getObject(Str("s1r")));
        ASSERT_EQ(rack.stock, 0);
        if (stocked) rack.set(Str("stock"), 1);
        host::LevelHints::of(g.rt).actOn(g.tutorial()->pointingHint()->index);
        if (stocked) {
            EXPECT_EQ(g.tutorial()->stepNumber(), 11u);
            continue;
        }
        EXPECT_EQ(g.tutorial()->stepNumber(), 10u);
        ASSERT_TRUE(host::testing::tickUntil(g.rt, [&] { return rack.stock > 0; }, 10000));
        EXPECT_EQ(g.tutorial()->stepNumber(), 11u);
        ASSERT_TRUE(host::testing::tickUntil(g.rt, [&] { return rack.stock > 1; }, 10000));
        EXPECT_EQ(g.tutorial()->stepNumber(), 11u);
    }
}

}  // namespace
}  // namespace atelier::game
