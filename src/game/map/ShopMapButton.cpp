/*
 * Counts the finished shop upgrades of one chapter, shows the result, and opens that chapter's
 * shop on a click. The chapter arrives through setupChapter, which stores it in chapterId and
 * redraws through updateProgress. Counting pairs two tables by position: the player's upgrade
 * levels and the highest levels in the shop data.
 */
#include "game/map/ShopMapButton.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/map/mapNames.hpp"
#include "game/objects/ProgressBar.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = mapNames;
using core::Value;

void ShopMapButton::init(const core::TablePtr& setup) {
    Button::init(setup);
    // With a nil chapter here, the first real chapter given to setupChapter differs from it, so
    // that call is not skipped and the progress gets drawn.
    chapterId = Value();
}

void ShopMapButton::setupChapter(const Value& chapter) {
    if (chapter == chapterId) return;
    chapterId = chapter;
    updateProgress();
}

Value ShopMapButton::onClick() {
    core::Runtime& rt = runtime();
    host::Dialog* shop = createDialog(rt, n::shopDialog);
    if (!shop) return Value(true);
    shop->call(n::open, {chapterId});
    // The callback keeps a reference and resolves it when the shop closes, because the button may
    // be gone by then.
    const core::ObjectRef self = ref();
    setOnClose(*shop, [self] {
        auto* button = self.as<ShopMapButton>();
        if (button && (button->onShopCloseCallback.isFunction() || button->onShopCloseCallback.isTable())) {
            button->runtime().call(button->onShopCloseCallback, {});
        }
    });
    openDialog(rt, *shop);
    return Value(true);
}

std::pair<int, int> ShopMapButton::completeUpgrades() const {
    core::Runtime& rt = runtime();
    core::Object* player = rt.global(n::player).asObject();
    const Value levels = player ? core::askIfBound(player->get(n::upgradeManager), n::getChapterUpgradesLevel, {chapterId}) : Value();
    const core::TablePtr list = levels.asTable();
    if (!list) return {0, 0};
    const core::TablePtr shopData = rt.global(n::upgradesv2).asTable();
    const core::TablePtr chapter = shopData ? shopData->get(Value("chapter" + rt.toText(chapterId))).asTable() : nullptr;
    // The player's list decides how many upgrades are counted: levels 3, 1, 2 against highest
    // levels 3, 3, 2 give {2, 3}.
    const int count = static_cast<int>(list->length());
    int done = 0;
    for (int i = 1; i <= count; ++i) {
        const core::TablePtr upgrade = chapter ? chapter->get(Value("upgrade" + std::to_string(i))).asTable() : nullptr;
        // An upgrade the shop's data does not know cannot be told complete.
        if (upgrade && upgrade->get(n::maxLevel).isNumber() && list->get(i).asNumber(0) >= upgrade->get(n::maxLevel).asNumber()) ++done;
    }
    return {done, count};
}

void ShopMapButton::updateProgress() {
    const auto [done, count] = completeUpgrades();
    setText(getChild(n::level_label), std::to_string(done) + "/" + std::to_string(count));
    // The cast keeps the fraction: 2 of 3 gives about 0.67, where integer division would show an
    // empty bar until the last upgrade.
    if (auto* bar = dynamic_cast<ProgressBar*>(getChild(n::progressBar))) bar->setProgress(count > 0 ? static_cast<double>(done) / count : 1);
    // A chapter without upgrades has them all: 0/0, full.
    if (host::GameNode* check = getChild(n::check)) check->setVisible(done == count);
}

void ShopMapButton::bind(core::ClassBuilder<ShopMapButton>& b) {
    using T = ShopMapButton;
    b.field<&T::chapterId>("chapterId");
    b.field<&T::onShopCloseCallback>("onShopCloseCallback");
    b.method<&T::setupChapter>("setupChapter");
    b.method<&T::updateProgress>("updateProgress");
}

}  // namespace atelier::game
