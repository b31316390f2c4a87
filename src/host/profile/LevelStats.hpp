#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "core/Table.hpp"
#include "host/LevelInfo.hpp"

namespace atelier::host {

// What the player achieved in one level.
struct LevelStats {
    int completionState = 0;  // stars (diamonds on challenge and endless levels), 0 to 5
    std::int64_t cumulativeScore = 0;
    std::int64_t highestScore = 0;
    int miceFound = 0;
    bool hasCompletedChallenge = false;
    int numbersOfTimesFinished = 0;
    bool seenStarAnimation = false;

    core::TablePtr toTable() const;
    // Raises an error naming the bad field.
    static LevelStats from(const core::TablePtr& t);

    // Adds one finished play: the score joins the cumulative score, the best score may rise,
    // and the stars follow the cumulative score through the five ascending goals, never
    // falling below those earned before. Gives the number of stars newly earned.
    int addFinishedPlay(std::int64_t score, const std::array<std::int64_t, 5>& goals);
};

}  // namespace atelier::host
