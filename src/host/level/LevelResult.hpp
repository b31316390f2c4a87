#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Table.hpp"

namespace atelier::host {

// What a finished level shows the player: the shift's score, the goals reached (stars, or
// diamonds on challenge and endless levels) and what was granted.
struct LevelResult {
    std::int64_t score = 0;
    bool won = false;
    bool diamonds = false;
    std::array<double, 5> goals{};
    int completionState = 0;  // goals reached by the cumulative score, 0 to 5
    int newlyReached = 0;     // of those, reached by this shift
    std::int64_t cumulativeScore = 0;
    std::int64_t highestScore = 0;
    bool firstFinish = false;
    core::TablePtr rewards;  // the reward entry granted, or null
    double customersServed = 0;
    double customersLost = 0;
    int wavesReached = 0;  // an endless level's: the wave in which its run ended
    // The level's challenge event, when it had one: its name, its steps and how it ended.
    bool hasEvent = false;
    std::string eventName;
    double eventStepsPassed = 0;
    double eventSteps = 0;
    bool eventPassed = false;

    // The record data and the level-done dialog read: score, won, stars or diamonds, rewards.
    core::TablePtr toTable() const;
};

}  // namespace atelier::host
