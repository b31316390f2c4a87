/*
 * Checks how player profiles live through saving, loading, damage to their files, slot changes and
 * resets, and how balances, level statistics and the endless spin clock behave. Each test builds a
 * Session, which opens an engine on the fixture's folder or, given no folder, keeps the profiles
 * in memory. Building a second Session on the same folder stands for the next start of the game,
 * so it has to come after the saveToDisk whose result it reads. Changes are made partly through
 * method calls as data makes them and partly on the C++ Player, and both reach the same active
 * profile.
 */
#include <gtest/gtest.h>

#include <functional>

#include <memory>

#include "host/Engine.hpp"
#include "host/Log.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/settings/Settings.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/profile/UpgradeManager.hpp"
#include "host/settings/saveCodec.hpp"
#include "saveFolderFixture.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {

using core::Table;
using core::Value;
using core::Values;

// An engine over the fixture's save folder, on a clock the test moves.
struct Session {
    Engine engine;
    // Shared, so that the test can still move the clock after handing it to the profiles. The
    // initializer has run by the time the constructor's body uses it.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

    // Passing nullopt opens profiles that have no folder behind them.
    explicit Session(const std::optional<std::filesystem::path>& dir) {
        // The clock goes in before the saves are opened, so that loading a profile already runs on
        // the test's time.
        engine.runtime().service<Profiles>().setClock(clock);
        engine.openSaves(dir);
    }
    core::Runtime& rt() { return engine.runtime(); }
    // Looked up again at each call, because changing or resetting a slot can put another profile
    // in this place.
    Player& player() { return engine.runtime().service<Profiles>().active(); }
    Value global(const char* name) { return rt().global(name); }
    // A method call the way data makes it: player:name(args).
    Value call(const char* name, const Values& args = {}) { return core::first(global("player").asObject()->call(name, args)); }
    Value brim(const char* fn, const Values& args = {}) { return core::first(rt().call(rt().path(std::string("Brim.") + fn), args)); }
    // Encodes the active profile as text without writing a file, so two whole profiles can be
    // compared as strings.
    std::string saved() { return encodeSave(rt(), "profile", player().save()); }
};

// The season is fixed at 2, which matches the {2, chapter, level, bonus} ids that the tests hand
// directly to Player.
core::TablePtr level(int chapter, int levelId, int bonus = 0) {
    return Table::of({{"seasonID", 2}, {"chapterID", chapter}, {"levelID", levelId}, {"bonusID", bonus}});
}

class ProfileTest : public SaveFolderFixture {
protected:
    // A profile touching every part of the save.
    static void fill(Session& s) {
        Player& p = s.player();
        s.call("addCoins", {1250});
        s.call("addDiamonds", {40});
        // Leaves 40 - 15 = 25 diamonds, the number the round trip looks for.
        s.call("removeDiamonds", {15});
        s.call("addSkillPoints", {3});
        s.call("addSmallPresent", {2});
        s.call("setBoostAmount", {"TimeStop", 4});
        s.call("setChapterLevelScene", {level(1, 7), 1});
        // Starts a full day's wait. No test that uses this profile moves its clock, so the whole
        // day is still left after loading.
        s.call("resetEndlessSpinTime");
        p.seenIntroduction = true;
        p.showHints = false;
        p.currentEndlessChapter = Value(3);
        p.difficultyFrac = 0.25;
        p.setUnlockedLevel({2, 1, 8, 0});
        p.setUpgradeSelection("dress_1", "_b");
        // A score of 900 passes the last goal of 500, so one play brings the completion state to
        // 5.
        p.levelStats({2, 1, 7, 0}).addFinishedPlay(900, {100, 200, 300, 400, 500});
        p.levelStats({2, 1, 7, 1}).hasCompletedChallenge = true;
        p.tutorialManager().addSeenTutorial(Value("storeTutorial"));
        // The setters count from 1: what is set here at (1, 2) is read back with
        // getUpgradeLevel(0, 1).
        p.upgradeManager().setUpgradeLevel(1, 2, 3);
        p.upgradeManager().setUpgradeType(1, 2, 2);
        p.experienceManager().xp = 77;
        p.achievementManager().progress("UnpackPresents").currentProgress = 2;
    }
};

