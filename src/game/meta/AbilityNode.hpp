#pragma once

#include "core/Bind.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {

// One row of the abilities screen: an ability of the ability table with its level stars, the
// big present waiting at level 5, the price of the next level in skill points and the buy
// button, whose click runs the `buyAbility` the screen installs on the row. At level 5 the
// present is opened and a trophy stands in the button's place.
class AbilityNode : public host::GameNode {
public:
    using GameNode::GameNode;

    static constexpr int kTopLevel = 5;

    void init(const core::TablePtr& setup) override;
    void setup(const core::TablePtr& ability, int level);
    // After a purchase: the new star grows in, the price moves on; at level 5 the present
    // opens and the trophy takes the button's place.
    void update();
    void updateBuyButton(bool canBuy);

    core::Str id;
    int level = 0;
    core::Value prices;
    double price = 0;
    host::GameNode* upgradeBtn() const { return upgradeBtn_.as<host::GameNode>(); }
    host::GameNode* priceLabel() const { return priceLabel_.as<host::GameNode>(); }
    host::GameNode* buttonHeart() const;
    host::GameNode* starsNode() const;

    static void bind(core::ClassBuilder<AbilityNode>& b);

private:
    double priceOf(int nextLevel) const;
    void addStar(int k, bool filled, bool grow);
    void showTrophy(bool grow);

    core::ObjectRef upgradeBtn_;
    core::ObjectRef priceLabel_;
};

}  // namespace atelier::game
