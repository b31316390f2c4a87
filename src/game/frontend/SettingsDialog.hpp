#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The settings ("settings"): switches that mute the sound effects and the music, hide the
// in-level hints and (not on mobile builds) leave full screen, each applied and saved as it is
// toggled; the apply button only closes. It also shows the game's version.
class SettingsDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    void onShow() override;

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<SettingsDialog>& b);

private:
    void onToggle(const core::Str& which, bool on);
    void saveSettings();
};

}  // namespace atelier::game
