#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::game {

class BoostButtonsDialog;

// The HUD of a shift, kept in `guiBar`: it makes the heroine's tray, registers it with the
// level and sizes it, and holds the booster column beside it, passing the level's hooks on.
class InGameUIDialog : public host::Sprite {
public:
    using Sprite::Sprite;

    bool isShowingHUD = false;
    core::Value boostButtonsContainer;

    void setup();
    void onLevelInitialized();
    void onLevelStart();
    void showHide(bool show, bool animated);
    void onLayoutLevelScale(double width, double height, double scale, const core::Value& flag);

    host::GameNode* tray() const;
    BoostButtonsDialog* boostButtons() const;

    static void bind(core::ClassBuilder<InGameUIDialog>& b);

private:
    core::ObjectRef tray_;
};

}  // namespace atelier::game
