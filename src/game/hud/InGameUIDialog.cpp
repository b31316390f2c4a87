#include "game/hud/InGameUIDialog.hpp"

#include "core/Runtime.hpp"
#include "game/boosts/BoostButtonsDialog.hpp"
#include "game/hud/hudNames.hpp"
#include "host/level/Level.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {

namespace n = hudNames;
using core::Value;

host::GameNode* InGameUIDialog::tray() const { return tray_.as<host::GameNode>(); }
BoostButtonsDialog* InGameUIDialog::boostButtons() const { return boostButtonsContainer.as<BoostButtonsDialog>(); }

void InGameUIDialog::setup() {
    host::Level* level = host::Level::current(runtime());
    if (auto* t = dynamic_cast<host::Tray*>(getChild(n::tray))) {
        tray_ = t->ref();
        t->isDefaultTray = true;
        if (level) level->addTray(*t);
    }
    const core::TablePtr blueprints = runtime().global(n::blueprints).asTable();
    const core::TablePtr column = blueprints ? blueprints->get(n::BoostButtonsDialog).asTable() : nullptr;
    if (level && column) {
        host::GameNode& node = level->guiLayer().newChild(column);
        boostButtonsContainer = Value(&node);
        if (BoostButtonsDialog* buttons = boostButtons()) buttons->setup();
    }
    showHide(false, false);
}

void InGameUIDialog::onLevelInitialized() {
    host::Level* level = host::Level::current(runtime());
    auto* t = tray_.as<host::Tray>();
    if (!level || !t) return;
    const Value forced = level->get(n::forceMaxTraySize);
    t->maxSize = static_cast<int>(forced.isNumber() ? forced.asInt() : level->calcValueI(n::maxTraySize));
}

void InGameUIDialog::onLevelStart() {
    if (BoostButtonsDialog* buttons = boostButtons()) buttons->onLevelStart();
}

void InGameUIDialog::showHide(bool show, bool animated) {
    if (BoostButtonsDialog* buttons = boostButtons()) buttons->onShowHideHUD(show, animated);
    isShowingHUD = show;
    setVisible(show);
}

void InGameUIDialog::onLayoutLevelScale(double width, double height, double scale, const Value& flag) {
    if (BoostButtonsDialog* buttons = boostButtons()) buttons->onLayoutLevelScale(width, height, scale, flag);
}

namespace {

core::Values showHideFromData(InGameUIDialog& d, const core::Values& a) {
    d.showHide(core::arg(a, 0).truthy(), core::arg(a, 1).truthy());
    return {};
}

core::Values layoutFromData(InGameUIDialog& d, const core::Values& a) {
    d.onLayoutLevelScale(core::arg(a, 0).asNumber(), core::arg(a, 1).asNumber(), core::arg(a, 2).asNumber(1), core::arg(a, 3));
    return {};
}

}  // namespace

void InGameUIDialog::bind(core::ClassBuilder<InGameUIDialog>& b) {
    using T = InGameUIDialog;
    b.field<&T::isShowingHUD>("isShowingHUD");
    b.field<&T::boostButtonsContainer>("boostButtonsContainer");
    b.method<&T::setup>("setup");
    b.method<&T::onLevelInitialized>("onLevelInitialized");
    b.method<&T::onLevelStart>("onLevelStart");
    b.rawMethod<&showHideFromData>("showHide");
    b.rawMethod<&layoutFromData>("onLayoutLevelScale");
    b.getter<&T::tray>("tray");
}

}  // namespace atelier::game
