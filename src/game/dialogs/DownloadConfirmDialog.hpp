#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The question before a download away from Wi-Fi ("download_confirm"): OK runs the opener's
// `on_okDwnConfirmationDlg`, Later its `on_LaterDwnConfirmationDlg`, each once, then it closes.
// Its button nodes are named the other way round from their captions; the actions follow the
// captions.
class DownloadConfirmDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void onTick(double /*dt*/) override {}
    void okButtonAction();
    void waitButtonAction();

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<DownloadConfirmDialog>& b);

private:
    void answer(const core::Str& key);
};

}  // namespace atelier::game
