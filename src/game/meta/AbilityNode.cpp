/*
 * Draws one ability row: its stars, its price and the button that buys the next level. setup fills
 * a fresh row from an ability's table and level; after a purchase the owner raises `level` and
 * calls update, which adds the star and shows the next price. At the top level showTrophy replaces
 * the button and clears the reference to it, so later calls find nothing to enable. The row takes
 * no payment itself: a click only calls the `buyAbility` function bound on it.
 */
#include "game/meta/AbilityNode.hpp"

#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::Value;

namespace {

constexpr double kStarStep = 90;
const char* const kEmptyStar = "images/gui/dialog_score/star_empty";
const char* const kFilledStar = "images/gui/dialog_score/score_star";
const char* const kOpenedPresent = "images/gui/common_components/present_big_opened";
const char* const kTrophy = "images/gui/dialog_abilities/trophy";

}  // namespace

void AbilityNode::init(const core::TablePtr& setupTable) {
    host::GameNode::init(setupTable);
    host::GameNode* button = getChild(n::upgrade_button);
    upgradeBtn_ = button ? button->ref() : core::ObjectRef();
    host::GameNode* label = getChild(n::price_label);
    priceLabel_ = label ? label->ref() : core::ObjectRef();
    const core::ObjectRef self = ref();
    // `buyAbility` is looked up at the click, so it may be bound after init; a row without one
    // does nothing.
    meta::onClick(button, [self] {
        if (auto* row = self.as<AbilityNode>()) core::callIfBound(row, n::buyAbility);
    });
}

host::GameNode* AbilityNode::buttonHeart() const { return upgradeBtn() ? upgradeBtn()->getChild(n::heart_button) : nullptr; }
host::GameNode* AbilityNode::starsNode() const { return getChild(n::stars); }

// List entries count from 1, entry k being the price of reaching level k: a row at level 2 asks
// for entry 3. Past the top level, or without a list, the price is 0.
double AbilityNode::priceOf(int nextLevel) const {
    const core::TablePtr list = prices.asTable();
    return nextLevel <= kTopLevel && list ? list->get(nextLevel).asNumber(0) : 0;
}

// Star k lies at 90 * (k - 1), so the third is at 180. A filled star is added at the place of the
// empty one, which stays.
void AbilityNode::addStar(int k, bool filled, bool grow) {
    host::GameNode* stars = starsNode();
    if (!stars) return;
    host::GameNode& star = stars->newChild(Table::of({{n::class_, n::Sprite},
                                                      {n::name, filled ? "star_filled" : "star_empty"},
                                                      {n::image, filled ? kFilledStar : kEmptyStar},
                                                      {n::x, kStarStep * (k - 1)}}));
    if (!grow) return;
    star.setScale(0);
    meta::burst(star, "particles/effectsUI", "scoreScreen2Star");
    animate(star, {meta::step({{n::scale, 1.2}, {n::duration, 200}}), meta::step({{n::scale, 1}, {n::duration, 200}})});
}

// The button is read before its reference is cleared, because the trophy takes its position. The
// references go at once, even while the button still shrinks, so that updateBuyButton no longer
// touches it.
void AbilityNode::showTrophy(bool grow) {
    host::GameNode* button = upgradeBtn();
    host::GameNode& trophy = newChild(Table::of({{n::class_, n::Sprite},
                                                 {n::name, n::trophy},
                                                 {n::image, kTrophy},
                                                 {n::x, button ? button->x() : 0},
                                                 {n::y, button ? button->y() : 0}}));
    upgradeBtn_ = core::ObjectRef();
    priceLabel_ = core::ObjectRef();
    if (!grow) {
        if (button) button->removeFromParent();
        return;
    }
    trophy.setScale(0);
    meta::burst(trophy, "particles/effectsUI", "trophyUnlock");
    const core::ObjectRef buttonRef = button ? button->ref() : core::ObjectRef();
    const core::ObjectRef trophyRef = trophy.ref();
    const auto grown = [buttonRef, trophyRef] {
        if (auto* b = buttonRef.as<host::GameNode>()) b->removeFromParent();
        if (auto* t = trophyRef.as<host::GameNode>()) animate(*t, {meta::step({{n::scale, 1}, {n::duration, 200}})});
    };
    if (button) {
        animate(*button, {meta::step({{n::scale, 0}, {n::duration, 200}})});
        // The 200 ms match the button's shrinking, so it is removed once that is done and the
        // trophy grows in after it.
        meta::after(trophy, 200, grown);
    } else {
        grown();
    }
}

