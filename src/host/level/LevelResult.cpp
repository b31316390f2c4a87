#include "host/level/LevelResult.hpp"

namespace atelier::host {

core::TablePtr LevelResult::toTable() const {
    core::TablePtr t = core::Table::make();
    t->set("score", core::Value(static_cast<double>(score)));
    t->set("won", core::Value(won));
    t->set(diamonds ? "diamonds" : "stars", core::Value(completionState));
    t->set("newlyReached", core::Value(newlyReached));
    t->set("cumulativeScore", core::Value(static_cast<double>(cumulativeScore)));
    t->set("highestScore", core::Value(static_cast<double>(highestScore)));
    t->set("firstFinish", core::Value(firstFinish));
    core::TablePtr g = core::Table::make();
    for (double goal : goals) g->append(core::Value(goal));
    t->set("goals", core::Value(g));
    if (rewards) t->set("rewards", core::Value(rewards));
    return t;
}

}  // namespace atelier::host
