#include "game/shop/shopClasses.hpp"

#include "game/shop/ShopDialog.hpp"
#include "game/shop/UpgradeCard.hpp"
#include "game/shop/shopNames.hpp"

namespace atelier::game {

namespace n = shopNames;

void registerShopClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<ShopDialog>(n::ShopDialog, "MirtDialog");
    reg.defineGameClass<UpgradeCard>(n::UpgradeCard, n::Sprite);
    const core::TablePtr dialogs = rt.ensureTable(n::dialogs.str());
    dialogs->set(n::shopDialog, ShopDialog::description(rt));
    ShopDialog::addBlueprints(rt);
}

}  // namespace atelier::game