// Call once on a new row, because stars are added and never replaced. The empty stars go in first,
// then one filled star per level reached.
void AbilityNode::setup(const core::TablePtr& ability, int levelNow) {
    id = ability ? ability->get(n::id).asStr() : core::Str();
    setName(core::Str("ability_" + id.str()));
    level = levelNow;
    prices = ability ? ability->get(n::prices) : Value();
    price = priceOf(level + 1);
    meta::setTextId(getChild(n::header), "ABILITIES_DIALOG_" + id.str() + "_HEADER");
    meta::setTextId(getChild(n::descriptions), "ABILITIES_DIALOG_" + id.str() + "_DESC");
    for (int k = 1; k <= kTopLevel; ++k) addStar(k, false, false);
    for (int k = 1; k <= level; ++k) addStar(k, true, false);
    if (level >= kTopLevel) {
        meta::setImage(getChild(n::present), kOpenedPresent);
        showTrophy(false);
        return;
    }
    meta::setText(priceLabel(), meta::shown(price));
}

// Draws a single star, so it needs one call per level gained, with `level` already raised: from 2
// to 3 it adds the third star and shows the fourth price.
void AbilityNode::update() {
    addStar(level, true, true);
    price = priceOf(level + 1);
    if (level < kTopLevel) {
        meta::setText(priceLabel(), meta::shown(price));
        return;
    }
    if (host::GameNode* present = getChild(n::present)) {
        meta::burst(*present, "particles/effectsUI", "trophyUnlock");
        const core::ObjectRef presentRef = present->ref();
        // The picture is swapped while the present is at scale 0, so the change is not seen.
        animate(*present, {meta::step({{n::scale, 0}, {n::duration, 200}}),
                           meta::step({{n::call, core::makeFunction(n::call, [presentRef](const core::Values&) -> core::Values {
                                      if (auto* p = presentRef.as<host::GameNode>()) {
                                          meta::setImage(p, kOpenedPresent);
                                          animate(*p, {meta::step({{n::scale, 1}, {n::duration, 200}})});
                                      }
                                      return {};
                                  })}})});
    }
    // A row at the top offers nothing more: its button stays disabled until it goes.
    if (host::GameNode* button = upgradeBtn()) button->setEnabled(false);
    // Comes last, since it clears the button reference that the line above still needs.
    showTrophy(true);
}

void AbilityNode::updateBuyButton(bool canBuy) {
    host::GameNode* button = upgradeBtn();
    if (!button || level >= kTopLevel) return;
    meta::setFrame(button->getChild(n::buy_sprite), canBuy ? 0 : 1);
    button->setEnabled(canBuy);
    meta::setText(priceLabel(), meta::shown(price));
}

namespace {

core::Values setupFromArgs(AbilityNode& row, const core::Values& a) {
    // A level that is not a number counts as 0.
    row.setup(core::arg(a, 0).asTable(), static_cast<int>(core::arg(a, 1).asInt(0)));
    return {};
}

}  // namespace

void AbilityNode::bind(core::ClassBuilder<AbilityNode>& b) {
    using T = AbilityNode;
    b.rawMethod<&setupFromArgs>("setup");
    b.method<&T::update>("update");
    b.method<&T::updateBuyButton>("updateBuyButton");
    b.field<&T::id>("id");
    b.field<&T::level>("level");
    b.field<&T::prices>("prices");
    b.field<&T::price>("price");
    b.getter<&T::upgradeBtn>("upgradeBtn");
    b.getter<&T::priceLabel>("priceLabel");
    b.getter<&T::starsNode>("stars");
}

}  // namespace atelier::game
