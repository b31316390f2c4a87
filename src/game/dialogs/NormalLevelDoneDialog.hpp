#pragma once

#include "host/scenes/LevelDoneDialog.hpp"

namespace atelier::game {

// The engine's `normalLevelDone` dialog as the game dresses it: the row of five stars (diamonds
// when the engine asks for them) with the progress towards the next goal, and the row of the
// rewards granted.
class NormalLevelDoneDialog : public host::LevelDoneDialog {
public:
    using host::LevelDoneDialog::LevelDoneDialog;

    void init(const core::TablePtr& setup) override;
    void setupStars(double count, double progress);
    void setupDiamonds(double count, double progress);
    void setupScoreNode(double count, const core::Str& blueprint, double progress);
    void setupRewards();

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<NormalLevelDoneDialog>& b);
};

}  // namespace atelier::game
