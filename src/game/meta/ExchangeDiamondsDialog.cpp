/*
 * Sells coins for diamonds through a dialog built from the script table diamondToCoinsExchange.
 * The static description and blueprint supply the node layout under names that the instance
 * methods look up again, so both sides must agree. init spawns one button per table entry, onShow
 * dims those the player cannot afford, and a click goes to exchangeDiamonds, which moves the
 * balances, saves, and then refreshes buttons and counters. Offers are counted from 1 and button
 * positions from 0, and buttons_ links the two by order.
 */
#include "game/meta/ExchangeDiamondsDialog.hpp"

#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// spawnButtons centres a row by subtracting 1 from the column, which holds only for three columns;
// another count needs another offset.
constexpr int kPerRow = 3;
// Milliseconds between the particle bursts of one exchange.
constexpr double kBurstStepMs = 200;

}  // namespace

// The label names diamond_count and coin_count given to the two widgets are the ones updateCount
// writes to.
TablePtr ExchangeDiamondsDialog::description(core::Runtime& rt) {
    const TablePtr parts = meta::storeParts(rt, "images/gui/common_components/pu_bg_blueb3", "EXCHANGE_DIAMONDS_TITLE", "exchange_buttons_container", 1500, 1200);
    parts->append(meta::balanceWidget(rt, "diamondWidget", "diamond_count", "images/gui/common_components/diamond_greenb", -500, -700));
    parts->append(meta::balanceWidget(rt, "coinWidget", "coin_count", "images/gui/common_components/coin_greenb", 100, -700));
    return meta::dialogSetup(n::ExchangeDiamondsDialog, 1500, 1200, {"doDarkenBackground", "closeOnClickOutside", "modal"}, parts);
}

// The child names here are those spawnButtons fills in for each offer; a name changed on one side
// leaves that image or label unset.
TablePtr ExchangeDiamondsDialog::offerBlueprint(core::Runtime& rt) {
    return meta::offerButton(rt, "exchange_button", "exchange_img_coins", "exchange_label_coins", "buy_button", "buy_button_image",
                             {MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "exchange_label_diamonds"}, {n::anchor, n::right}, {n::x, 30}}),
                              meta::setup("Sprite", "exchange_img_diamond", {{n::image, "images/gui/common_components/diamond_greenb"}, {n::x, 80}})});
}

// Takes an index from 1 and gives null when the table or the entry is absent, so callers test the
// result. The global is read afresh on each call, so prices follow the table even after the
// buttons were made.
TablePtr ExchangeDiamondsDialog::offer(int i) const {
    const TablePtr table = runtime().global(n::diamondToCoinsExchange).asTable();
    return table ? table->get(i).asTable() : nullptr;
}

// Skips refs that no longer yield a node. While all buttons live, position k in the result belongs
// to offer k + 1, which updateButtonState and exchangeDiamonds rely on.
std::vector<host::GameNode*> ExchangeDiamondsDialog::exchangeButtons() const {
    std::vector<host::GameNode*> out;
    for (const core::ObjectRef& r : buttons_) {
        if (auto* b = r.as<host::GameNode>()) out.push_back(b);
    }
    return out;
}

void ExchangeDiamondsDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    // Dropping the old refs keeps a repeated init from listing buttons of the earlier run.
    buttons_.clear();
    if (host::GameNode* container = getChild(n::exchange_buttons_container)) {
        for (host::GameNode* b : spawnButtons(*container)) buttons_.push_back(b->ref());
    }
    meta::closes(getChild(n::button_close), *this);
    updateCount();
}

std::vector<host::GameNode*> ExchangeDiamondsDialog::spawnButtons(host::GameNode& container) {
    std::vector<host::GameNode*> out;
    const TablePtr table = runtime().global(n::diamondToCoinsExchange).asTable();
    const std::size_t count = table ? table->length() : 0;
    for (std::size_t k = 0; k < count; ++k) {
        const int i = static_cast<int>(k + 1);
        const TablePtr o = offer(i);
        host::GameNode& button = meta::addBlueprint(container, n::diamond_exchange_button.c_str());
        // Columns sit at -440, 0 and 440, and each row lies 480 further along y. The fifth offer
        // has k = 4, so column 4 % 3 - 1 = 0 and row 4 / 3 = 1, giving (0, 480).
        button.setPosition({(static_cast<double>(k % kPerRow) - 1) * 440, static_cast<double>(k / kPerRow) * 480});
        meta::setImage(button.getChild(n::exchange_img_coins), o && o->get(n::image).isString() ? o->get(n::image).asString() : std::string());
        meta::setText(button.getChild(n::exchange_label_coins),
                      std::to_string(o ? o->get(n::coins).asInt(0) : 0) + " " + meta::text(runtime(), "EXCHANGE_DIAMONDS_COINS"));
        meta::setText(button.getChild(n::exchange_label_diamonds), std::to_string(o ? o->get(n::diamonds).asInt(0) : 0));
        // The handler keeps a ref and not this, and does nothing once the ref no longer yields the
        // dialog.
        const core::ObjectRef self = ref();
        meta::onClick(&button, [self, i] {
            if (auto* d = self.as<ExchangeDiamondsDialog>()) d->exchangeDiamonds(i);
        });
        out.push_back(&button);
    }
    return out;
}

