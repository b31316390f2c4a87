/*
 * Fills and shows a dialog that stays where it was placed and can hide itself later. init() builds
 * the content before it looks for the message label, since the label may be part of that content.
 */
#include "host/scenes/BalloonDialog.hpp"

#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/Label.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

namespace sn = sceneNames;
using core::Value;

void BalloonDialog::init(const core::TablePtr& setup) {
    MirtDialog::init(setup);
    if (!setup) return;
    buildKeyedChild(setup->get(sn::content), sn::content);
    const Value textId = setup->get(sn::textId);
    auto* message = core::objectCast<Label>(getChild(sn::message));
    // Text already on the label wins over the id; an empty id changes nothing.
    if (message && message->text().empty() && textId.isString() && !textId.asStr().empty()) message->setTextId(textId.asStr());
}

void BalloonDialog::onShow() { setVisible(true); }

void BalloonDialog::hideAfter(double delay) {
    if (delay <= 0) {
        setVisible(false);
        return;
    }
    // The first step only waits out the delay and then turns visibility off.
    beginAnimation(sn::balloonHide).addStep(core::Table::of({{sn::delay, delay}, {sn::visible, false}}));
}

void BalloonDialog::bind(core::ClassBuilder<BalloonDialog>& b) {
    // Data hides a balloon after a delay.
    b.method<&BalloonDialog::hideAfter>("onHide");
}

}  // namespace atelier::host
