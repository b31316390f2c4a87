#pragma once

#include <vector>

#include "game/meta/DailyBox.hpp"
#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The three standing daily challenges, easy, medium and hard, side by side: each with its task,
// its progress and the rewards rolled for it (one roll, two or four). A done challenge is
// collected and replaced at once; one not done can be swapped by a refresh, which the profile
// then holds back. Every collected challenge fills a bar of 20, and each twentieth gives a big
// present.
class DailyChallengeDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    static constexpr int maxDailyAmount = 20;
    static constexpr std::int64_t kStarCoins = 1000;

    void setup();
    void onShow() override;
    void onTick(double dt) override;
    void layout() override;

    void updateProgres(double step);
    void SetupDailyBox(DailyBox& box);
    void LoadDailyChallengeTask(DailyBox& box, const std::string& difficulty);
    void RandomizeDailyBox(DailyBox& box);
    void ShowRewardImage(DailyBox& box);
    void LayoutDailyBoxReward(DailyBox& box);
    void Refresh(DailyBox& box);
    void Collect(DailyBox& box);

    int dailyAmount = 0;
    double progresCounter = 0;
    std::vector<DailyBox*> boxes() const;

    static core::TablePtr description(core::Runtime& rt);
    static core::TablePtr boxBlueprint(core::Runtime& rt);
    static core::TablePtr rewardBlueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<DailyChallengeDialog>& b);

private:
    void addReward(DailyBox& box, const std::string& kind, std::int64_t amount, const std::string& image);
    void storeRewards(DailyBox& box);
    void drawBar();

    std::vector<core::ObjectRef> boxes_;
};

}  // namespace atelier::game
