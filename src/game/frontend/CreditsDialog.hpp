#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The credits ("credits"): the roll under the game's logo over a darkened overlay with falling
// confetti, and a close button. A story opens it too; its task waits until the dialog is gone.
class CreditsDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    bool isFinal = false;

    void init(const core::TablePtr& setup) override;
    void layout() override;

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<CreditsDialog>& b);
};

}  // namespace atelier::game
