/*
 * Builds and runs the modal choice among an upgrade's variants. The static setup gives the dialog
 * its parts, init wires the two buttons, and openFor copies the card's ids and variant in and
 * fills the slots. A click on a slot moves the selection inside slots_, and nothing outside the
 * dialog changes until onAccept compares that selection with startType and writes it to the
 * profile and the card. openFor has to run before Accept, since the ids and the card reference
 * come from it.
 */
#include "game/shop/CustomeizeDialog.hpp"

#include <algorithm>
#include <string>

#include "core/Runtime.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "game/shop/UpgradeCard.hpp"
#include "game/shop/shopNames.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/UpgradeManager.hpp"

namespace atelier::game {

namespace n = shopNames;
using core::Table;
using core::TablePtr;
using core::Value;

// The icon sprite has no image here because the picture differs from slot to slot, and the
// selection frame starts hidden.
TablePtr CustomeizeDialog::slotBlueprint() {
    return Table::of({{n::class_, "Button"},
                      {n::width, 400},
                      {n::height, 400},
                      {n::children, Table::list({Table::of({{n::class_, n::Sprite}, {n::image, "images/gui/dialog_store/customize_slot"}}),
                                                 Table::of({{n::class_, n::Sprite}, {n::name, n::icon}}),
                                                 Table::of({{n::class_, n::Sprite}, {n::name, n::frameNode}, {n::image, "images/gui/dialog_store/select_frame"},
                                                            {n::visible, false}})})}});
}

namespace {

// What both variant choices show: the background, its top bar, the title, the slots and Accept.
TablePtr choiceParts(core::Runtime& rt, bool withClose) {
    TablePtr parts = Table::list(
        {Table::of({{n::class_, n::BorderSprite}, {n::name, "bg"}, {n::image, "images/gui/common_components/pu_bg_prurpleblack"}, {n::width, 1500},
                    {n::height, 900}}),
         Table::of({{n::class_, n::Sprite}, {n::name, n::bg_top}, {n::image, "images/gui/dialog_store/customize_topbar"}, {n::y, -400}}),
         MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::textId, "CUSTOMIZE"}, {n::y, -400}}),
         Table::of({{n::class_, n::GameNode}, {n::name, n::types}}),
         Table::of({{n::class_, "Button"}, {n::name, n::button_accept}, {n::y, 380}, {n::width, 420}, {n::height, 140},
                    {n::children, Table::list({Table::of({{n::class_, n::BorderSprite}, {n::image, "images/gui/common_components/btn_rect_green"},
                                                          {n::width, 420}, {n::height, 140}}),
                                               MiniGameElement::withPreset(rt, core::Str("txt_button"),
                                                                           {{n::class_, n::Label}, {n::name, "playButtonText"}, {n::textId, "ACCEPT"}}),
                                               Table::of({{n::class_, n::ParticleEffect}, {n::name, "playButtonSheenFX"}, {n::library, "particles/effectsUI"},
                                                          {n::emitter, "buttonSheen"}, {n::loop, true}})})}})});
    if (withClose) {
        parts->append(Table::of({{n::class_, "Button"}, {n::name, n::button_close}, {n::image, "images/gui/common_components/btn_x"}, {n::x, 700},
                                 {n::y, -420}, {n::width, 130}, {n::height, 130}}));
    }
    return parts;
}

}  // namespace

// FirstDressCustomizeDialog::description starts from this table and overwrites some of its keys,
// so a part or flag changed here reaches that dialog too.
TablePtr CustomeizeDialog::description(core::Runtime& rt) {
    return Table::of({{n::class_, n::CustomeizeDialog},
                      {n::name, n::CustomeizeDialog},
                      {"autoCenter", true},
                      {"modal", true},
                      {"doShowAnimation", true},
                      {"doHideAnimation", true},
                      {"playShowHideSound", false},
                      {n::width, 1500},
                      {n::height, 900},
                      {n::anchor, n::center},
                      {n::children, choiceParts(rt, true)}});
}

void CustomeizeDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    // The handlers hold a reference instead of `this` and do nothing when it no longer resolves to
    // this dialog type.
    const core::ObjectRef self = ref();
    meta::onClick(getChild(n::button_close), [self] {
        if (auto* d = self.as<CustomeizeDialog>()) d->close();
    });
    // Closing belongs to this handler and not to onAccept, so a script that calls the bound
    // onAccept applies the choice and leaves the dialog open.
    meta::onClick(getChild(n::button_accept), [self] {
        if (auto* d = self.as<CustomeizeDialog>()) {
            d->onAccept();
            d->close();
        }
    });
}

