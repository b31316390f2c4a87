/*
 * Reuses the look of CustomeizeDialog for a choice that has to be made. The setup is that dialog's
 * table with the close button and the show and hide animations taken out, openChoice fills the
 * slots from the profile, and onAccept stores the selection, tells the product manager and closes.
 */
#include "game/shop/FirstDressCustomizeDialog.hpp"

#include <string>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "game/shop/CustomeizeDialog.hpp"
#include "game/shop/shopNames.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/UpgradeManager.hpp"

namespace atelier::game {

namespace n = shopNames;
using core::Table;
using core::TablePtr;
using core::Value;

TablePtr FirstDressCustomizeDialog::description(core::Runtime& rt) {
    // The call builds a new table each time, so the overwrites below don't reach the other
    // dialog's setup.
    TablePtr setup = CustomeizeDialog::description(rt);
    setup->set(n::class_, n::FirstDressCustomizeDialog);
    setup->set(n::name, n::FirstDressCustomizeDialog);
    setup->set(core::Str("doShowAnimation"), false);
    setup->set(core::Str("doHideAnimation"), false);
    // The same parts without the close button: Accept is the only way out.
    const TablePtr parts = Table::make();
    for (const Value& part : setup->get(n::children).asTable()->array()) {
        // A part without a name differs from the button's name and is kept.
        if (part.asTable()->get(n::name) != Value(n::button_close)) parts->append(part);
    }
    setup->set(n::children, parts);
    return setup;
}

void FirstDressCustomizeDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    closeOnEscape = false;
    const core::ObjectRef self = ref();
    meta::onClick(getChild(n::button_accept), [self] {
        if (auto* d = self.as<FirstDressCustomizeDialog>()) d->onAccept();
    });
}

void FirstDressCustomizeDialog::openChoice() {
    const host::Player* p = meta::player(runtime());
    // Without a profile the first variant is preselected.
    startType = p ? p->upgradeManager().getFirstDressType() : 1;
    std::vector<std::string> icons;
    for (int i = 1; i <= 3; ++i) icons.push_back("images/gui/dialog_store/chapter1/d1_c" + std::to_string(i));
    const core::ObjectRef self = ref();
    slots_.build(*this, icons, startType, [self](int i) {
        if (auto* d = self.as<FirstDressCustomizeDialog>()) d->onFrameClicked(i);
    });
}

void FirstDressCustomizeDialog::onFrameClicked(int i) { slots_.select(i); }

// Unlike CustomeizeDialog::onAccept, this one doesn't compare with startType: accepting the
// preselected variant is stored as well.
void FirstDressCustomizeDialog::onAccept() {
    core::Runtime& rt = runtime();
    if (host::Player* p = meta::player(rt)) {
        // The type is stored before the image change and the product manager call, so both run
        // with the new choice in the profile.
        p->upgradeManager().setFirstDressType(slots_.selected());
        p->upgradeManager().firstDressChangeImage(Value(0));
    }
    core::callIfBound(rt.global(n::productManager), n::determineFirstDressCustomizations, {Value(0)});
    meta::note(rt, "firstDress", "variant " + std::to_string(slots_.selected()));
    close();
}

void FirstDressCustomizeDialog::bind(core::ClassBuilder<FirstDressCustomizeDialog>& b) {
    using T = FirstDressCustomizeDialog;
    // Scripts see openChoice under the name `open`.
    b.method<&T::openChoice>("open");
    b.method<&T::onFrameClicked>("onFrameClicked");
    b.method<&T::onAccept>("onAccept");
    b.field<&T::startType>("startType");
    b.getter<&T::upgradeType>("upgradeType");
    b.getter<&T::typesTable>("typesTable");
}

}  // namespace atelier::game
