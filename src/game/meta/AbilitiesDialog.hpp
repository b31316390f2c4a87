#pragma once

#include <vector>

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

class AbilityNode;

// The heroine's abilities: one row per entry of the ability table, each bought a level at a
// time with skill points; the fifth level of an ability gives a big present. A purchase is
// saved at once and then counted out heart by heart, during which further purchases wait.
class AbilitiesDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    static constexpr double kCountStepMs = 300;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void onUpgradeBought(AbilityNode& row);

    bool animating = false;
    host::GameNode* heartSprite() const { return heartSprite_.as<host::GameNode>(); }
    host::GameNode* skillPointsLabel() const;
    std::vector<AbilityNode*> rows() const;

    static core::TablePtr description(core::Runtime& rt);
    // The row blueprint `ability_node`.
    static core::TablePtr rowBlueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<AbilitiesDialog>& b);

private:
    void buildRows();
    void countHeart(AbilityNode& row, int i, double price, double before);

    core::ObjectRef heartSprite_;
    std::vector<core::ObjectRef> rows_;
};

}  // namespace atelier::game
