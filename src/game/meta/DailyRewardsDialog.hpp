#pragma once

#include <vector>

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The seven-day login calendar. Set up when the profile says the next day may be claimed, it
// claims that day at once (rolled from the daily reward table, granted and saved), then shows
// the week: the days claimed with their amounts, today's under turning light rays. Its buttons
// only close it; the claim stays however it is closed.
class DailyRewardsDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void setup();
    void layout() override;
    void daysLayout(host::GameNode& tile);
    void unlockReward(host::GameNode& tile, bool isToday);
    void claimReward(int day, std::int64_t amount);

    int claimIndex = 0;
    std::vector<host::GameNode*> tiles() const;

    static core::TablePtr description(core::Runtime& rt);
    static core::TablePtr dayBlueprint(core::Runtime& rt);
    static core::TablePtr rewardBlueprint(core::Runtime& rt);
    static core::TablePtr rayBlueprint();
    static void bind(core::ClassBuilder<DailyRewardsDialog>& b);

private:
    std::vector<core::ObjectRef> tiles_;
};

}  // namespace atelier::game