TEST_F(ProfileTest, RoundTripKeepsEveryPart) {
    std::string before;
    {
        Session s(dir);
        fill(s);
        EXPECT_EQ(s.call("saveToDisk"), Value(true));
        // Taken right after the save with no change between, so it describes what is on disk.
        before = s.saved();
    }
    Session again(dir);
    // Comparing the whole text shows any saved field that changes on the way. The checks below it
    // pin single values, since a field missing from both texts would still compare equal.
    EXPECT_EQ(again.saved(), before);
    Player& p = again.player();
    EXPECT_EQ(p.coins, 1250);
    EXPECT_EQ(p.diamonds, 25);
    EXPECT_EQ(again.call("getBoostAmount", {"TimeStop"}), Value(4));
    EXPECT_EQ(p.currentEndlessChapter, Value(3));
    EXPECT_EQ(p.currentLevel()->get("levelID"), Value(7));
    const core::TablePtr stats = again.call("getLevelStats", {level(1, 7)}).asTable();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->get("completionState"), Value(5));
    EXPECT_EQ(stats->get("highestScore"), Value(900));
    EXPECT_TRUE(p.tutorialManager().hasSeenTutorial(Value("storeTutorial")));
    EXPECT_EQ(p.upgradeManager().getUpgradeLevel(0, 1), 3);
    EXPECT_EQ(again.call("getUpgradeSelection", {"dress_1"}), Value("_b"));
    // Each session starts its own clock and neither is advanced, so 24 hours, or 86400 seconds,
    // remain.
    EXPECT_DOUBLE_EQ(p.timeToEndlessReset(), 24 * 3600);
}

TEST_F(ProfileTest, CorruptSaveIsReportedKeptAsideAndThePreviousUsed) {
    // Different ways to be unreadable: plain text, a call in place of a value, a wrong type, a
    // text cut short and a list entry of the wrong shape. They must end in the same recovery.
    const std::string bad[] = {
        "not a save at all",
        "profile = { coins = os.exit(1) }",  // a call: never evaluated
        "profile = { coins = \"many\" }",
        "profile = { coins = 5, ",
        "profile = { levelStats = { 7 } }",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // Without an empty folder the corrupt-1 file of the case before would still be there, and
        // this one would be kept under the next number.
        std::filesystem::remove_all(dir);
        {
            Session s(dir);
            s.call("addCoins", {10});
            s.call("saveToDisk");
            // The second save holds 10 + 5 = 15 coins, so a balance of 10 after loading can only
            // have come from the backup.
            s.call("addCoins", {5});
            s.call("saveToDisk");  // the save of 10 coins is now the backup
        }
        writeFile("profile1.tbl", text);
        Session s(dir);
        const auto corrupt = s.engine.runtime().service<Log>().ofKind("save.corrupt");
        // Stops the test here if nothing was logged, because the next line reads the first entry.
        ASSERT_EQ(corrupt.size(), 1u);
        EXPECT_EQ(corrupt[0].name, (dir / "profile1.tbl").string());
        // The bad text is kept unchanged, so it can still be looked into after the game has gone
        // on with the backup.
        EXPECT_EQ(readFile("profile1.tbl.corrupt-1"), text);
        EXPECT_EQ(s.player().coins, 10);
        EXPECT_EQ(s.engine.runtime().service<Log>().ofKind("save.fromBackup").size(), 1u);
        // A later save writes the main file again and must leave the kept copy alone.
        s.call("saveToDisk");
        EXPECT_EQ(readFile("profile1.tbl.corrupt-1"), text);
    }
}

