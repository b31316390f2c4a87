/*
 * Converts one level's results to and from a table and adds finished plays to them. toTable and
 * from must use the same field names, since a field missing from the table reads as its default.
 */
#include "host/profile/LevelStats.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "host/profile/saveFields.hpp"

namespace atelier::host {

using core::Table;
using core::Value;

core::TablePtr LevelStats::toTable() const {
    return Table::of({
        {"completionState", completionState},
        {"cumulativeScore", cumulativeScore},
        {"highestScore", highestScore},
        {"miceFound", miceFound},
        {"hasCompletedChallenge", hasCompletedChallenge},
        {"numbersOfTimesFinished", numbersOfTimesFinished},
        {"seenStarAnimation", seenStarAnimation},
    });
}

LevelStats LevelStats::from(const core::TablePtr& t) {
    LevelStats s;
    // Stars outside 0 to 5 are clamped rather than refused.
    s.completionState = std::clamp(readInt(t, "completionState", 0), 0, 5);
    s.cumulativeScore = readWhole(t, "cumulativeScore", 0);
    s.highestScore = readWhole(t, "highestScore", 0);
    s.miceFound = readInt(t, "miceFound", 0);
    s.hasCompletedChallenge = readBool(t, "hasCompletedChallenge", false);
    s.numbersOfTimesFinished = readInt(t, "numbersOfTimesFinished", 0);
    s.seenStarAnimation = readBool(t, "seenStarAnimation", false);
    return s;
}

int LevelStats::addFinishedPlay(std::int64_t score, const std::array<std::int64_t, 5>& goals) {
    // A negative score adds nothing, so the cumulative score cannot fall.
    cumulativeScore += std::max<std::int64_t>(score, 0);
    highestScore = std::max(highestScore, score);
    ++numbersOfTimesFinished;
    // Counts the goals reached: with goals 100, 200, 300, 400, 500 and a cumulative score of 250,
    // that is 2.
    const int reached = static_cast<int>(std::count_if(goals.begin(), goals.end(), [&](std::int64_t g) { return cumulativeScore >= g; }));
    const int before = completionState;
    completionState = std::max(completionState, reached);
    return completionState - before;
}

}  // namespace atelier::host
