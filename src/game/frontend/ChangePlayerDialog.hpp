#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

class AvatarButton;

// The profiles ("change_player"): the five slots with their avatars and furthest levels. OK
// makes the selected slot the active profile, reset (after "RESET2") wipes the selected slot,
// cancel keeps the active one; when it closes on a slot marked to be taken, the profile is
// switched and the opener's `onPlayerChangedCallback` runs.
class ChangePlayerDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    core::TablePtr profileButtons;
    core::Value currentProfile;
    core::Value onPlayerChangedCallback;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void onClose() override;
    void setupProfileButtons();
    void updateProfilesLevel();
    void onProfileButtonClick(host::GameNode& button);
    void onOkButtonClick();
    void onCancelButtonClick();
    void onResetButtonClick();

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<ChangePlayerDialog>& b);

private:
    AvatarButton* selectedButton() const;
    AvatarButton* buttonOf(int slot) const;
    int activeId() const;
};

}  // namespace atelier::game
