/*
 * Sells one diamond at a time for coins. init takes the price from the game data, onShow writes it
 * on the button and connects the clicks, and buy makes the exchange. The test for enough coins
 * sits in affordable(), which onShow and buy both use, so display and sale follow one rule. After
 * a sale the profile is saved, the balances are redrawn and the opener's callback runs.
 */
#include "game/meta/BuyDiamondsWithCoinsDialog.hpp"

#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

// The buy button is described in its buyable look, with the same icon and text colours that
// setLook(true) would set, which is why onShow has to act only when the coins fall short. The
// balance names must match those updateCount looks up.
TablePtr BuyDiamondsWithCoinsDialog::description(core::Runtime& rt) {
    return meta::dialogSetup(n::BuyDiamondsWithCoinsDialog, 1100, 1100, {"doDarkenBackground", "closeOnClickOutside", "modal"},
          Table::list({meta::setup("Sprite", "panel", {{n::image, "images/gui/common_components/pu_bg_blueb"}}),
                       meta::lightRays("beamParent", {{n::y, -150}}),
                       meta::setup("ParticleEffect", "lightDust", {{n::library, "particles/effectsGeneric"}, {n::emitter, "lightDust"}, {n::loop, true}, {n::y, -150}}),
                       meta::setup("Sprite", "diamond", {{n::image, "images/gui/dialog_diamonds_received/diamond_large"}, {n::y, -150}}),
                       meta::setup("Sprite", "title_shadow", {{n::y, -480}}),
                       MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::name, "HEADER"}, {n::textId, "BUY_DIAMONDS_TITLE"}, {n::y, -480}}),
                       meta::setup("Sprite", "sparkles", {{n::x, -200}, {n::y, -250}}),
                       meta::setup("Sprite", "sparkles", {{n::x, 220}, {n::y, -120}}),
                       meta::setup("Sprite", "sparkles", {{n::x, -150}, {n::y, -30}}),
                       meta::setup("Sprite", "description_text_box",
                            {{n::image, "images/gui/common_components/group_box_transp"}, {n::y, 190},
                             {n::children, Table::list({Table::of({{n::class_, n::Label}, {n::name, "description"}, {n::textId, "BUY_DIAMONDS_COINS"},
                                                                   {n::maxWidth, 900}, {"wordWrap", true}})})}}),
                       meta::setup("Button", "buy_button",
                            {{n::y, 430}, {n::width, 420}, {n::height, 140},
                             {n::children, Table::list({meta::setup("Sprite", "buy_button_image", {{n::image, "images/gui/common_components/btn_rect_green"}, {"frameCount", 2}}),
                                                        meta::setup("Sprite", "moneyIcon", {{n::image, "images/gui/common_components/coin_greenb"}, {n::x, -120}}),
                                                        MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "buy_button_text"}, {n::x, 40},
                                                                                                                  {"color0", 16777215}, {"color1", 25088}}),
                                                        meta::setup("ParticleEffect", "buttonSheenFX", {{n::library, "particles/effectsUI"}, {n::emitter, "buttonSheen"}, {n::loop, true}})})}}),
                       meta::closeButton("button_close", 500, -500),
                       meta::balanceWidget(rt, "diamondWidget", "diamondCount", "images/gui/common_components/diamond_greenb", -900, -150),
                       meta::balanceWidget(rt, "coinWidget", "coinCount", "images/gui/common_components/coin_greenb", -900, 0)}));
}

void BuyDiamondsWithCoinsDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    const Value price = runtime().global(n::diamondPrice);
    // A missing, non-numeric, zero or negative price falls back to 300, so the game data can't
    // make a diamond free.
    diamondPrice = price.isNumber() && price.asNumber() > 0 ? price.asNumber() : kDefaultPrice;
    updateCount();
}

void BuyDiamondsWithCoinsDialog::updateCount() {
    const host::Player* p = meta::player(runtime());
    meta::setText(getChild(n::diamondCount), meta::shown(p ? static_cast<double>(p->diamonds) : 0));
    meta::setText(getChild(n::coinCount), meta::shown(p ? static_cast<double>(p->coins) : 0));
}

