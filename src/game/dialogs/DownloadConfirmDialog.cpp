/*
 * Asks whether to download and passes the answer to the opener through hooks stored on the dialog.
 * description builds the frame, init wires each button node to its action, and both actions go
 * through answer, which runs the matching hook and closes. The opener has to set its hooks before
 * a button is pressed; without one the dialog just closes.
 */
#include "game/dialogs/DownloadConfirmDialog.hpp"

#include "core/Runtime.hpp"
#include "game/dialogs/YesNoDialog.hpp"
#include "game/dialogs/dialogNames.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

TablePtr DownloadConfirmDialog::description(core::Runtime& rt) {
    const TablePtr frame = yesNoFrame(rt, "BTN_DOWNLOAD", "DATA_DOWNLOAD_CONFIRM", {},
                                      {Value(frameButton(rt, "waitButton", "images/gui/common_components/btn_rect_purple", -330, 600, "waitButton_label", "BTN_LATER")),
                                       Value(frameButton(rt, "cancelButton", "images/gui/common_components/btn_rect_green", 330, 600, "cancelButton_label", "BTN_OK"))});
    return Table::of({{"class", "DownloadConfirmDialog"}, {"minWidth", 1400}, {"minHeight", 1000}, {"autoCenter", true}, {"scale", 1},
                      {"doDarkenBackground", true}, {"modal", true}, {"children", Table::list({Value(frame)})}});
}

void DownloadConfirmDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    const core::ObjectRef self = ref();
    // Ties a button node to a member function; a button that is not found is skipped. The click
    // casts the held reference again before it calls the action.
    auto wire = [&](const core::Str& name, void (DownloadConfirmDialog::*action)()) {
        if (host::GameNode* button = getChild(name)) {
            button->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self, action](const core::Values&) -> core::Values {
                if (auto* d = self.as<DownloadConfirmDialog>()) (d->*action)();
                return {true};
            })));
        }
    };
    wire(n::cancelButton, &DownloadConfirmDialog::okButtonAction);
    wire(n::waitButton, &DownloadConfirmDialog::waitButtonAction);
}

void DownloadConfirmDialog::onShow() { sizeToTexts(*this, 380, {getChild(n::cancelButton), getChild(n::waitButton)}); }

// The hook is removed before it runs, so a second press cannot run it again. Closing comes last,
// so the hook runs before close is called.
void DownloadConfirmDialog::answer(const core::Str& key) {
    const Value hook = rawget(key);
    rawset(key, Value());
    if (hook.isFunction() || hook.isTable()) runtime().call(hook, {});
    close();
}

void DownloadConfirmDialog::okButtonAction() { answer(n::on_okDwnConfirmationDlg); }

void DownloadConfirmDialog::waitButtonAction() { answer(n::on_LaterDwnConfirmationDlg); }

void DownloadConfirmDialog::bind(core::ClassBuilder<DownloadConfirmDialog>& b) {
    b.method<&DownloadConfirmDialog::okButtonAction>("okButtonAction");
    b.method<&DownloadConfirmDialog::waitButtonAction>("waitButtonAction");
}

}  // namespace atelier::game
