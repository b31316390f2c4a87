/*
 * Builds the booster purchase dialog and runs its sales. setupBooster copies type, stock, limit
 * and price from a booster into the dialog's fields and has to come before a sale, since
 * buyBooster looks the booster up again by the stored type. The buttons and the sale itself change
 * the count through updateBuyCount, which clamps it and then redraws the number, the total, the
 * buy button and the plus and minus buttons from those same fields.
 */
#include "game/meta/BuyBoosterDialog.hpp"

#include <algorithm>

#include "game/boosts/Boost.hpp"
#include "game/boosts/BoostRegistry.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/nodes/Label.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

TablePtr stepButton(const char* name, double y) {
    return meta::setup("Button", name, {{n::image, "images/gui/common_components/btn_prevnext"}, {"frameCount", 2}, {n::y, y}, {n::width, 120}, {n::height, 100}});
}

}  // namespace

// The child names are a contract with the methods below, which look nodes up by name, so a rename
// has to be made in both places. The booster sprite, its label and the description start without
// content, which setupBooster supplies.
TablePtr BuyBoosterDialog::description(core::Runtime& rt) {
    return meta::dialogSetup(n::BuyBoosterDialog, 1200, 1150, {"modal", "autoCenter"},
          Table::list({meta::setup("Sprite", "panel", {{n::image, "images/gui/common_components/pu_bg_blueb2"}}),
                       meta::setup("Sprite", "topbar", {{n::image, "images/gui/dialog_score/topbar2"}, {n::y, -520}}),
                       meta::lightRays("beamParent", {{n::y, -220}}),
                       meta::setup("Sprite", "title_shadow", {{n::y, -520}}),
                       MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::name, "title"}, {n::textId, "LEVEL_DIALOG_BOOSTERS"}, {n::y, -520}}),
                       meta::setup("GameNode", "booster_group",
                            {{n::y, -220},
                             {n::children,
                              Table::list({meta::setup("ParticleEffect", "lightDust", {{n::library, "particles/effectsGeneric"}, {n::emitter, "lightDust"}, {n::loop, true}}),
                                           meta::setup("Sprite", "booster_plate",
                                                {{n::image, "images/gui/level_boosters/boost_bg_green"},
                                                 {n::children, Table::list({meta::setup("Sprite", "booster_sprite")})}}),
                                           stepButton("button_plus", -120),
                                           meta::setup("Sprite", "count_field",
                                                {{n::image, "images/gui/dialog_score/value_field"}, {n::x, 300},
                                                 {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_number_large"),
                                                                                                        {{n::class_, n::Label}, {n::name, "booster_buy_count"}})})}}),
                                           stepButton("button_minus", 120),
                                           MiniGameElement::withPreset(rt, core::Str("txt_title_small"), {{n::class_, n::Label}, {n::name, "booster_label"}, {n::y, 230}})})}}),
                       Table::of({{n::class_, n::Label}, {n::name, "description"}, {n::y, 160}, {n::maxWidth, 1000}, {"wordWrap", true}}),
                       meta::setup("Button", "buy_button",
                            {{n::y, 420}, {n::width, 420}, {n::height, 140},
                             {n::children, Table::list({meta::setup("Sprite", "buy_button_image", {{n::image, "images/gui/common_components/btn_rect_green"}, {"frameCount", 2}}),
                                                        meta::setup("Sprite", "buy_button_icon", {{n::image, "images/gui/common_components/diamond_greenb"}, {n::x, -120}}),
                                                        MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "buy_button_text"}, {n::x, 40}}),
                                                        meta::setup("ParticleEffect", "buy_button_sheen", {{n::library, "particles/effectsUI"}, {n::emitter, "buttonSheen"}, {n::loop, true}})})}}),
                       meta::closeButton("button_close", 560, -520)}));
}

void BuyBoosterDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    const core::ObjectRef self = ref();
    // Handlers keep an object reference instead of a bare pointer and act only when it still
    // yields this dialog, so a click that arrives after the dialog is gone does nothing.
    const auto with = [self](auto action) {
        return [self, action] {
            if (auto* d = self.as<BuyBoosterDialog>()) action(*d);
        };
    };
    meta::onClick(getChild(n::button_close), with([](BuyBoosterDialog& d) { d.close(); }));
    meta::onClick(getChild(n::button_minus), with([](BuyBoosterDialog& d) { d.updateBuyCount(-1); }));
    meta::onClick(getChild(n::button_plus), with([](BuyBoosterDialog& d) { d.updateBuyCount(1); }));
    meta::onClick(getChild(n::buy_button), with([](BuyBoosterDialog& d) { d.buyBooster(); }));
    meta::setText(getChild(n::buy_button_text), "0");
}

void BuyBoosterDialog::onShow() { meta::popIn(*this); }

// Fields are filled before updateBuyCount runs, because it computes the limit, the total and the
// button states from them. On a new dialog buyCount is 0, so the step of 1 selects one booster: at
// a price of 5 the button then shows 5.
void BuyBoosterDialog::setupBooster(Boost& boost) {
    boosterType = boost.boostType;
    meta::setImage(getChild(n::booster_sprite), boost.iconPath.str());
    meta::setTextId(getChild(n::booster_label), boost.getNameTextID());
    meta::setTextId(getChild(n::description), boost.getDescriptionTextID());
    // A booster whose limit is zero or less gets 99 here, so the count has a usable upper end.
    maxAmount = boost.maxAmount > 0 ? boost.maxAmount : 99;
    boosterCount = boost.getAmount();
    pricePerBooster = boost.price;
    updateBuyCount(1);
}