bool BuyDiamondsWithCoinsDialog::affordable() const {
    const host::Player* p = meta::player(runtime());
    // Coins equal to the price are enough: at 300, a balance of 300 passes and 299 doesn't.
    // Without a player nothing is affordable.
    return p && static_cast<double>(p->coins) >= diamondPrice;
}

void BuyDiamondsWithCoinsDialog::setLook(bool canBuy) {
    if (host::GameNode* button = getChild(n::buy_button)) button->setEnabled(canBuy);
    if (host::GameNode* sheen = getChild(n::buttonSheenFX)) sheen->setVisible(canBuy);
    meta::setFrame(getChild(n::buy_button_image), canBuy ? 0 : 1);
    meta::setImage(getChild(n::moneyIcon), canBuy ? "images/gui/common_components/coin_greenb" : "images/gui/common_components/coin_red");
    if (auto* text = dynamic_cast<host::Label*>(getChild(n::buy_button_text))) {
        text->setLayerColor(0, Value(canBuy ? 16777215 : 16609648));
        text->setLayerColor(1, Value(canBuy ? 25088 : 6554425));
    }
}

void BuyDiamondsWithCoinsDialog::onShow() {
    // The price is written here and not in init, so a script that changes diamondPrice before the
    // dialog is shown gets its value on the button.
    meta::setText(getChild(n::buy_button_text), meta::shown(diamondPrice));
    if (!affordable()) setLook(false);
    meta::closes(getChild(n::button_close), *this);
    const core::ObjectRef self = ref();
    meta::onClick(getChild(n::buy_button), [self] {
        if (auto* d = self.as<BuyDiamondsWithCoinsDialog>()) d->buy();
    });
    meta::popIn(*this);
}

void BuyDiamondsWithCoinsDialog::buy() {
    core::Runtime& rt = runtime();
    host::Player* p = meta::player(rt);
    // affordable() is asked again at the moment of sale, since the balance may have changed after
    // the button was last drawn.
    if (!p || !affordable()) return;
    p->removeCoins(static_cast<std::int64_t>(diamondPrice));
    p->addDiamonds(1);
    meta::save(rt);
    // The look is checked right after payment. From 650 coins at 300 each, the first sale leaves
    // 350 and the button as it was, the second leaves 50 and turns it off.
    if (!affordable()) setLook(false);
    meta::sound(*this, "sound/gameplay/hero/clean_sparkle");
    meta::track(rt, "diamond_purchase", "");
    updateCount();
    if (host::GameNode* button = getChild(n::buy_button)) meta::sound(*button, "sound/UI/diamonds_added", 1200);
    // The callback gets just the dialog, as the amount is always one diamond.
    const Value callback = rawget(n::onBuyCallback);
    if (callback.isFunction()) rt.call(callback, {Value(this)});
    // Asked once more because the callback may have spent or added coins.
    if (host::GameNode* button = getChild(n::buy_button)) button->setEnabled(affordable());
    if (host::GameNode* diamond = getChild(n::diamond)) {
        // A new effect node is added per sale; it plays once and removeWhenFinished takes it away,
        // so repeated clicks don't pile up children under the diamond.
        diamond->newChild(Table::of({{n::class_, n::ParticleEffect}, {n::name, "buyDiamondFX"}, {n::library, "particles/effectsUI"}, {n::emitter, "buyDiamonds"},
                                     {"additive", true}, {n::loop, false}, {n::removeWhenFinished, true}}));
    }
}

void BuyDiamondsWithCoinsDialog::layout() { meta::centreHorizontally(*this); }

void BuyDiamondsWithCoinsDialog::bind(core::ClassBuilder<BuyDiamondsWithCoinsDialog>& b) {
    // diamondPrice is writable from scripts, and the next affordability test uses the new value;
    // the text on the button is written by onShow.
    b.field<&BuyDiamondsWithCoinsDialog::diamondPrice>("diamondPrice");
    b.method<&BuyDiamondsWithCoinsDialog::updateCount>("updateCount");
}

}  // namespace atelier::game
