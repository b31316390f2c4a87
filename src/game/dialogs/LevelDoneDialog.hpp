#pragma once

#include "host/scenes/LevelDoneDialog.hpp"

namespace atelier::game {

// The engine's `levelDone` dialog as the game dresses it: the regular, challenge or endless look
// of the level just played (the endless look with the countdown to the next endless reset and
// the leaderboard, without the celebration, header and money bar).
class LevelDoneDialog : public host::LevelDoneDialog {
public:
    using host::LevelDoneDialog::LevelDoneDialog;

    double offsetY = -555;

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;
    void layout() override;

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<LevelDoneDialog>& b);

private:
    bool endless_ = false;
};

}  // namespace atelier::game
