#include "host/scenes/BalloonDialog.hpp"

#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/Label.hpp"

namespace atelier::host {

using core::Value;

void BalloonDialog::init(const core::TablePtr& setup) {
    MirtDialog::init(setup);
    if (!setup) return;
    buildKeyedChild(setup->get("content"), core::Str("content"));
    const Value textId = setup->get("textId");
    auto* message = dynamic_cast<Label*>(getChild(core::Str("message")));
    if (message && message->text().empty() && textId.isString() && !textId.asStr().empty()) message->setTextId(textId.asStr());
}

void BalloonDialog::onShow() { setVisible(true); }

void BalloonDialog::hideAfter(double delay) {
    if (delay <= 0) {
        setVisible(false);
        return;
    }
    beginAnimation(core::Str("balloonHide")).addStep(core::Table::of({{"delay", delay}, {"visible", false}}));
}

void BalloonDialog::bind(core::ClassBuilder<BalloonDialog>& b) {
    b.rawMethod("onHide", [](BalloonDialog& d, const core::Values& a) -> core::Values {
        d.hideAfter(core::arg(a, 0).asNumber(0));
        return {};
    });
}

}  // namespace atelier::host
