/*
 * Turns a finished level's result into the table that data reads, leaving out keys that don't
 * apply.
 */
#include "host/level/LevelResult.hpp"

namespace atelier::host {

core::TablePtr LevelResult::toTable() const {
    core::TablePtr t = core::Table::make();
    t->set("score", score);
    t->set("won", won);
    // The same count goes under one key or the other, so readers can tell the kind of goal by
    // which is present.
    t->set(diamonds ? "diamonds" : "stars", completionState);
    t->set("newlyReached", newlyReached);
    t->set("cumulativeScore", cumulativeScore);
    t->set("highestScore", highestScore);
    t->set("firstFinish", firstFinish);
    core::TablePtr g = core::Table::make();
    for (double goal : goals) g->append(goal);
    t->set("goals", g);
    if (rewards) t->set("rewards", rewards);
    // Absent, not zero, when no wave was reached.
    if (wavesReached > 0) t->set("wavesReached", wavesReached);
    if (hasEvent) {
        t->set("event", core::Table::of({{"name", eventName}, {"passed", eventPassed}, {"stepsPassed", eventStepsPassed}, {"steps", eventSteps}}));
    }
    return t;
}

}  // namespace atelier::host
