#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The endless-level dialog ("MapLevelStatsDialog") of the map's endless nodes: the endless
// level's diamonds, a slot machine of chapter locations, the countdown to the next spin and the
// level's leaderboard beside the panel. While a spin is due, Play is a Spin button: the spin
// chooses the chapter whose endless level is offered until the next one and stores it on the
// player. Otherwise Play opens that chapter's shop, whose own Play starts the level (straight
// into the level while the game has no shop).
class MapLevelStatsDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    core::Value levelInfo;
    core::Value levelStats;
    bool endless = false;
    bool challenge = false;
    core::Value eventIcon;
    bool spinning = false;
    bool spinnerFX = true;

    void init(const core::TablePtr& setup) override;
    void layout() override;
    void onTick(double dt) override;
    void onKeyDown(double key) override;
    void onMouseLeftDown(double x, double y);

    void open(const core::Value& level, const core::Value& stats, const core::Value& isEndless, const core::Value& isChallenge, const core::Value& icon,
              const core::Value& worldDialog);
    void setLayout();
    void updateEndlessUI();
    void clickPlay();
    void openStore();
    void startLevel(const core::Value& level);
    void hideDiamonds();
    void onSpinFinish(double chapter);

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<MapLevelStatsDialog>& b);

private:
    void fitScreen();
    void addEffect(const char* emitter, double x, double y, double scaleX, double scaleY, double speed);
};

}  // namespace atelier::game