void ExchangeDiamondsDialog::onShow() {
    updateButtonState();
    meta::popIn(*this);
}

// A price equal to the balance is affordable: with 10 diamonds an offer of 10 is enabled and one
// of 11 is dimmed to 0.7. Without a player or an offer the button is disabled too.
void ExchangeDiamondsDialog::updateButtonState() {
    const host::Player* p = meta::player(runtime());
    const std::vector<host::GameNode*> all = exchangeButtons();
    for (std::size_t k = 0; k < all.size(); ++k) {
        const TablePtr o = offer(static_cast<int>(k + 1));
        const bool affordable = p && o && o->get(n::diamonds).asNumber(0) <= static_cast<double>(p->diamonds);
        host::GameNode& button = *all[k];
        button.setAlpha(affordable ? 1 : 0.7);
        button.setEnabled(affordable);
        if (host::GameNode* sheen = button.getChild(n::button_sheen_FX)) sheen->setVisible(affordable);
        if (host::GameNode* rays = button.getChild(n::beam_parent)) rays->setVisible(affordable);
    }
}

void ExchangeDiamondsDialog::exchangeDiamonds(int i) {
    core::Runtime& rt = runtime();
    host::Player* p = meta::player(rt);
    const TablePtr o = offer(i);
    if (!p || !o) return;
    const std::int64_t diamonds = o->get(n::diamonds).asInt(0);
    const std::int64_t coins = o->get(n::coins).asInt(0);
    // Scripts can call this method directly, past the disabled button, so the balance is checked
    // again here. Negative amounts are refused so that an exchange cannot run backwards.
    if (diamonds > p->diamonds || diamonds < 0 || coins < 0) return;
    p->removeDiamonds(diamonds);
    p->addCoins(coins);
    // Saved only after both balances have changed, so the stored state holds the whole exchange.
    meta::save(rt);
    // The lower balance can put other offers out of reach, so all buttons are judged again.
    updateButtonState();
    updateCount();
    meta::sound(*this, "sound/gameplay/hero/clean_sparkle");
    meta::track(rt, "metagame_purchases", "&currency=diamonds&item=coins_" + std::to_string(coins));
    const std::vector<host::GameNode*> all = exchangeButtons();
    if (static_cast<std::size_t>(i) <= all.size()) {
        host::GameNode& button = *all[static_cast<std::size_t>(i - 1)];
        // The offer's index sets the number of bursts: offer 3 gives three, at 0, 200 and 400 ms,
        // each with its own random shift.
        for (int k = 1; k <= i; ++k) {
            const double ex = static_cast<double>(meta::draw(rt, -30, 30));
            const double ey = static_cast<double>(meta::draw(rt, -30, 30));
            meta::burst(button, "particles/effectsUI", "registerCombo5", kBurstStepMs * (k - 1),
                        {{"speedMultiplier", 2}, {"eScale", 2}, {"ex", ex}, {"ey", ey}});
        }
    }
    // The callback is optional and runs last, when the exchange is already saved and shown; it
    // receives the dialog.
    const Value callback = rawget(n::onBuyCallback);
    if (callback.isFunction()) rt.call(callback, {Value(this)});
}

void ExchangeDiamondsDialog::updateCount() {
    const host::Player* p = meta::player(runtime());
    meta::setText(getChild(n::diamond_count), std::to_string(p ? p->diamonds : 0));
    meta::setText(getChild(n::coin_count), std::to_string(p ? p->coins : 0));
}

void ExchangeDiamondsDialog::layout() { meta::centreHorizontally(*this); }

namespace {

Value buttonsOf(const ExchangeDiamondsDialog& d) { return meta::listOf(d.exchangeButtons()); }

}  // namespace

void ExchangeDiamondsDialog::bind(core::ClassBuilder<ExchangeDiamondsDialog>& b) {
    b.method<&ExchangeDiamondsDialog::updateButtonState>("updateButtonState");
    b.method<&ExchangeDiamondsDialog::exchangeDiamonds>("exchangeDiamonds");
    b.method<&ExchangeDiamondsDialog::updateCount>("updateCount");
    b.getter<&buttonsOf>("exchangeButtons");
}

}  // namespace atelier::game
