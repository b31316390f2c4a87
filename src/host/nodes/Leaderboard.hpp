#pragma once

#include <string>

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

// The list of a level's scores. `switchLeaderboardType(type, levelInfo, flag)` loads a board:
// "local" lists the best score of the level in every profile slot (named by its number), best
// first; "no_connection"
// lists nothing. A board is loading for `loadTime` ms after the switch (`isLoading`), then its
// rows stand as children built from the blueprint `leaderboardItemUI` (a plain node when there
// is none), `contentHeight` apart. `verticalScroll` is the slider that scrolls it.
class Leaderboard : public GameNode {
public:
    using GameNode::GameNode;

    double loadTime = 500;
    core::Value verticalScroll;

    void clearScores();
    void switchLeaderboardType(const core::Value& type, const core::Value& levelInfo, const core::Value& flag);
    bool isLoading() const { return loadingFor_ > 0; }
    const std::string& type() const { return type_; }
    // The rows of the board: {place, name, score} records, best first.
    const core::TablePtr& scores() const { return scores_; }
    void tick(double dt) override;

    static void bind(core::ClassBuilder<Leaderboard>& b);

private:
    void fill();

    std::string type_;
    core::Value levelInfo_;
    core::TablePtr scores_ = core::Table::make();
    double loadingFor_ = 0;
};

// A row of a leaderboard: its `place`, `name` and `score` labels show the row's record.
class LeaderboardItemUI : public GameNode {
public:
    using GameNode::GameNode;

    void setRow(const core::TablePtr& row);
    static void bind(core::ClassBuilder<LeaderboardItemUI>& b);
};

}  // namespace atelier::host
