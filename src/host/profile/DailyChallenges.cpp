/*
 * Keeps one challenge per difficulty, created on first use: the getters and setters go through
 * challenge(), which checks the name and calls changeDailyChallenge when there is none yet. The
 * clocks are absolute times compared with `now_()`, each set as now plus a length in seconds.
 * Nothing here replaces a due challenge by itself; a caller asks checkResetTime and then calls
 * changeDailyChallenge. count is the one way progress rises, and it sees only challenges already
 * created or restored.
 */
#include "host/profile/DailyChallenges.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/profileNames.hpp"
#include "host/profile/saveFields.hpp"

namespace atelier::host {

namespace n = profileNames;
using core::Table;
using core::TablePtr;
using core::Value;

// The runtime and the settings are held without ownership, so both must outlive this object.
DailyChallenges::DailyChallenges(core::Runtime& rt, Clock now, const ProfileSettings* settings)
    : rt_(rt), now_(std::move(now)), settings_(settings) {}

void DailyChallenges::check(const std::string& difficulty) {
    if (!isDifficulty(difficulty)) throw core::Error("no daily challenge of difficulty '" + difficulty + "'");
}

DailyChallenges::Challenge& DailyChallenges::challenge(const std::string& difficulty) {
    check(difficulty);
    auto it = challenges_.find(difficulty);
    if (it != challenges_.end()) return it->second;
    changeDailyChallenge(difficulty);
    // changeDailyChallenge inserts the entry before it can return early, so at() finds it even
    // when the data has no tasks. The reference holds until restore clears the map.
    return challenges_.at(difficulty);
}

void DailyChallenges::changeDailyChallenge(const std::string& difficulty) {
    check(difficulty);
    const TablePtr tasks = rt_.global(n::dailyChallengeTasks).asTable();
    const TablePtr list = tasks ? tasks->get(core::Str(difficulty)).asTable() : nullptr;
    Challenge& c = challenges_[difficulty];
    // A copy, because the next line wipes the challenge, while its clocks and old description are
    // still needed below.
    const Challenge before = c;
    c = Challenge{};
    // A waiting or cooling challenge keeps its clocks when it is replaced.
    c.cooldownUntil = before.cooldownUntil;
    c.waitUntil = before.waitUntil;
    const ProfileSettings defaults;
    // The due time starts afresh with each replacement, unlike the two clocks carried over above.
    c.dueAt = now_() + (settings_ ? settings_ : &defaults)->dailyChallengePeriodSeconds;
    // Not rolled yet: the screen rolls rewards for an amount of 0.
    c.rewards = {{"coin1", 0}};
    const std::int64_t count = list ? static_cast<std::int64_t>(list->length()) : 0;
    if (count == 0) return;
    const auto descriptionOf = [&list](std::int64_t k) {
        const TablePtr t = list->get(k).asTable();
        return t && t->get(n::description).isString() ? t->get(n::description).asString() : std::string();
    };
    // Another task than the one replaced, when there is another.
    std::int64_t pick = rt_.random().between(1, count);
    // Steps to the following task and wraps round: of 3 tasks, a repeated pick of 2 becomes 3, and
    // 3 becomes 3 % 3 + 1 = 1. Tasks are compared by description.
    if (count > 1 && descriptionOf(pick) == before.description) pick = pick % count + 1;
    const TablePtr task = list->get(pick).asTable();
    if (!task) throw core::Error("dailyChallengeTasks." + difficulty + "[" + std::to_string(pick) + "] should be a table");
    c.description = task->get(n::description).isString() ? task->get(n::description).asString() : std::string();
    c.counts = task->get(n::counts).isString() ? task->get(n::counts).asString() : std::string();
    const TablePtr range = task->get(n::value).asTable();
    const std::int64_t lo = range ? range->get(n::min).asInt(1) : 1;
    // Without a range both ends are 1; with only `min`, both ends are `min`, which fixes the
    // target.
    const std::int64_t hi = range ? range->get(n::max).asInt(lo) : lo;
    // The ends are put in order before drawing, so min 5 and max 3 draw from 3 to 5. A drawn
    // target below 1 is raised to 1.
    c.target = std::max<std::int64_t>(1, rt_.random().between(std::min(lo, hi), std::max(lo, hi)));
}

// This getter and the ones below can change state: the first question about a difficulty draws its
// task and starts its due time.
std::string DailyChallenges::getDailyChallengeDescription(const std::string& difficulty) { return challenge(difficulty).description; }
std::int64_t DailyChallenges::getDailyChallengeValue(const std::string& difficulty) { return challenge(difficulty).target; }
std::int64_t DailyChallenges::getDailyChallengeProgress(const std::string& difficulty) { return challenge(difficulty).progress; }

// Only reports that the challenge is due. It looks at `dueAt`, not at the cool-down that
// startResetTime sets.
bool DailyChallenges::checkResetTime(const std::string& difficulty) { return now_() >= challenge(difficulty).dueAt; }

TablePtr DailyChallenges::getDailyChallengeMap(const std::string& difficulty) {
    TablePtr map = Table::make();
    for (const auto& [key, amount] : challenge(difficulty).rewards) map->set(key, static_cast<double>(amount));
    return map;
}

void DailyChallenges::setDailyChallengeMap(const Value& entries, const std::string& difficulty) {
    Challenge& c = challenge(difficulty);
    const TablePtr list = entries.asTable();
    if (!list) throw core::Error("setDailyChallengeMap needs a list of rewards, got " + entries.describe());
    c.rewards.clear();
    int position = 0;
    for (const Value& e : list->array()) {
        const TablePtr entry = e.asTable();
        const Value kind = entry ? entry->get(n::NameKey) : Value();
        const Value amount = entry ? entry->get(n::ValueKey) : Value();
        if (!kind.isString() || !amount.isNumber()) throw core::Error("a daily challenge reward should be {Name, Value}, got " + e.describe());
        // The kind and one character: the reward's place, so two entries never share a key.
        c.rewards.emplace_back(kind.asString() + std::to_string(++position % 10), amount.asInt());
    }
}

// Starts the cool-down that getRemainingResetTime counts down. The due time is left alone.
void DailyChallenges::startResetTime(const std::string& difficulty) {
    const ProfileSettings defaults;
    challenge(difficulty).cooldownUntil = now_() + (settings_ ? settings_ : &defaults)->dailyRefreshCooldownSeconds;
}

double DailyChallenges::getRemainingResetTime(const std::string& difficulty) { return std::max(0.0, challenge(difficulty).cooldownUntil - now_()); }

void DailyChallenges::setDailyWaitTime(const std::string& difficulty, double seconds) {
    // Zero or negative seconds clear the wait instead of storing a time in the past.
    challenge(difficulty).waitUntil = seconds > 0 ? now_() + seconds : 0;
}

void DailyChallenges::startUpgradeWaiting(const std::string& difficulty) {
    const ProfileSettings defaults;
    setDailyWaitTime(difficulty, (settings_ ? settings_ : &defaults)->dailyCollectWaitSeconds);
}

void DailyChallenges::count(const std::string& what, std::int64_t amount) {
    // Amounts of zero or less are ignored, so counting cannot lower progress.
    if (amount <= 0) return;
    const double now = now_();
    for (auto& [difficulty, c] : challenges_) {
        // The wait ends at the very moment `waitUntil` is reached, and what happens during it is
        // lost, not added later.
        if (c.counts != what || now < c.waitUntil) continue;
        // Progress stops at the target: 4 of 5 with an amount of 3 gives 5.
        c.progress = std::min(c.target, c.progress + amount);
    }
}

TablePtr DailyChallenges::save() const {
    TablePtr out = Table::make();
    for (const auto& [difficulty, c] : challenges_) {
        TablePtr rewards = Table::make();
        // Rewards are saved as a list of key and amount pairs, which keeps their order.
        for (const auto& [key, amount] : c.rewards) rewards->append(Table::of({{n::key, key}, {n::amount, static_cast<double>(amount)}}));
        out->set(core::Str(difficulty), Table::of({{n::description, c.description},
                                        {n::counts, c.counts},
                                        {n::target, static_cast<double>(c.target)},
                                        {n::progress, static_cast<double>(c.progress)},
                                        {n::rewards, rewards},
                                        {n::dueAt, c.dueAt},
                                        {n::cooldownUntil, c.cooldownUntil},
                                        {n::waitUntil, c.waitUntil}}));
    }
    return out;
}

void DailyChallenges::restore(const TablePtr& saved) {
    challenges_.clear();
    // With nothing saved the map stays empty, and each difficulty draws a task when next asked
    // for.
    if (!saved) return;
    saved->forEach([&](const Value& difficulty, const Value& record) {
        const TablePtr r = record.asTable();
        if (!difficulty.isString() || !isDifficulty(difficulty.asString()) || !r) throw core::Error("bad daily challenge " + difficulty.describe());
        // Filled apart and moved in at the end, so a record that throws leaves no half-read
        // challenge in the map.
        Challenge c;
        c.description = readText(r, "description", "");
        c.counts = readText(r, "counts", "");
        c.target = readWhole(r, "target", 1);
        c.progress = readWhole(r, "progress", 0);
        if (c.target < 1 || c.progress < 0) throw core::Error("the daily challenge " + difficulty.asString() + " has a bad target or progress");
        // Stored progress above the target is cut to it, as count does.
        c.progress = std::min(c.progress, c.target);
        c.dueAt = readNumber(r, "dueAt", 0);
        c.cooldownUntil = readNumber(r, "cooldownUntil", 0);
        c.waitUntil = readNumber(r, "waitUntil", 0);
        if (const TablePtr rewards = readTable(r, "rewards")) {
            for (const Value& e : rewards->array()) {
                const TablePtr entry = e.asTable();
                if (!entry) throw core::Error("a stored daily challenge reward should be a table, got " + e.describe());
                c.rewards.emplace_back(readText(entry, "key", ""), readWhole(entry, "amount", 0));
            }
        }
        challenges_[difficulty.asString()] = std::move(c);
    });
}

}  // namespace atelier::host
