/*
 * Tests the player's economy: shop upgrades, presents, hero abilities, achievements, daily
 * challenges, the login calendar, and how their state is saved and restored. Economy builds an
 * engine whose data tables are small and set by hand, with a clock that moves only when a test
 * advances it, so prices, targets and waiting times can be worked out exactly. Many checks go
 * through call, which invokes a method by its script name and returns its first result. The save
 * test opens two engines on one folder, one after the other, and compares their encoded profiles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/Engine.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/HeroAbilityManager.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/UpgradeManager.hpp"
#include "host/settings/saveCodec.hpp"
#include "saveFolderFixture.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {

using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

using atelier::testing::L;
using atelier::testing::T;

// An engine with the economy's data tables set by hand and a clock the test moves.
struct Economy {
    Engine engine;
    core::Runtime& rt = engine.runtime();
    // Shared with Profiles, so advancing it here moves the time the player's challenges and
    // calendar see. It starts at 1000 and counts seconds.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1000);

    // The tables and the clock are set before openSaves, so that a profile restored from dir meets
    // the same data and time as the one that was saved. Without dir the engine is given no save
    // folder.
    explicit Economy(const std::optional<std::filesystem::path>& dir = std::nullopt) {
        rt.setGlobal("upgradesv2", Value(T({{"chapter1", T({{"upgrade1", T({{"maxLevel", 2}, {"prices", L({100, 300})}})},
                                                            {"upgrade2", T({{"maxLevel", 1}, {"prices", L({50})}, {"isProduct", true}})}})}})));
        rt.setGlobal("heroAbilities", Value(L({T({{"id", "SPEED"}, {"prices", L({3, 4, 5, 6, 7})}}), T({{"id", "TRAY"}, {"prices", L({1, 1, 1, 1, 1})}})})));
        rt.setGlobal("achievements", Value(L({T({{"id", "UnpackPresents"}, {"targetProgress", 3}, {"appsflyerID", "unpack"}}),
                                              T({{"id", "CompleteFirstLevel"}, {"targetProgress", 1}, {"onLevelWon", T({{"chapterID", 1}, {"levelID", 1}})}}),
                                              T({{"id", "WinLevels"}, {"targetProgress", 10}, {"onLevelWon", true}})})));
        // Each task has equal min and max, so the drawn value is certain. Easy has one task to
        // draw and hard has two, which lets a test see a change of task.
        rt.setGlobal("dailyChallengeTasks",
                     Value(T({{"easy", L({T({{"description", "SERVE"}, {"counts", "customersServed"}, {"value", T({{"min", 5}, {"max", 5}})}})})},
                              {"hard", L({T({{"description", "WIN"}, {"counts", "levelsWon"}, {"value", T({{"min", 2}, {"max", 2}})}}),
                                          T({{"description", "STARS"}, {"counts", "starsEarned"}, {"value", T({{"min", 4}, {"max", 4}})}})})}})));
        rt.service<Profiles>().setClock(clock);
        engine.openSaves(dir);
    }
    Player& player() { return rt.service<Profiles>().active(); }
    Value call(core::Object& o, const char* name, const Values& args = {}) { return core::first(o.call(core::Str(name), args)); }
    Value call(const char* name, const Values& args = {}) { return call(player(), name, args); }
};

TEST(EconomyProfile, TheShopListsFollowTheDataAndBuyingTakesHalfTheNextPrice) {
    Economy e;
    UpgradeManager& shop = e.player().upgradeManager();
    EXPECT_EQ(testing::shown(Value(shop.getChapterUpgradesLevel(1))), "{ 0, 0 }");
    EXPECT_EQ(testing::shown(Value(shop.getChapterUpgradesType(1))), "{ 1, 1 }");
    EXPECT_EQ(shop.getChapterUpgradesLevel(2)->length(), 0u);
    // The record itself: a change to it is the shop's.
    EXPECT_EQ(shop.getUpgrade(0, 0).asTable(), e.rt.path("upgradesv2.chapter1.upgrade1").asTable());
    e.player().addCoins(199);
    // The first price is 100 and half of it is taken, so 199 coins become 149. The next price is
    // 300, half is 150, and the purchase fails for one missing coin.
    EXPECT_TRUE(shop.buyUpgrade(0, 0, false));
    EXPECT_EQ(e.player().coins, 149);
    EXPECT_FALSE(shop.buyUpgrade(0, 0, false));  // 150 now
    e.player().addCoins(1);
    EXPECT_TRUE(shop.buyUpgrade(0, 0, false));
    EXPECT_EQ(e.player().coins, 0);
    EXPECT_FALSE(shop.buyUpgrade(0, 0, false));  // at its highest level
    EXPECT_FALSE(shop.buyUpgrade(0, 5, false));  // no such upgrade
    EXPECT_EQ(testing::shown(Value(shop.getChapterUpgradesLevel(1))), "{ 2, 0 }");
}

TEST(EconomyProfile, APresentAddedIsNewUntilTheMapClearsIt) {
    Economy e;
    EXPECT_FALSE(e.player().hasNewPresent);
    // Adding 0 presents must leave the flag alone; only a real addition raises it.
    e.player().addSmallPresent(0);
    EXPECT_FALSE(e.player().hasNewPresent);
    e.player().addBigPresent(1);
    EXPECT_TRUE(e.player().hasNewPresent);
}

TEST(EconomyProfile, AbilitiesRiseOneLevelToFiveAndKnowWhatCanBeBought) {
    Economy e;
    HeroAbilityManager& abilities = e.player().heroAbilityManager();
    // The cheapest first level is TRAY at 1, so 0 points buy nothing and 1 is enough.
    EXPECT_FALSE(abilities.canBuyAnyUpgrade(0));
    EXPECT_TRUE(abilities.canBuyAnyUpgrade(1));
    // Seven calls against five levels: the last two must change nothing.
    for (int i = 0; i < 7; ++i) e.call(abilities, "upgradeAbility", {"TRAY"});
    EXPECT_EQ(abilities.getAbilityLevel(Value("TRAY")), 5);
    EXPECT_FALSE(abilities.canBuyAnyUpgrade(2));  // TRAY is done, SPEED costs 3
    EXPECT_TRUE(abilities.canBuyAnyUpgrade(3));
}

TEST(EconomyProfile, AchievementsReachTheirTargetOnceAndTheirRewardIsCollected) {
    Economy e;
    AchievementManager& m = e.player().achievementManager();
    EXPECT_TRUE(m.getAchievement(Value("Nobody")).isNil());
    TablePtr record = m.getAchievement(Value("UnpackPresents")).asTable();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->get("targetProgress"), Value(3));
    EXPECT_EQ(record->get("appsflyerID"), Value("unpack"));
    EXPECT_EQ(record->get("achieved"), Value(false));
    // Four steps against a target of 3: progress stops at 3 and does not run on to 4.
    for (int i = 0; i < 4; ++i) m.addProgress(Value("UnpackPresents"), Value());
    record = m.getAchievement(Value("UnpackPresents")).asTable();
    EXPECT_EQ(record->get("achieved"), Value(true));
    EXPECT_EQ(record->get("currentProgress"), Value(3));
    EXPECT_TRUE(m.hasNewAchievementToCollect);
    // The record carries its own function, which takes the record as its argument. The mark has to
    // reach both this table and the one a later getAchievement returns.
    e.rt.call(record->get("setRewardCollected"), {Value(record)});
    EXPECT_EQ(record->get("isRewardCollected"), Value(true));
    EXPECT_EQ(m.getAchievement(Value("UnpackPresents")).asTable()->get("isRewardCollected"), Value(true));

    // Level 2 does not match the levelID 1 that CompleteFirstLevel asks for, but WinLevels has
    // onLevelWon set to true and counts any win, so it stands at 2 after both calls.
    m.onLevelWon(LevelInfo{2, 1, 2, 0});
    EXPECT_EQ(m.getAchievement(Value("CompleteFirstLevel")).asTable()->get("achieved"), Value(false));
    m.onLevelWon(LevelInfo{2, 1, 1, 0});
    EXPECT_EQ(m.getAchievement(Value("CompleteFirstLevel")).asTable()->get("achieved"), Value(true));
    EXPECT_EQ(m.getAchievement(Value("WinLevels")).asTable()->get("currentProgress"), Value(2));
}

TEST(EconomyProfile, DailyChallengesDrawTheirTaskCountWhatTheyAskAndKeepTheirClocks) {
    Economy e;
    Player& p = e.player();
    EXPECT_EQ(e.call("getDailyChallengeDescription", {"easy"}), Value("SERVE"));
    EXPECT_EQ(e.call("getDailyChallengeValue", {"easy"}), Value(5));
    // A new challenge's rewards are not rolled yet.
    EXPECT_EQ(testing::shown(e.call("getDailyChallengeMap", {"easy"})), "{ coin1 = 0 }");
    p.dailyChallenges().count("customersServed", 3);
    p.dailyChallenges().count("levelsWon", 1);  // the easy challenge does not count wins
    EXPECT_EQ(e.call("getDailyChallengeProgress", {"easy"}), Value(3));
    // 3 and 9 make 12, but progress is held at the task's value of 5.
    p.dailyChallenges().count("customersServed", 9);
    EXPECT_EQ(e.call("getDailyChallengeProgress", {"easy"}), Value(5));

    // The rewards come back under keys made of the name and the position in the list, so coin in
    // first place becomes coin1 and xp in second place xp2.
    e.call("setDailyChallengeMap", {Value(L({T({{"Name", "coin"}, {"Value", 150}}), T({{"Name", "xp"}, {"Value", 70}})})), "easy"});
    EXPECT_EQ(testing::shown(e.call("getDailyChallengeMap", {"easy"})), "{ coin1 = 150, xp2 = 70 }");

    EXPECT_EQ(e.call("checkResetTime", {"easy"}), Value(false));
    // One day is 86400 seconds; before it has passed the easy challenge is not due for a reset.
    e.clock->advance(24 * 3600);
    EXPECT_EQ(e.call("checkResetTime", {"easy"}), Value(true));

    e.call("startResetTime", {"hard"});
    EXPECT_EQ(e.call("getRemainingResetTime", {"hard"}), Value(3 * 3600));
    const Value before = e.call("getDailyChallengeDescription", {"hard"});
    // Changing the challenge draws a different task but must not restart the clock, so the full
    // three hours still remain below.
    e.call("changeDailyChallenge", {"hard"});
    EXPECT_NE(e.call("getDailyChallengeDescription", {"hard"}), before);  // another task when there is one
    EXPECT_EQ(e.call("getRemainingResetTime", {"hard"}), Value(3 * 3600));

    // While a wait runs nothing counts.
    e.call("setDailyWaitTime", {"easy", 60});
    // The change sets progress back to 0, so the next count shows clearly whether the wait holds
    // it off.
    e.call("changeDailyChallenge", {"easy"});
    p.dailyChallenges().count("customersServed", 2);
    EXPECT_EQ(e.call("getDailyChallengeProgress", {"easy"}), Value(0));
    // 61 seconds take the clock past the 60 second wait, and the same count of 2 now goes through.
    e.clock->advance(61);
    p.dailyChallenges().count("customersServed", 2);
    EXPECT_EQ(e.call("getDailyChallengeProgress", {"easy"}), Value(2));
    EXPECT_THROW(e.call("getDailyChallengeValue", {"extreme"}), core::Error);
}

TEST(EconomyProfile, TheLoginCalendarClaimsOneDayAPeriodAndStartsAWeekAfterTheSeventh) {
    Economy e;
    EXPECT_EQ(e.call("canBeClaimed"), Value(true));
    EXPECT_EQ(e.call("getTimeToNextReward"), Value(0));
    e.call("initNewTimeToNextReward", {-86400});
    EXPECT_EQ(e.call("canBeClaimed"), Value(true));  // at once: the offset took the day back
    // With no offset the next claim is a full period of 86400 seconds away; the clock is then
    // moved by just that much.
    e.call("initNewTimeToNextReward", {0});
    EXPECT_EQ(e.call("canBeClaimed"), Value(false));
    e.clock->advance(86400);
    EXPECT_EQ(e.call("canBeClaimed"), Value(true));
    // Each day raises the counter first and then adds the quantity, which lands in the slot of the
    // current day: day 7 puts 70 into index 6.
    for (int day = 1; day <= 7; ++day) {
        e.call("addRewardCounter", {1});
        e.call("addQuantity", {day * 10});
    }
    EXPECT_EQ(e.call("getIntQuantity", {6}), Value(70));
    e.call("addRewardCounter", {1});  // day 1 of the next week
    // The counter runs on to 8 and does not wrap, while the quantities of the finished week are
    // cleared.
    EXPECT_EQ(e.call("getRewardCounter"), Value(8));
    EXPECT_EQ(e.call("getIntQuantity", {0}), Value(0));
    EXPECT_EQ(e.call("getIntQuantity", {6}), Value(0));
}

class EconomySaveTest : public SaveFolderFixture {};

TEST_F(EconomySaveTest, ChallengesAndTheCalendarSurviveASaveAndABadOneIsRefused) {
    std::string before;
    {
        Economy e(dir);
        e.call("getDailyChallengeValue", {"easy"});
        e.player().dailyChallenges().count("customersServed", 4);
        e.call("addRewardCounter", {1});
        e.call("addQuantity", {120});
        e.call("initNewTimeToNextReward", {0});
        e.player().experienceManager().addExperience(40);
        ASSERT_EQ(e.call("saveToDisk"), Value(true));
        // The whole profile is kept as encoded text, so the comparison after loading also covers
        // fields that the single checks do not name.
        before = encodeSave(e.rt, "profile", e.player().save());
    }
    {
        // The first engine is gone by now, its block having ended, so the state can only come from
        // the folder. Equal text also means the loaded challenges were not drawn anew.
        Economy again(dir);
        EXPECT_EQ(encodeSave(again.rt, "profile", again.player().save()), before);
        EXPECT_EQ(again.call("getDailyChallengeProgress", {"easy"}), Value(4));
        EXPECT_EQ(again.call("getIntQuantity", {0}), Value(120));
        EXPECT_EQ(again.player().experienceManager().xp, 40);
    }
    // The engine lives only until the end of this statement; the saved table is held by its
    // pointer and can still be changed below.
    const TablePtr saved = Economy().player().save();
    saved->set("dailyChallenges", T({{"extreme", T({})}}));
    EXPECT_THROW(Economy().player().restore(saved), core::Error);
    // Takes the bad challenge entry out again, so the second refusal can only come from the
    // negative quantity in the calendar.
    saved->set("dailyChallenges", Value());
    saved->set("loginCalendar", T({{"week", L({-3})}}));
    EXPECT_THROW(Economy().player().restore(saved), core::Error);
}

}  // namespace
}  // namespace atelier::host
