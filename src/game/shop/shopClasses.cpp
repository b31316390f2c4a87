/*
 * Registers the shop's classes with their base classes, then puts the dialog descriptions and
 * blueprints into the runtime's tables, where they are filed by name.
 */
#include "game/shop/shopClasses.hpp"

#include "game/shop/CustomeizeDialog.hpp"
#include "game/shop/FirstDressCustomizeDialog.hpp"
#include "game/shop/ShopDialog.hpp"
#include "game/shop/UpgradeCard.hpp"
#include "game/shop/shopNames.hpp"

namespace atelier::game {

namespace n = shopNames;

void registerShopClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<ShopDialog>(n::ShopDialog, "MirtDialog");
    reg.defineGameClass<UpgradeCard>(n::UpgradeCard, n::Sprite);
    reg.defineGameClass<CustomeizeDialog>(n::CustomeizeDialog, "MirtDialog");
    reg.defineGameClass<FirstDressCustomizeDialog>(n::FirstDressCustomizeDialog, "MirtDialog");
    const core::TablePtr dialogs = rt.ensureTable(n::dialogs.str());
    dialogs->set(n::shopDialog, ShopDialog::description(rt));
    dialogs->set(n::customizeDialog, CustomeizeDialog::description(rt));
    dialogs->set(n::firstDressCustomizeDialog, FirstDressCustomizeDialog::description(rt));
    ShopDialog::addBlueprints(rt);
    // Filed under the same name that `VariantSlots::build` passes when it adds a slot, so the two
    // must stay in step for the variant buttons to be built.
    rt.ensureTable(n::blueprints.str())->set(n::customizeProduct, CustomeizeDialog::slotBlueprint());
}

}  // namespace atelier::game
