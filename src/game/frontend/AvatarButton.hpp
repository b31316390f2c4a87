#pragma once

#include "host/nodes/Button.hpp"

namespace atelier::game {

// One profile slot's avatar, name and the running number of its furthest level, on a background
// that shows whether the slot is selected.
class AvatarButton : public host::Button {
public:
    using Button::Button;

    int id = 1;
    bool selected = false;
    // Marks the slot that becomes the active profile when the profile dialog closes.
    bool reseted = false;

    void init(const core::TablePtr& setup) override;
    void setSelected(bool on);
    void updateLevel(double level);
    void updateProfileId(int slot);

    // The avatar image and name text id of a slot (1 to 5).
    static std::string avatarImage(int slot);
    static std::string avatarNameId(int slot);
    static void bind(core::ClassBuilder<AvatarButton>& b);

private:
    core::Value backgroundActive_, backgroundInactive_;
};

}  // namespace atelier::game
