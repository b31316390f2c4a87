#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The invitation to stay in touch ("dialog_stay_in_touch"): the logo over a message box, in
// front of the loading picture with falling confetti, with a close and a like button that do
// nothing of their own. Nothing in the game opens it.
class DialogStayInTouch : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    core::Value backgroundOverlay, logo, messagebox, message, dialogbox, button_like, closeButton, dialogTitle, dialogShadow;
    double dialogHeight = 0;

    void init(const core::TablePtr& setup) override;
    void onShow() override;

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<DialogStayInTouch>& b);
};

}  // namespace atelier::game
