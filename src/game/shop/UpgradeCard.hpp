#pragma once

#include "core/Bind.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

// One card of the chapter shop: an upgrade or product of the shop data with the player's level
// and variant of it, its price for the next level and its state. Built from the blueprint
// `upgradeCard` (or `lockedCard`, which carries only `unlockDay` and `state`); the shop owns the
// logic, the card the figures.
class UpgradeCard : public host::Sprite {
public:
    using Sprite::Sprite;

    int upgradeId = 0;
    int type = 1;
    int level = 0;
    core::Value prices;       // the record's own list
    int maxLevel = 1;
    core::Value recommended;  // the record's own list
    bool removeLevelPostfix = false;
    bool isProduct = false;
    int maxCustomization = 0;  // 0: no variants
    bool bought = false;
    int unlockDay = 0;
    bool hasDiscount = true;
    double price = 0;
    int state = 0;
    core::ObjectRef shop;
    core::ObjectRef bottomPart;

    // The card's nodes.
    host::GameNode* descriptionNode() const;
    host::GameNode* iconNode() const;
    host::GameNode* starsNode() const;
    host::GameNode* customizationBtn() const;
    host::GameNode* bottom() const { return bottomPart.as<host::GameNode>(); }
    host::GameNode* priceLabel() const;
    host::GameNode* buyButton() const;

    // The icon follows the level and variant (the shop's `updateCardIcon`).
    void updateIcon();
    // The recommendation rank of buying the next level; 999999 when none is given.
    double nextRecommendation() const;

    static void bind(core::ClassBuilder<UpgradeCard>& b);
};

namespace ops {
inline const core::Op<&UpgradeCard::updateIcon> updateIcon{"updateIcon"};
}  // namespace ops

}  // namespace atelier::game
