#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The title screen ("start_dialog"): the logo over the title art, the active profile's avatar
// with the number of its furthest level, Play, the language button and, in store builds, the
// companion-app button and, until the player has accepted tracking, the privacy box. Play leads
// to the map, or on a profile's first run into the scene "game" once the introduction is marked
// as seen.
class StartDialog : public host::MirtDialog {
public:
    StartDialog(core::Runtime& rt, core::ClassInfo* cls);

    bool acceptActive = true;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void onTick(double dt) override;
    void layout() override;
    void onPlayerChanged() override;

    void checkSecondaryDatStatus();
    void transitionToGame();
    void showPlayerChangeDialog();
    void updateProfileButton();

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<StartDialog>& b);

private:
    bool storeBuild() const;
    void wire(const core::Str& name, void (StartDialog::*action)());
    void accept();
    void decline();
    void openPrivacyLink();
    void openCompanionApp();
};

}  // namespace atelier::game
