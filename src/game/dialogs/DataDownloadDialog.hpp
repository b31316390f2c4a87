#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The download dialog of the secondary content archive ("data_dl"): it starts the download when
// none runs, shows its progress and, in the error colour, the first problem that holds (no space,
// an unstable connection, a failed download), and once the archive is on the device runs the
// opener's `on_finishedDwnDlg` and `on_successCloseDwnDlg` (each once) and closes. Either button
// cancels the download and closes.
class DataDownloadDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    core::Value dialogNode, dialog, headerShadow, header, messageBox, message, progressNode, progressLabel, progressBar, cancelButton, waitButton;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void onTick(double dt) override;
    void begin();
    void cancel();
    void setError(const std::string& text);
    void successCloseDlg();

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<DataDownloadDialog>& b);

private:
    bool platform(const char* function);
    // Runs the opener's hook of that key once.
    void runOnce(const core::Str& key);
};

}  // namespace atelier::game
