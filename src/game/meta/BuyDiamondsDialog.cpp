/*
 * Runs purchases of diamond packs through the platform store, one at a time. init collects the
 * packs and builds numbered buttons, and a click stores the pack's number in the shared
 * DiamondPurchase service, sends the native request and opens a waiting notice. While that number
 * is positive, onTick polls the store, and either its final status or the notice's Cancel leads to
 * onPurchaseCompleted. That method closes the notice, grants or cancels the pack and then frees
 * the number for the next purchase.
 */
#include "game/meta/BuyDiamondsDialog.hpp"

#include <memory>

#include "game/meta/DiamondPurchase.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Scene.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

constexpr int kPerRow = 3;

}  // namespace

TablePtr BuyDiamondsDialog::description(core::Runtime& rt) {
    const TablePtr parts = meta::storeParts(rt, "images/gui/common_components/pu_bg_blueb3", "BUY_DIAMONDS_TITLE", "buy_buttons_container", 1500, 1200);
    parts->append(meta::balanceWidget(rt, "diamondWidget", "diamond_count", "images/gui/common_components/diamond_greenb", -500, -700));
    parts->append(meta::balanceWidget(rt, "coinWidget", "coin_count", "images/gui/common_components/coin_greenb", 100, -700));
    return meta::dialogSetup(n::BuyDiamondsDialog, 1500, 1200, {"doDarkenBackground", "closeOnClickOutside", "modal"}, parts);
}

TablePtr BuyDiamondsDialog::packBlueprint(core::Runtime& rt) {
    return meta::offerButton(rt, "buy_button", "buy_diamonds_img", "buy_diamonds_label", "buy_sub_button", "buy_seub_button_image",
                             {MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "buy_currency_label"}})});
}

// The balances are drawn before the packs are checked, so they show even when the store offers
// none. collect() runs before spawnButtons, which reads packs() from the same service.
void BuyDiamondsDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    updateCount();
    meta::closes(getChild(n::button_close), *this);
    if (runtime().service<DiamondPurchase>().collect().empty()) {
        showServerConnectionErrorDialog();
        return;
    }
    if (host::GameNode* container = getChild(n::buy_buttons_container)) spawnButtons(*container);
}

void BuyDiamondsDialog::onShow() { meta::popIn(*this); }

void BuyDiamondsDialog::layout() { meta::centreHorizontally(*this); }

void BuyDiamondsDialog::updateCount() {
    const host::Player* p = meta::player(runtime());
    meta::setText(getChild(n::diamond_count), std::to_string(p ? p->diamonds : 0));
    meta::setText(getChild(n::coin_count), std::to_string(p ? p->coins : 0));
}

void BuyDiamondsDialog::showServerConnectionErrorDialog() {
    core::Runtime& rt = runtime();
    meta::note(rt, "diamonds", "no packs to offer");
    // The notice closes itself on its button; the pack dialog stays behind it.
    auto holder = std::make_shared<core::ObjectRef>();
    // The callback has to be passed in before the notice it closes exists, so both sides share a
    // holder that is filled with the notice's reference once it has been made.
    host::Dialog* error = meta::notice(rt, "SERVER_CONNECTION_ERROR", false, [holder] {
        if (auto* d = holder->as<host::Dialog>()) d->close();
    });
    if (!error) return;
    *holder = error->ref();
    const core::ObjectRef noticeRef = error->ref();
    // The notice opens after a delay of 200, and only if its reference still resolves and it has a
    // scene by then.
    meta::after(*this, 200, [noticeRef] {
        auto* d = noticeRef.as<host::Dialog>();
        if (d && d->scene()) d->scene()->openDialog(*d);
    });
}

void BuyDiamondsDialog::spawnButtons(host::GameNode& container) {
    const std::vector<DiamondPurchase::Pack>& packs = runtime().service<DiamondPurchase>().packs();
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const DiamondPurchase::Pack& pack = packs[i];
        host::GameNode& button = meta::addBlueprint(container, n::diamond_buy_button.c_str());
        // Three columns around the centre: i = 4 gives column 4 % 3 - 1 = 0 and row 4 / 3 = 1, so
        // x is 0 and y is 480.
        button.setPosition({(static_cast<double>(i % kPerRow) - 1) * 440, static_cast<double>(i / kPerRow) * 480});
        meta::setImage(button.getChild(n::buy_diamonds_img), pack.image);
        meta::setText(button.getChild(n::buy_diamonds_label), std::to_string(pack.diamondReward) + " " + meta::text(runtime(), "BUY_DIAMONDS_DIAMONDS_LABEL"));
        // Yen prices are written without decimals because the currency has no smaller unit in use;
        // the rest get two.
        const std::string price = pack.currencyCode == "JPY" ? host::toNumberString(pack.price) : host::toNumberFString(pack.price, 2);
        meta::setText(button.getChild(n::buy_currency_label), pack.currencyCode + " " + price);
        const core::ObjectRef self = ref();
        // Packs are numbered from 1, as pending treats zero and below as no purchase running.
        const int k = static_cast<int>(i + 1);
        meta::onClick(&button, [self, k] {
            if (auto* d = self.as<BuyDiamondsDialog>()) d->buyDiamonds(k);
        });
    }
}

