#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::host {

// The engine's result dialogs after a level ("levelDone", "normalLevelDone"): `showResult`
// puts the shift's score in `score_number_label` (or `scoreLabel`), tells the game's hooks the goals reached
// (`setupStars` or, on a challenge or endless level, `setupDiamonds`, with the count and the
// fraction of the way to the next goal) and what was granted (`rewards`, then `setupRewards`).
// A `score_window` placed off to the side slides in when the dialog shows.
// Continue closes the dialog when `closeOnContinue` is set (a story waits for it), else it
// leads back to the map; replay plays the level again.
class LevelDoneDialog : public MirtDialog {
public:
    LevelDoneDialog(core::Runtime& rt, core::ClassInfo* cls);

    bool closeOnContinue = false;
    double durationPerStar = 250;
    // {diamonds, coins, stars, smallPresents, bigPresents, boosters}, filled before `setupRewards`.
    core::Value rewards;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    // The level's result as `Level` records it (score, won, stars or diamonds, cumulativeScore,
    // goals, newlyReached, rewards).
    void showResult(const core::TablePtr& result);
    void continueClicked();
    void replayClicked();

    // How far the cumulative score has come from the last goal reached towards the next, 0 to 1.
    static double progressToNextGoal(int reached, double cumulativeScore, const core::TablePtr& goals);

    static void bind(core::ClassBuilder<LevelDoneDialog>& b);

private:
    void wire(const core::Str& buttonName, void (LevelDoneDialog::*action)());
};

}  // namespace atelier::host
