#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::host {

// A speech balloon: a dialog that hangs from the object that speaks instead of opening in the
// scene. It builds its `content` setup as a child, fills its "message" label from `textId`
// when the label was given no text, shows itself on `onShow()` and hides after `delay` ms on
// `onHide(delay)`; hiding leaves it in the tree.
class BalloonDialog : public MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void hideAfter(double delay);

    static void bind(core::ClassBuilder<BalloonDialog>& b);
};

}  // namespace atelier::host
