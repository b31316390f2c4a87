#include "host/scenes/YesNoDialog.hpp"

#include "core/Runtime.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

void YesNoDialog::init(const core::TablePtr& setup) {
    MirtDialog::init(setup);
    wire(sceneNames::BUTTON_YES, sceneNames::yes);
    wire(sceneNames::BUTTON_NO, sceneNames::no);
}

void YesNoDialog::wire(const core::Str& buttonName, const core::Str& callback) {
    GameNode* button = getChild(buttonName);
    if (!button) return;
    const core::ObjectRef self = ref();
    button->rawset(sceneNames::onClick, core::Value(core::makeFunction(buttonName, [self, callback](const core::Values&) -> core::Values {
        auto* dialog = self.as<YesNoDialog>();
        if (!dialog) return {};
        const core::Value answer = dialog->rawget(callback);
        if (answer.isNil()) {
            dialog->close();
        } else {
            dialog->runtime().call(answer, {});
        }
        return {core::Value(true)};
    })));
}

void YesNoDialog::bind(core::ClassBuilder<YesNoDialog>& /*b*/) {}

}  // namespace atelier::host