// A save that reads but fails its check (nothing of a profile in it, a negative balance, a level
// that cannot exist, no version) is as bad as an unreadable one: kept aside, the backup used,
// and the backup is never replaced by it.
TEST_F(ProfileTest, ASaveThatFailsItsCheckIsCorruptAndNeverBecomesTheBackup) {
    // Each function gets the pointer by reference, so the "empty" case can swap in another table
    // instead of only changing fields.
    const std::vector<std::pair<const char*, std::function<void(core::TablePtr&)>>> cases = {
        {"empty", [](core::TablePtr& t) { t = Table::make(); }},
        {"negative coins", [](core::TablePtr& t) { t->set("coins", -5); }},
        {"impossible level", [](core::TablePtr& t) { t->set("unlockedLevel", level(99, -1)); }},
        {"no version", [](core::TablePtr& t) { t->set("version", Value()); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dir);
        std::string bad;
        {
            Session s(dir);
            s.call("addCoins", {1250});
            s.call("saveToDisk");
            s.call("saveToDisk");  // the save of 1250 coins is now the backup too
            // Starting from a real save means that only the spoiled part can be the reason for
            // refusing it.
            core::TablePtr t = s.player().save();
            spoil(t);
            // Written by the same codec as a true save, so the text parses and it is the check of
            // its contents that has to refuse it.
            bad = encodeSave(s.rt(), "profile", t);
        }
        writeFile("profile1.tbl", bad);
        Session s(dir);
        EXPECT_EQ(s.engine.runtime().service<Log>().ofKind("save.corrupt").size(), 1u);
        EXPECT_EQ(readFile("profile1.tbl.corrupt-1"), bad);
        EXPECT_EQ(s.player().coins, 1250);
        s.call("saveToDisk");
        // Saving normally turns the main file into the backup. Had the refused file been taken for
        // that, the negative case would have lost the line with 1250 coins here.
        EXPECT_NE(readFile("profile1.tbl.bak").find("coins = 1250"), std::string::npos);
    }
}

TEST_F(ProfileTest, CorruptSaveWithoutBackupGivesANewProfile) {
    writeFile("profile1.tbl", "profile = {{{");
    // The first number is already taken, so the new bad file must become corrupt-2 and not
    // overwrite the older one.
    writeFile("profile1.tbl.corrupt-1", "an older bad save");
    Session s(dir);
    EXPECT_EQ(s.player().coins, 0);
    EXPECT_EQ(s.engine.runtime().service<Log>().ofKind("save.corrupt").size(), 1u);
    EXPECT_EQ(readFile("profile1.tbl.corrupt-1"), "an older bad save");
    EXPECT_EQ(readFile("profile1.tbl.corrupt-2"), "profile = {{{");
    // The bad file was moved away, not copied, and no new profile is written in its place until
    // something saves.
    EXPECT_FALSE(exists("profile1.tbl"));
}

TEST_F(ProfileTest, CrashBetweenWritingAndRenamingKeepsThePreviousSave) {
    {
        Session s(dir);
        s.call("addCoins", {10});
        s.call("saveToDisk");
    }
    // The next save got as far as its temporary file.
    writeFile("profile1.tbl.tmp", "profile = { coins = 99 }");
    // The main file still holds 10 coins. The 99 in the temporary file must not be read as a save,
    // even though its text is well formed.
    Session s(dir);
    EXPECT_EQ(s.player().coins, 10);
    // An interrupted save has a log kind of its own, since the profile itself suffered no damage.
    EXPECT_EQ(s.engine.runtime().service<Log>().ofKind("save.unfinished").size(), 1u);
    EXPECT_EQ(s.engine.runtime().service<Log>().ofKind("save.corrupt").size(), 0u);
    s.call("addCoins", {1});
    s.call("saveToDisk");
    Session later(dir);
    // The next save goes through in spite of the leftover file: 10 + 1 = 11 coins, and the
    // temporary name is free again.
    EXPECT_EQ(later.player().coins, 11);
    EXPECT_FALSE(exists("profile1.tbl.tmp"));
}

TEST_F(ProfileTest, FiveSlotsSwitchResetAndRemember) {
    {
        Session s(dir);
        int changed = 0;
        s.engine.runtime().service<Profiles>().addPlayerChangedListener([&] { ++changed; });
        s.call("addCoins", {10});
        s.call("changePlayer", {3});
        // One change of slot gives one notification.
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(s.global("player").asObject()->get("id"), Value(3));
        EXPECT_EQ(s.player().coins, 0);
        s.player().setUnlockedLevel({2, 2, 4, 0});
        s.call("saveToDisk");

        const core::TablePtr slots = s.brim("players").asTable();
        // The list has entries for used slots only. Slots 1 and 3 are in use, so entry 2 describes
        // slot 3, with the chapter 2 and level 4 unlocked above.
        ASSERT_EQ(slots->length(), 2u);
        EXPECT_EQ(slots->get(2).asTable()->get("chapter"), Value(2));
        EXPECT_EQ(slots->get(2).asTable()->get("level"), Value(4));

        // A slot must be a whole number from 1 to 5: 0 and 6 lie just outside, 2.5 is no whole
        // number and "x" is no number at all.
        for (const Value& bad : {Value(0), Value(6), Value(2.5), Value("x")}) {
            EXPECT_THROW(s.call("changePlayer", {bad}), core::Error);
            EXPECT_THROW(s.brim("resetPlayer", {bad}), core::Error);
        }
    }
    Session s(dir);
    // The slot that was active last is opened again, not slot 1.
    EXPECT_EQ(s.player().id, 3);
    EXPECT_EQ(s.engine.runtime().service<Profiles>().slot(1)->coins, 10);  // saved when the player left it
    s.brim("resetPlayer", {1});
    EXPECT_EQ(s.engine.runtime().service<Profiles>().slot(1)->coins, 0);
    Player& before = s.player();
    before.id = 1;  // data may scribble on the id; the profile still belongs to its slot
    before.addCoins(7);
    EXPECT_TRUE(before.saveToDisk());
    // Had the save followed the changed id, slot 1 would now hold the 7 coins.
    EXPECT_EQ(s.engine.runtime().service<Profiles>().slot(1)->coins, 0);
    s.brim("resetPlayer", {3});  // the active slot: `player` is the fresh profile at once
    // The reset swaps the object behind the global, so `before` must not be used after this point.
    EXPECT_EQ(s.global("player").asObject(), s.engine.runtime().service<Profiles>().slot(3));
    // Chapter 2 was unlocked in this slot, so chapter 1 shows that the progress is gone along with
    // the coins.
    EXPECT_EQ(s.player().unlockedLevel()->get("chapterID"), Value(1));
    Session after(dir);
    EXPECT_EQ(after.engine.runtime().service<Profiles>().slot(1)->coins, 0);
}

TEST_F(ProfileTest, LevelStatsAndWhatCanBePlayed) {
    Session s(std::nullopt);
    Player& p = s.player();
    // Data gets nil for a level without statistics, while levelStats in C++ creates the entry it
    // is asked for.
    EXPECT_TRUE(s.call("getLevelStats", {level(1, 1)}).isNil());

    LevelStats& st = p.levelStats({2, 1, 3, 0});
    const std::array<std::int64_t, 5> goals = {100, 200, 300, 400, 500};
    // The result is the number of goals newly reached by the sum of all scores. A sum of 150
    // passes the goal of 100, so the answer is 1.
    EXPECT_EQ(st.addFinishedPlay(150, goals), 1);
    EXPECT_EQ(st.addFinishedPlay(150, goals), 2);  // the cumulative score reaches the third goal
    // The sum is now 350, still short of the fourth goal at 400, so nothing is added and the state
    // stays at 3.
    EXPECT_EQ(st.addFinishedPlay(50, goals), 0);
    EXPECT_EQ(st.completionState, 3);
    EXPECT_EQ(st.cumulativeScore, 350);
    EXPECT_EQ(st.highestScore, 150);
    EXPECT_EQ(st.numbersOfTimesFinished, 3);
    s.call("setChapterLevelScene", {level(1, 3), 1});
    // The shift's statistics are those of the level chosen just above, including plays finished
    // before it was chosen.
    EXPECT_EQ(p.shiftStats()->get("numbersOfTimesFinished"), Value(3));

    // With level 5 of chapter 1 unlocked, levels up to 5 can be played, but not level 6 or chapter
    // 2. The bonus levels of 3 and 4 are open, while the one of 5 has to wait.
    p.setUnlockedLevel({2, 1, 5, 0});
    const struct {
        int chapter, level, bonus;
        bool playable;
    } cases[] = {
        {1, 5, 0, true}, {1, 6, 0, false}, {2, 1, 0, false}, {1, 4, 1, true}, {1, 5, 1, false}, {1, 3, 1, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.call("canPlayLevel", {level(c.chapter, c.level, c.bonus)}), Value(c.playable)) << c.chapter << "/" << c.level << "/" << c.bonus;
    }
    // Finishing level 5 once is what opens its bonus level, which was refused in the table above.
    p.levelStats({2, 1, 5, 0}).numbersOfTimesFinished = 1;
    EXPECT_EQ(s.call("canPlayLevel", {level(1, 5, 1)}), Value(true));
    EXPECT_THROW(s.call("getLevelStats", {"chapter one"}), core::Error);

    // Bonus 1 of level 10 counts as an endless level, so the reset drops its entry, while the
    // ordinary level 3 keeps its own.
    p.levelStats({2, 1, 10, 1}).completionState = 4;
    s.call("resetEndlessLevels");
    EXPECT_TRUE(s.call("getLevelStats", {level(1, 10, 1)}).isNil());
    EXPECT_FALSE(s.call("getLevelStats", {level(1, 3)}).isNil());
}

TEST_F(ProfileTest, BalancesNeverGoBelowZero) {
    Session s(std::nullopt);
    s.call("addCoins", {30});
    s.call("removeCoins", {50});
    // Taking 50 from 30 stops at 0 instead of giving -20, and the call records an assertion rather
    // than throwing.
    EXPECT_EQ(s.player().coins, 0);
    ASSERT_EQ(s.rt().assertions().size(), 1u);
    EXPECT_NE(s.rt().assertions()[0].find("not enough coins"), std::string::npos);
}

TEST_F(ProfileTest, EndlessSpinClockFollowsTheInjectedClock) {
    Session s(std::nullopt);
    // A profile that has never spun does not have to wait.
    EXPECT_EQ(s.call("endlessSpinReady"), Value(true));
    s.call("resetEndlessSpinTime");
    EXPECT_EQ(s.call("endlessSpinReady"), Value(false));
    s.clock->advance(86000);
    // The wait is 86400 seconds, so 86000 of them leave 400.
    EXPECT_EQ(s.call("timeToEndlessReset"), Value(400));
    // Takes off more than the 400 that are left. The remaining time stops at 0 and does not become
    // -100.
    s.call("reduceEndlessSpinTime", {500});
    EXPECT_EQ(s.call("endlessSpinReady"), Value(true));
    EXPECT_EQ(s.call("timeToEndlessReset"), Value(0));
}

TEST_F(ProfileTest, InMemoryProfilesTouchNoFolder) {
    Session s(std::nullopt);
    // Saving without a folder still answers true, so data needs no special case for it. That
    // nothing was written shows only in the log and on the disk.
    EXPECT_EQ(s.call("saveToDisk"), Value(true));
    EXPECT_EQ(s.engine.runtime().service<Log>().ofKind("save.written").size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
}  // namespace atelier::host
