#pragma once

#include <vector>

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The list of achievements, a panel each (an entry the achievement manager does not know has none): achieved ones waiting for their reward first, then
// the collected ones, then those not achieved, each band in the order of the achievement list.
// Collecting an achieved one's reward gives a small present; the panel keeps its place.
class AchievementsDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    static constexpr double kPanelHeight = 330;

    void init(const core::TablePtr& setup) override;
    void onShow() override;

    void addAchievementPanels(host::GameNode& scrollPanel);
    void updateAchievementPanelBackground(host::GameNode& panel, const core::TablePtr& record);
    void updateAchievementIcon(host::GameNode& panel, const core::TablePtr& record);
    void updateCollectButton(host::GameNode& panel, const core::TablePtr& record);
    void onCollectButtonClicked(host::GameNode& panel, const core::TablePtr& record);
    void showPresentCollectedAnimation();

    std::vector<host::GameNode*> scrollItems() const;

    static core::TablePtr description(core::Runtime& rt);
    // `achievement_panel`, and the engine's pop-up `achievement_unlock`.
    static core::TablePtr panelBlueprint(core::Runtime& rt);
    static core::TablePtr unlockBlueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<AchievementsDialog>& b);

private:
    void setUpPlatformButton();

    std::vector<core::ObjectRef> scrollItems_;
};

}  // namespace atelier::game