void BuyBoosterDialog::updateBuyCount(int delta) {
    // The upper bound is kept at 1 or more because std::clamp is undefined when the high end lies
    // below the low end, and maxAmount can be set from scripts. With a maximum of 99, a plus at 99
    // stays at 99 and a minus at 1 stays at 1.
    buyCount = std::clamp<std::int64_t>(buyCount + delta, 1, std::max<std::int64_t>(maxAmount, 1));
    meta::setText(getChild(n::booster_buy_count), std::to_string(buyCount));
    const host::Player* p = meta::player(runtime());
    // A total of zero counts as not affordable, and so does a missing player, so the button is
    // disabled in both cases. Having exactly the price is enough.
    updateBuyButton(cost() > 0 && p && cost() <= static_cast<double>(p->diamonds));
    meta::setText(getChild(n::buy_button_text), meta::shown(cost()));
    updateMinusPlusButtons();
}

void BuyBoosterDialog::updateBuyButton(bool affordable) {
    if (host::GameNode* button = getChild(n::buy_button)) button->setEnabled(affordable);
    if (host::GameNode* sheen = getChild(n::buy_button_sheen)) sheen->setVisible(affordable);
    meta::setFrame(getChild(n::buy_button_image), affordable ? 0 : 1);
    meta::setImage(getChild(n::buy_button_icon), affordable ? "images/gui/common_components/diamond_greenb" : "images/gui/common_components/diamond_red");
    if (auto* text = dynamic_cast<host::Label*>(getChild(n::buy_button_text))) {
        text->setLayerColor(0, Value(affordable ? 16777215 : 16609648));
        text->setLayerColor(1, Value(affordable ? 25088 : 6554425));
    }
}

void BuyBoosterDialog::updateMinusPlusButtons() {
    bool minus = true;
    bool plus = true;
    // The limit counts owned boosters as well as chosen ones: with a maximum of 10 and 7 owned,
    // plus goes off once 3 are chosen.
    if (buyCount + boosterCount >= maxAmount) {
        plus = false;
    } else if (buyCount <= 1) {
        minus = false;
    }
    for (const auto& [name, on] : {std::pair{&n::button_minus, minus}, std::pair{&n::button_plus, plus}}) {
        host::GameNode* button = getChild(*name);
        if (!button) continue;
        button->setEnabled(on);
        meta::setFrame(button, on ? 0 : 1);
    }
}

void BuyBoosterDialog::buyBooster() {
    core::Runtime& rt = runtime();
    host::Player* p = meta::player(rt);
    const double price = cost();
    // The balance is checked again because scripts can call this method directly, without passing
    // the button's enabled state.
    if (!p || static_cast<double>(p->diamonds) < price) return;
    // Looked up before payment, so a type the registry doesn't know costs no diamonds.
    Boost* boost = rt.service<BoostRegistry>().find(Value(boosterType));
    if (!boost) return;
    // Copied because updateBuyCount below resets buyCount, while the callback at the end still
    // needs the number sold.
    const std::int64_t bought = buyCount;
    p->removeDiamonds(static_cast<std::int64_t>(price));
    boost->addAmount(bought);
    meta::save(rt);
    meta::note(rt, "booster", "bought " + std::to_string(bought) + " " + boosterType.str() + " for " + meta::shown(price) + " diamonds");
    // Stock first, then the count, since updateBuyCount uses boosterCount for the plus button.
    // Subtracting what was bought gives 0, which the clamp lifts to 1: after buying 3, the count
    // goes 3 - 3 = 0 and then 1.
    boosterCount += bought;
    updateBuyCount(static_cast<int>(-bought));
    if (host::GameNode* picture = getChild(n::booster_sprite)) {
        meta::burst(*picture, "particles/effectsUI", "scoreScreen2Star", 200, {{"speedMultiplier", 2}, {"eScale", 1}});
        meta::sound(*picture, "sound/gameplay/hero/clean_sparkle");
    }
    if (host::GameNode* button = getChild(n::buy_button)) meta::sound(*button, "sound/UI/diamonds_added", 100);
    // The opener's callback runs last, after saving and redrawing, and receives the dialog and the
    // number bought.
    const Value callback = rawget(n::onBuyCallback);
    if (callback.isFunction()) rt.call(callback, {Value(this), Value(static_cast<double>(bought))});
}

namespace {

core::Values setupFromArgs(BuyBoosterDialog& d, const core::Values& a) {
    auto* boost = dynamic_cast<Boost*>(core::arg(a, 0).asObject());
    if (!boost) throw core::Error("setupBooster needs a booster, got " + core::arg(a, 0).describe());
    d.setupBooster(*boost);
    return {};
}

}  // namespace

// setupBooster goes through a raw method because its argument has to be cast to Boost first. The
// fields are exposed directly, so a script that writes buyCount or maxAmount has to call
// updateBuyCount to see the change drawn.
void BuyBoosterDialog::bind(core::ClassBuilder<BuyBoosterDialog>& b) {
    using T = BuyBoosterDialog;
    b.rawMethod<&setupFromArgs>("setupBooster");
    b.method<&T::buyBooster>("buyBooster");
    b.method<&T::updateBuyButton>("updateBuyButton");
    b.method<&T::updateBuyCount>("updateBuyCount");
    b.method<&T::updateMinusPlusButtons>("updateMinusPlusButtons");
    b.field<&T::boosterType>("boosterType");
    b.field<&T::pricePerBooster>("pricePerBooster");
    b.field<&T::maxAmount>("maxAmount");
    b.field<&T::boosterCount>("boosterCount");
    b.field<&T::buyCount>("buyCount");
}

}  // namespace atelier::game
