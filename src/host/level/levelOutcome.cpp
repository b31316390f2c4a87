/*
 * Settles a finished shift in one pass from the statistics to the player's profile. The level's
 * record is updated first, then the result's totals are read back from it, and stars, first-finish
 * rewards, profile counts and the next level's unlocking follow. Won shifts work on the player's
 * own record, lost ones on a scratch copy, so the same code fills the result in both cases.
 */
#include "host/level/levelOutcome.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "host/GameInfo.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/Player.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;

namespace {

// The player's operations go by name: a game class or data may replace them.
void grant(core::Runtime& rt, core::Object* player, const core::TablePtr& reward) {
    // Pairs each reward key with the player operation that pays it out; a new countable reward
    // needs only a new pair here.
    static const std::pair<const core::Name*, const core::Name*> kCounts[] = {
        {&n::coins, &n::addCoins}, {&n::diamonds, &n::addDiamonds}, {&n::smallPresents, &n::addSmallPresent}, {&n::bigPresents, &n::addBigPresent}};
    for (const auto& [key, op] : kCounts) {
        const Value amount = reward->get(*key);
        // Missing, non-numeric, zero and negative amounts are skipped, so they neither reach the
        // player nor appear in the log.
        if (amount.isNumber() && amount.asNumber() > 0) {
            core::askIfBound(player, *op, {amount});
            levelLog(rt, "reward", key->view(), core::numberToString(amount.asNumber()));
        }
    }
    if (const core::TablePtr boosters = reward->get(n::boosters).asTable()) {
        for (const auto& [type, amount] : boosters->entries()) {
            // The player offers a read and a write for boosters but no add here, so the sum is
            // made in place: holding 2 with a reward of 3 writes 5. A missing count is taken as 0.
            const double had = core::askIfBound(player, n::getBoostAmount, {type}).asNumber(0);
            core::askIfBound(player, n::setBoostAmount, {type, had + amount.asNumber(0)});
            levelLog(rt, "reward", "booster " + rt.toText(type), core::numberToString(amount.asNumber(0)));
        }
    }
}

// What the shift counts towards the player's daily challenges and achievements.
void countForTheProfile(Player& player, const LevelInfo& key, const LevelResult& r) {
    DailyChallenges& daily = player.dailyChallenges();
    daily.count("shiftsPlayed", 1);
    daily.count("customersServed", static_cast<std::int64_t>(r.customersServed));
    daily.count("score", r.score);
    // Shifts, customers and score count for lost shifts too; what follows counts for won ones
    // only.
    if (!r.won) return;
    daily.count("levelsWon", 1);
    daily.count("starsEarned", r.newlyReached);
    player.achievementManager().onLevelWon(key);
}

// A won main level that was the furthest unlocked opens the next one: the next level of its
// chapter, else the first of the next chapter the catalogue holds.
void unlockNext(core::Runtime& rt, Player& player, const LevelInfo& won) {
    const auto* catalogue = rt.global(n::gameInfo).as<GameInfo>();
    // Replaying an earlier level stops here, as does a bonus level, so the unlocked level moves
    // only when the player wins at the frontier.
    if (!catalogue || won.bonusID != 0 || LevelInfo::from(Value(player.unlockedLevel())).mainLevel() != won) return;
    LevelInfo next{won.seasonID, won.chapterID, won.levelID + 1, 0};
    // After winning level 5 of chapter 2, level 6 of chapter 2 is tried first, then level 1 of
    // chapter 3. The season never changes, so when neither is in the catalogue nothing is
    // unlocked.
    if (!catalogue->isValidLevel(next)) next = LevelInfo{won.seasonID, won.chapterID + 1, 1, 0};
    if (!catalogue->isValidLevel(next)) return;
    player.setUnlockedLevel(next);
    levelLog(rt, "unlock", std::to_string(next.chapterID) + "." + std::to_string(next.levelID));
}

}  // namespace

void recordLevelOutcome(Level& level, LevelResult& r) {
    core::Runtime& rt = level.runtime();
    auto* player = rt.global(n::player).as<Player>();
    const LevelInfo key = level.levelInfo();
    const LevelStats* found = player ? player->findLevelStats(key) : nullptr;
    // A copy of the stored record, or a blank one, that a lost shift can write to without touching
    // the player's data.
    LevelStats scratch = found ? *found : LevelStats{};
    // Must be read before the play is added below, as it decides whether this win is the first
    // finish.
    const int finishedBefore = scratch.numbersOfTimesFinished;
    // Only a won shift finishes the level: its score joins the cumulative score.
    LevelStats* stats = (player && r.won) ? &player->levelStats(key) : &scratch;
    if (r.won) {
        std::array<std::int64_t, 5> goals{};
        for (std::size_t i = 0; i < goals.size(); ++i) goals[i] = static_cast<std::int64_t>(r.goals[i]);
        r.newlyReached = stats->addFinishedPlay(r.score, goals);
        if (r.hasEvent && r.eventPassed) stats->hasCompletedChallenge = true;
    }
    // Keeps the best count: with 3 recorded and 1 caught now, it stays 3.
    stats->miceFound = std::max(stats->miceFound, static_cast<int>(level.get(n::miceFound).asInt(0)));
    r.cumulativeScore = stats->cumulativeScore;
    // Includes this shift's score even when lost, so a losing 1200 over a recorded best of 900
    // gives 1200 in the result while the record keeps 900.
    r.highestScore = std::max(stats->highestScore, r.score);
    r.completionState = stats->completionState;
    r.firstFinish = r.won && finishedBefore == 0;

    // Stars are added only when the result does not have its diamonds set.
    if (player && r.newlyReached > 0 && !r.diamonds) player->addStars(r.newlyReached);
    if (r.firstFinish && level.levelSpec()) {
        if (const core::TablePtr rewards = level.levelSpec()->get(n::rewards).asTable()) {
            // The reward list is read from index 1, and an empty entry leaves the result's rewards
            // untouched.
            if (const core::TablePtr entry = rewards->get(1).asTable(); entry && !entry->empty()) {
                r.rewards = entry;
                grant(rt, player, entry);
            }
        }
    }
    if (player) countForTheProfile(*player, key, r);
    if (player && r.won) {
        unlockNext(rt, *player, key);
        // Saving comes last so that the record, stars, rewards, counts and unlocking above are all
        // in what is written.
        player->saveToDisk();
    }
}

}  // namespace atelier::host
