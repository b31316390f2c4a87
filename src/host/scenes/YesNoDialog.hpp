#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::host {

// The common question dialog. The engine's part: its "BUTTON_YES" runs the instance's `yes`
// when one is set and otherwise closes the dialog, "BUTTON_NO" likewise with `no`.
class YesNoDialog : public MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    static void bind(core::ClassBuilder<YesNoDialog>& b);

private:
    void wire(const core::Str& buttonName, const core::Str& callback);
};

}  // namespace atelier::host
