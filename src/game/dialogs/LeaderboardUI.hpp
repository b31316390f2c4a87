#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::game {

// A level's leaderboard in a framed, scrollable panel (beside the endless-level dialog and in
// the `levelDone` dialog): the engine's `Leaderboard` shows the "local" board when the player is
// connected to Facebook, else the "no_connection" board, and a turning star shows while it loads.
class LeaderboardUI : public host::Sprite {
public:
    using Sprite::Sprite;

    core::Value leaderboard;
    core::Value loadIndicator;
    core::Value levelInfo;

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;
    void SetLevelInfo(const core::Value& level);
    void onFacebookResult(bool ok);

    // The panel's setup, named as its host dialog names it, and the row blueprint
    // `leaderboardItemUI` in `blueprints`.
    static core::TablePtr panel(const char* name);
    static void registerBlueprints(core::Runtime& rt);
    // Binds a panel's slider as the vertical scroll of its board, as the host dialogs do.
    static void bindSlider(host::GameNode& panel);
    static void bind(core::ClassBuilder<LeaderboardUI>& b);

private:
    void showBoard(const char* type, bool flag);
};

}  // namespace atelier::game
