/*
 * Finds a shop card's parts by child name, passes icon refreshes on to the shop dialog and ranks
 * the card's next level for recommendation. The node getters search anew on each call and keep no
 * pointer, and they return null when the part is absent, so callers must check. The price label
 * and buy button are sought under `bottomPart`, so they follow whichever node it refers to at that
 * moment.
 */
#include "game/shop/UpgradeCard.hpp"

#include <string>

#include "game/shop/ShopDialog.hpp"
#include "game/shop/shopNames.hpp"

namespace atelier::game {

namespace n = shopNames;

host::GameNode* UpgradeCard::descriptionNode() const { return getChild(n::description); }
host::GameNode* UpgradeCard::iconNode() const { return getChild(n::icon); }
host::GameNode* UpgradeCard::starsNode() const { return getChild(n::stars); }
// A name carrying the card's id, such as `customize_7` for id 7, is tried first, and the plain
// name is the fallback.
host::GameNode* UpgradeCard::customizationBtn() const {
    host::GameNode* renamed = getChild(core::Str("customize_" + std::to_string(upgradeId)));
    return renamed ? renamed : getChild(n::customize);
}
host::GameNode* UpgradeCard::priceLabel() const { return bottom() ? bottom()->getChild(n::price_label) : nullptr; }
host::GameNode* UpgradeCard::buyButton() const {
    host::GameNode* b = bottom();
    if (!b) return nullptr;
    host::GameNode* renamed = b->getChild(core::Str("buy_button_" + std::to_string(upgradeId)));
    return renamed ? renamed : b->getChild(n::buy_button);
}

// Does nothing while `shop` does not refer to a ShopDialog.
void UpgradeCard::updateIcon() {
    if (auto* dialog = shop.as<ShopDialog>()) dialog->updateCardIcon(*this);
}

// The list is read at `level + 1`, so a card at level 0 takes entry 1. A missing list or a
// non-numeric entry gives 999999, which ranks behind any smaller number.
double UpgradeCard::nextRecommendation() const {
    const core::TablePtr list = recommended.asTable();
    const core::Value v = list ? list->get(level + 1) : core::Value();
    return v.isNumber() ? v.asNumber() : 999999;
}

void UpgradeCard::bind(core::ClassBuilder<UpgradeCard>& b) {
    using T = UpgradeCard;
    b.field<&T::upgradeId>("upgradeId");
    b.field<&T::type>("type");
    b.field<&T::level>("level");
    b.field<&T::prices>("prices");
    b.field<&T::maxLevel>("maxLevel");
    b.field<&T::recommended>("recommended");
    b.field<&T::removeLevelPostfix>("removeLevelPostfix");
    b.field<&T::isProduct>("isProduct");
    b.field<&T::maxCustomization>("maxCustomization");
    b.field<&T::bought>("bought");
    b.field<&T::unlockDay>("unlockDay");
    b.field<&T::hasDiscount>("hasDiscount");
    b.field<&T::price>("price");
    b.field<&T::state>("state");
    b.getter<&T::descriptionNode>("description");
    b.getter<&T::iconNode>("icon");
    b.getter<&T::starsNode>("stars");
    b.getter<&T::customizationBtn>("customizationBtn");
    b.field<&T::bottomPart>("bottomPart");
    b.op(ops::updateIcon);
}

}  // namespace atelier::game