void BuyDiamondsDialog::buyDiamonds(int k) {
    DiamondPurchase& state = runtime().service<DiamondPurchase>();
    // An unknown pack number is ignored, and so is a click while another purchase is pending,
    // since the service has room for one number and one notice.
    if (!state.pack(k) || state.pending > 0) return;
    state.pending = k;
    sendPurchaseRequest(k);
    const core::ObjectRef self = ref();
    host::Dialog* waiting = meta::notice(runtime(), "WAITING_FOR_SERVER", true, [self, k] {
        if (auto* d = self.as<BuyDiamondsDialog>()) d->onPurchaseCompleted(k, kAbandoned);
    });
    if (!waiting) return;
    state.notice = waiting->ref();
    if (host::Scene* s = waiting->scene()) s->openDialog(*waiting);
}

void BuyDiamondsDialog::sendPurchaseRequest(int k) {
    core::Runtime& rt = runtime();
    if (const DiamondPurchase::Pack* pack = rt.service<DiamondPurchase>().pack(k)) rt.call(rt.path("Brim.startInAppPurchaseNativeRequest"), {Value(pack->id)});
}

// An unknown pack and an answer that isn't a number both come back as 0, which onTick reads as
// still waiting.
int BuyDiamondsDialog::getPurchaseStatus(int k) {
    core::Runtime& rt = runtime();
    const DiamondPurchase::Pack* pack = rt.service<DiamondPurchase>().pack(k);
    if (!pack) return 0;
    const Value status = core::first(rt.call(rt.path("Brim.getInAppPurchaseRequestStatus"), {Value(pack->id)}));
    return static_cast<int>(status.asInt(0));
}

void BuyDiamondsDialog::onTick(double /*dt*/) {
    DiamondPurchase& state = runtime().service<DiamondPurchase>();
    if (state.pending <= 0) return;
    const int k = state.pending;
    state.lastStatus = getPurchaseStatus(k);
    // Statuses 0 and 1 keep the purchase waiting; anything higher ends it, and of those only 4 is
    // kStatusPurchased.
    if (state.lastStatus > 1) onPurchaseCompleted(k, state.lastStatus);
}

void BuyDiamondsDialog::onPurchaseCompleted(int k, int status) {
    DiamondPurchase& state = runtime().service<DiamondPurchase>();
    if (auto* waiting = state.notice.as<host::Dialog>(); waiting && !waiting->isClosed()) waiting->close();
    state.notice = core::ObjectRef();
    // Only the store's word that the pack was paid grants it.
    if (status == kStatusPurchased) {
        onPurchaseSuccessful(k);
    } else {
        onPurchaseFailed(k);
    }
    // Reset last, so buyDiamonds keeps refusing new purchases while this one is being settled.
    state.pending = -1;
}

void BuyDiamondsDialog::onPurchaseSuccessful(int k) {
    core::Runtime& rt = runtime();
    const DiamondPurchase::Pack* pack = rt.service<DiamondPurchase>().pack(k);
    host::Player* p = meta::player(rt);
    if (!pack || !p) return;
    // The grant is saved before balances, sound and particles are updated, so a paid pack is on
    // record first.
    p->addDiamondsByInApp(pack->diamondReward);
    meta::save(rt);
    updateCount();
    meta::note(rt, "diamonds", "pack " + pack->id + ": " + std::to_string(pack->diamondReward) + " diamonds");
    meta::sound(*this, "sound/gameplay/hero/clean_sparkle");
    host::GameNode* container = getChild(n::buy_buttons_container);
    // Pack k is child k - 1, which holds as long as spawnButtons alone fills the container in pack
    // order. The bounds check covers a container with fewer children, as when init built no
    // buttons.
    if (container && static_cast<std::size_t>(k) <= container->children().size()) {
        meta::burst(*container->children()[static_cast<std::size_t>(k - 1)], "particles/effectsUI", "metagameUnlock", 100, {{"speedMultiplier", 2}, {"eScale", 2}});
    }
}

void BuyDiamondsDialog::onPurchaseFailed(int k) {
    core::Runtime& rt = runtime();
    if (const DiamondPurchase::Pack* pack = rt.service<DiamondPurchase>().pack(k)) {
        // Reached for Cancel and for any final store status other than purchased, so the native
        // request is withdrawn in both cases.
        rt.call(rt.path("Brim.cancelInAppPurchaseNativeRequest"), {Value(pack->id)});
        meta::note(rt, "diamonds", "pack " + pack->id + ": nothing bought");
    }
}

namespace {

// Runs collect() again on each call and returns one table per pack, in the same order.
core::Values packsFromArgs(BuyDiamondsDialog& d, const core::Values&) {
    TablePtr t = Table::make();
    for (const DiamondPurchase::Pack& p : d.runtime().service<DiamondPurchase>().collect()) {
        t->append(Table::of({{n::id, p.id}, {n::price, p.price}, {n::currencyCode, p.currencyCode}, {n::image, p.image},
                             {n::diamondReward, static_cast<double>(p.diamondReward)}}));
    }
    return {Value(t)};
}

}  // namespace

void BuyDiamondsDialog::bind(core::ClassBuilder<BuyDiamondsDialog>& b) {
    using T = BuyDiamondsDialog;
    b.method<&T::buyDiamonds>("buyDiamonds");
    b.method<&T::onPurchaseCompleted>("onPurchaseCompleted");
    b.method<&T::updateCount>("updateCount");
    b.rawMethod<&packsFromArgs>("getDownloadedInAppDiamondPacks");
}

}  // namespace atelier::game
