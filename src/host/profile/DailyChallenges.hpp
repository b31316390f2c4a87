#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Runtime.hpp"

namespace atelier::host {

struct ProfileSettings;

// The player's three standing daily challenges, by difficulty ("easy", "medium", "hard"): the
// task (chosen from the data table `dailyChallengeTasks`), its target and progress, the rewards
// the challenge screen rolled for it, and its clocks: when it is due for replacement, the
// cool-down after a refresh and the wait after a collect, during which no progress counts.
class DailyChallenges {
public:
    using Clock = std::function<double()>;
    DailyChallenges(core::Runtime& rt, Clock now, const ProfileSettings* settings);

    std::string getDailyChallengeDescription(const std::string& difficulty);
    std::int64_t getDailyChallengeValue(const std::string& difficulty);
    std::int64_t getDailyChallengeProgress(const std::string& difficulty);
    // A new task for the difficulty: its target drawn, no progress, its rewards not rolled.
    void changeDailyChallenge(const std::string& difficulty);
    bool checkResetTime(const std::string& difficulty);
    // The stored rewards: kind followed by one character, to the amount (0: not rolled).
    core::TablePtr getDailyChallengeMap(const std::string& difficulty);
    // Stores a list of {Name = kind, Value = amount} entries.
    void setDailyChallengeMap(const core::Value& entries, const std::string& difficulty);
    void startResetTime(const std::string& difficulty);
    double getRemainingResetTime(const std::string& difficulty);
    void setDailyWaitTime(const std::string& difficulty, double seconds);
    void startUpgradeWaiting(const std::string& difficulty);
    // A shift ended: what it counted ("customersServed", "levelsWon", ...) goes towards every
    // standing challenge that counts it and is not waiting.
    void count(const std::string& what, std::int64_t amount);

    // The timer lengths of the profile store (null: the defaults).
    void setSettings(const ProfileSettings* settings) { settings_ = settings; }

    core::TablePtr save() const;
    void restore(const core::TablePtr& saved);

    static bool isDifficulty(const std::string& d) { return d == "easy" || d == "medium" || d == "hard"; }

private:
    struct Challenge {
        std::string description;
        std::string counts;
        std::int64_t target = 0;
        std::int64_t progress = 0;
        std::vector<std::pair<std::string, std::int64_t>> rewards;
        double dueAt = 0;         // replaced when the clock reaches it
        double cooldownUntil = 0;  // no refresh before
        double waitUntil = 0;      // no progress counted before
    };
    // The difficulty's challenge, given its first task when it has none.
    Challenge& challenge(const std::string& difficulty);
    static void check(const std::string& difficulty);

    core::Runtime& rt_;
    Clock now_;
    const ProfileSettings* settings_;
    std::map<std::string, Challenge> challenges_;
};

}  // namespace atelier::host
