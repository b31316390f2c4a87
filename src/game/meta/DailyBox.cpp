/*
 * Presents a box's rewards to scripts as two parallel lists, one of kinds and amounts and one of
 * nodes, and exposes its child nodes through getters.
 */
#include "game/meta/DailyBox.hpp"

namespace atelier::game {

core::Value DailyBox::table() const {
    core::TablePtr t = core::Table::make();
    for (const Reward& r : rewards) t->append(core::Table::of({{"Name", r.kind}, {"Value", static_cast<double>(r.amount)}}));
    return core::Value(t);
}

// Built in the same order as table(), so entry i in both lists belongs to one reward.
core::Value DailyBox::rewardNodes() const {
    core::TablePtr t = core::Table::make();
    for (const Reward& r : rewards) t->append(core::Value(r.node));
    return core::Value(t);
}

void DailyBox::bind(core::ClassBuilder<DailyBox>& b) {
    using T = DailyBox;
    b.field<&T::ID>("ID");
    b.field<&T::Name>("Name");
    b.getter<&T::labelNode>("Label");
    b.getter<&T::counterNode>("Counter");
    b.getter<&T::refreshButton>("RefreshButton");
    b.getter<&T::collectButton>("Button");
    b.getter<&T::table>("Table");
    b.getter<&T::rewardNodes>("RewardTable");
}

}  // namespace atelier::game