void CustomeizeDialog::openFor(int chapter, UpgradeCard& shopCard) {
    chapterId = chapter;
    card = shopCard.ref();
    upgradeId = shopCard.upgradeId;
    // Kept so that onAccept can tell a changed choice from an untouched one and can report the
    // previous variant.
    startType = shopCard.type;
    // The variants are shown at the card's level, a card not bought at its first.
    const std::string base = "images/gui/dialog_store/chapter" + std::to_string(chapter) + "/u" + std::to_string(upgradeId);
    // The level is clamped to 1..maxLevel. Upgrade 4 of chapter 2 at level 0 therefore gives
    // ".../chapter2/u4_l1_c1" for its first variant, and with removeLevelPostfix
    // ".../chapter2/u4_c1". ShopDialog::updateCardIcon builds the same paths, so the two must
    // change together.
    const std::string level = shopCard.removeLevelPostfix ? "" : "_l" + std::to_string(std::min(std::max(shopCard.level, 1), shopCard.maxLevel));
    std::vector<std::string> icons;
    // Variants count from 1, so variant i sits at index i - 1 of the list.
    for (int i = 1; i <= shopCard.maxCustomization; ++i) icons.push_back(base + level + "_c" + std::to_string(i));
    const core::ObjectRef self = ref();
    slots_.build(*this, icons, startType, [self](int i) {
        if (auto* d = self.as<CustomeizeDialog>()) d->onFrameClicked(i);
    });
    // The background grows by one slot step per variant, plus a fixed 240 units: three variants
    // give 3 * kSlotStep + 240.
    if (host::GameNode* bg = getChild(core::Str("bg"))) bg->setWidth(static_cast<double>(icons.size()) * VariantSlots::kSlotStep + 240);
}

void CustomeizeDialog::onFrameClicked(int i) { slots_.select(i); }

void CustomeizeDialog::onAccept() {
    const int chosen = slots_.selected();
    // An unchanged choice ends here, with no profile write, no tracking event and no icon refresh.
    if (chosen == startType) return;
    core::Runtime& rt = runtime();
    if (host::Player* p = meta::player(rt)) p->upgradeManager().setUpgradeType(chapterId, upgradeId, chosen);
    meta::track(rt, "shop_item_customization", "&item=ch" + std::to_string(chapterId) + "u" + std::to_string(upgradeId) +
                                                   "&prevType=" + std::to_string(startType) + "&type=" + std::to_string(chosen));
    // The card may be gone by now, while the profile has already been written. The type is set
    // before the refresh so that the icon is rebuilt with the new variant.
    if (auto* c = card.as<UpgradeCard>()) {
        c->type = chosen;
        ops::updateIcon(*c);
    }
}

namespace {

// Script entry for openFor: the chapter falls back to 1, but the second argument must be a shop
// card. The check throws before openFor has changed any field of the dialog.
core::Values openFromArgs(CustomeizeDialog& d, const core::Values& a) {
    auto* c = dynamic_cast<UpgradeCard*>(core::arg(a, 1).asObject());
    if (!c) throw core::Error("customizeDialog:open needs a chapter and a shop card, got " + core::arg(a, 1).describe());
    d.openFor(static_cast<int>(core::arg(a, 0).asInt(1)), *c);
    return {};
}

}  // namespace

void CustomeizeDialog::bind(core::ClassBuilder<CustomeizeDialog>& b) {
    using T = CustomeizeDialog;
    // Bound raw because the card argument needs its own cast and error text; the plain methods
    // below take their arguments directly.
    b.rawMethod<&openFromArgs>("open");
    b.method<&T::onFrameClicked>("onFrameClicked");
    b.method<&T::onAccept>("onAccept");
    b.field<&T::chapterId>("chapterId");
    b.field<&T::upgradeId>("upgradeId");
    b.field<&T::startType>("startType");
    b.field<&T::card>("card");
    b.getter<&T::upgradeType>("upgradeType");
    b.getter<&T::typesTable>("typesTable");
}

}  // namespace atelier::game
