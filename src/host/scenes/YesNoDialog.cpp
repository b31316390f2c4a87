/*
 * Gives the two buttons of a question dialog their click handlers once the base class has run its
 * own init.
 */
#include "host/scenes/YesNoDialog.hpp"

#include "core/Runtime.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

namespace sn = sceneNames;

void YesNoDialog::init(const core::TablePtr& setup) {
    MirtDialog::init(setup);
    wire(sn::BUTTON_YES, sn::yes);
    wire(sn::BUTTON_NO, sn::no);
}

void YesNoDialog::wire(const core::Str& buttonName, const core::Str& callback) {
    GameNode* button = getChild(buttonName);
    if (!button) return;
    // The handler holds a ref and not a pointer, so a click that finds the dialog gone does
    // nothing.
    const core::ObjectRef self = ref();
    button->rawset(sn::onClick, core::Value(core::makeFunction(buttonName, [self, callback](const core::Values&) -> core::Values {
        auto* dialog = self.as<YesNoDialog>();
        if (!dialog) return {};
        // Read at the click, so a callback set after init still counts. When there is one, closing
        // the dialog is left to it.
        const core::Value answer = dialog->rawget(callback);
        if (answer.isNil()) {
            dialog->close();
        } else {
            dialog->runtime().call(answer, {});
        }
        return {true};
    })));
}

void YesNoDialog::bind(core::ClassBuilder<YesNoDialog>& /*b*/) {}

}  // namespace atelier::host
