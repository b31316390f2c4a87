#include <gmock/gmock.h>

#include "core/Bind.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "levelFixture.hpp"

namespace atelier::host {
namespace {
using core::Value;
using core::Values;
using ::testing::ElementsAre;

// A game's level class on "MirtLevel": every hook it overrides is noted with the shift time,
// then handed to the engine's own.
class RecordingLevel : public Level {
public:
    using Level::Level;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, double>> fired;  // trigger type, its due time

    void init(const core::TablePtr& setup) override {
        calls.emplace_back("init");
        Level::init(setup);
    }
    void preInitializeLevel() override { calls.emplace_back("preInitializeLevel"); }
    void initializeLevel() override { calls.emplace_back("initializeLevel"); }
    void onLevelInitialized() override {
        calls.emplace_back("onLevelInitialized");
        Level::onLevelInitialized();
    }
    void onProductsInitialized() override {
        calls.emplace_back("onProductsInitialized");
        Level::onProductsInitialized();
    }
    void onLevelStart() override {
        calls.emplace_back("onLevelStart");
        Level::onLevelStart();
    }
    void shiftStart() override {
        calls.emplace_back("shiftStart");
        Level::shiftStart();
    }
    void onLevelEnd() override {
        calls.emplace_back("onLevelEnd");
        Level::onLevelEnd();
    }
    Value createPostShiftAnimation() override {
        calls.emplace_back("createPostShiftAnimation");
        return {};
    }
    void onShiftFinishEnd() override {
        calls.emplace_back("onShiftFinishEnd");
        Level::onShiftFinishEnd();
    }
    Value handleTrigger(const Values& args) override {
        fired.emplace_back(core::arg(args, 0).asString(), schedule().now());
        return Level::handleTrigger(args);
    }
    static void bind(core::ClassBuilder<RecordingLevel>&) {}
};

class LevelLifecycleTest : public testing::LevelFixture {
protected:
    // The game extends the engine's level class in place.
    void SetUp() override { rt.registry().extendClass<RecordingLevel>("MirtLevel"); }
    RecordingLevel& loadRecording(const std::string& description) {
        LevelRequest r = request(description);
        Level& level = load(r);
        auto* rec = dynamic_cast<RecordingLevel*>(&level);
        if (!rec) throw core::Error("not a recording level");
        return *rec;
    }
};

TEST_F(LevelLifecycleTest, HooksRunInOrderThroughTheGameClassAndTheShiftEnds) {
    RecordingLevel& level = loadRecording("oneCall.tbl");
    EXPECT_EQ(Level::current(rt), &level);
    EXPECT_EQ(level.stage(), LevelStage::Shift);  // no story, and the shift starts by itself

    // The clock runs the schedule (1 s) and the extra time (2 s), then the closing delay (0.5 s).
    ASSERT_TRUE(tickUntil([&] { return level.stage() >= LevelStage::Over; }, 10000));
    EXPECT_NEAR(level.get(core::Str("elapsedTime")).asNumber(), 3500, 100);
    EXPECT_GE(level.getGameplayStage(), 8);
    EXPECT_TRUE(level.get(core::Str("hasShiftFinished")).truthy());
    ASSERT_TRUE(tickUntil([&] { return level.result().has_value(); }, 5000));

    EXPECT_THAT(level.calls, ElementsAre("init", "preInitializeLevel", "initializeLevel", "onLevelInitialized", "onProductsInitialized",
                                         "onLevelStart", "shiftStart", "onLevelEnd", "createPostShiftAnimation", "onShiftFinishEnd"));
    const LevelResult& r = *level.result();
    EXPECT_EQ(r.score, 50);
    EXPECT_FALSE(r.won);  // the first goal is 100
    EXPECT_EQ(r.completionState, 0);
    EXPECT_EQ(level.stage(), LevelStage::Done);
}

TEST_F(LevelLifecycleTest, TimedTriggersCountEachDelayFromThePreviousEntry) {
    RecordingLevel& level = loadRecording("shift.tbl");
    tick(300, 10);  // ticks that never land on a due time
    ASSERT_EQ(level.fired.size(), 4u);
    const std::vector<std::pair<std::string, double>> expected = {{"mark", 500}, {"mark", 500}, {"mark", 1700}, {"call", 2000}};
    EXPECT_EQ(level.fired, expected);
    EXPECT_EQ(level.score(), 120);  // the "call" entry ran its function with the level
    EXPECT_EQ(logged("trigger", "mark"), 3u);
}

TEST_F(LevelLifecycleTest, CallingTheNextEntryEarlyMovesTheClockOn) {
    RecordingLevel& level = loadRecording("shift.tbl");
    tick(100);
    EXPECT_TRUE(level.hasNextCustomer());
    EXPECT_DOUBLE_EQ(level.spawnNextCustomer(), 400);  // "a" was due in 400 ms
    EXPECT_DOUBLE_EQ(level.get(core::Str("elapsedTime")).asNumber(), 500);
    tick(100);  // "b" follows at once, 0 ms after "a"
    EXPECT_EQ(level.fired.size(), 2u);
    level.spawnNextCustomer();
    level.spawnNextCustomer();
    EXPECT_FALSE(level.hasNextCustomer());
    EXPECT_DOUBLE_EQ(level.spawnNextCustomer(), 0);
}

TEST_F(LevelLifecycleTest, ThePreShiftStoryRunsBeforeTheLevelStarts) {
    // The game's task system makes the gameplay scene's animations; here, one wait of 1 s.
    TaskSystem* system = TaskSystem::of(rt);
    ASSERT_NE(system, nullptr);
    std::vector<std::string> asked;
    system->set(core::Str("createAnimation"), core::makeFunction("createAnimation", [&](const Values& a) -> Values {
        asked.push_back(core::arg(a, 1).asString());
        TasksAnimation* anim = system->newAnimation(core::Table::of({{"id", core::arg(a, 1)}}), core::Table::make());
        anim->call(core::Str("add"), {core::Table::of({{"class", "Task"}, {"duration", 1000}})});
        return {anim};
    }));
    RecordingLevel& level = loadRecording("oneCall.tbl");
    EXPECT_THAT(asked, ElementsAre("preShift"));
    EXPECT_EQ(level.stage(), LevelStage::PreShift);
    tick(100, 9);
    EXPECT_EQ(level.stage(), LevelStage::PreShift);
    EXPECT_EQ(std::count(level.calls.begin(), level.calls.end(), "onLevelStart"), 0);
    tick(100, 3);
    EXPECT_EQ(level.stage(), LevelStage::Shift);
    EXPECT_EQ(std::count(level.calls.begin(), level.calls.end(), "onLevelStart"), 1);
}

TEST_F(LevelLifecycleTest, ThePostShiftStoryDecidesWhenTheShiftFinishes) {
    Level& level = load("shift.tbl");
    TaskSystem* system = TaskSystem::of(rt);
    // The game's end of shift: a story of 1 s whose end calls `onShiftFinishEnd`.
    level.set(core::Str("createPostShiftAnimation"), core::makeFunction("createPostShiftAnimation", [&](const Values&) -> Values {
        TasksAnimation* anim = system->newAnimation(core::Table::of({{"id", "postShift"}}), core::Table::make());
        anim->call(core::Str("add"), {core::Table::of({{"class", "Task"}, {"duration", 1000}})});
        anim->call(core::Str("atEnd"), {core::Table::of({{"class", "CallTask"},
                                                         {"func", core::makeFunction("end", [&](const Values&) -> Values {
                                                              level.call(core::Str("onShiftFinishEnd"));
                                                              return {};
                                                          })}})});
        return {anim};
    }));
    level.call(core::Str("finishShift"));
    EXPECT_EQ(level.stage(), LevelStage::Over);
    tick(100, 8);
    EXPECT_EQ(level.stage(), LevelStage::Over);
    tick(100, 4);
    EXPECT_EQ(level.stage(), LevelStage::Finishing);
    tick(100, 11);  // the level-done result follows `endLevelDelay` (1 s) later
    EXPECT_EQ(level.stage(), LevelStage::Done);
    EXPECT_EQ(logged("levelDone", "won"), 0u);
    EXPECT_EQ(logged("levelDone", "lost"), 1u);
}

TEST_F(LevelLifecycleTest, PauseHoldsTheClockAndTheSchedule) {
    RecordingLevel& level = loadRecording("shift.tbl");
    tick(100, 2);
    level.incPaused();
    level.incPaused();
    tick(100, 10);
    EXPECT_TRUE(level.isPaused());
    EXPECT_DOUBLE_EQ(level.get(core::Str("elapsedTime")).asNumber(), 200);
    EXPECT_TRUE(level.fired.empty());
    level.decPaused();
    tick(100);
    EXPECT_TRUE(level.fired.empty());  // still paused once
    level.decPaused();
    tick(100, 3);
    EXPECT_EQ(level.fired.size(), 2u);
}

TEST_F(LevelLifecycleTest, TheDescriptionNamesTheLevelClassAndItsKeysAreOnTheLevel) {
    Level& level = load("classOfTheLevel.tbl");
    EXPECT_EQ(level.className().str(), "TutorialLevel");
    EXPECT_EQ(level.get(core::Str("tutorialId")).asString(), "day1");
    EXPECT_EQ(level.stage(), LevelStage::Started);  // no `autoStartShift`: it waits for "startShift"
    level.fireTrigger({"startShift"});
    EXPECT_EQ(level.stage(), LevelStage::Shift);
    for (const char* layer : {"gameLayer", "topLayer", "guiLayer", "fadeLayer", "systemLayer"}) {
        EXPECT_NE(level.get(core::Str(layer)).as<GameNode>(), nullptr) << layer;
    }
    EXPECT_EQ(level.get(core::Str("customerBehaviours")).asTable()->count(), 1u);  // from the location defaults
}

TEST_F(LevelLifecycleTest, TriggerChainOffersTheEventFirstThenTheLevel) {
    Level& level = load("shift.tbl");
    std::vector<std::string> heard;
    level.set(core::Str("handleTrigger"), core::makeFunction("handleTrigger", [&](const Values& a) -> Values {
        heard.push_back("level " + core::arg(a, 1).asString());
        return {};
    }));
    // Without an event the chain goes to the task system and then the level; an empty entry is made.
    EXPECT_TRUE(level.fireTrigger({"anything"}).isNil());
    EXPECT_THAT(heard, ElementsAre("level anything"));
}

TEST_F(LevelLifecycleTest, LevelValuesComeFromTheValuesFileAndTheDescription) {
    Level& level = load("shift.tbl");
    EXPECT_EQ(level.calcValueI(core::Str("maxTraySize")), 3);      // the description's override
    EXPECT_EQ(level.calcValueI(core::Str("startMood")), 3);        // the values file
    EXPECT_EQ(level.calcValueI(core::Str("defaultProductValue")), 10);  // first position without the game
    EXPECT_EQ(level.calcValueI(core::Str("nested")), 7);
    EXPECT_EQ(level.calcValue(core::Str("absent"), Value(4)).asNumber(), 4);
    EXPECT_EQ(level.calcValueI(core::Str("absent")), 0);
    ASSERT_FALSE(rt.assertions().empty());
    EXPECT_EQ(rt.assertions().back(), "Level value not found: 'absent'");

    // The game's difficulty rule, when it has one, resolves a table.
    level.set(core::Str("getDifficultyValue"), core::makeFunction("getDifficultyValue", [](const Values& a) -> Values {
        return {core::arg(a, 1).asTable()->get(10)};
    }));
    EXPECT_EQ(level.calcValueI(core::Str("defaultProductValue")), 28);
}

}  // namespace
}  // namespace atelier::host
