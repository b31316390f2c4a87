#pragma once

#include <vector>

#include "host/nodes/Sprite.hpp"

namespace atelier::game {

class Boost;

// The column of booster buttons beside the HUD: one button per booster the level spec offers,
// in list order. It sets each booster up for the level, ticks them, shows their state (the
// background, the stock, a dark fan over the active time and the cooldown) and fires a booster
// on a click, pushing every other booster of the level into its shared cooldown.
class BoostButtonsDialog : public host::Sprite {
public:
    using Sprite::Sprite;

    double buttonOffset = 160;
    double offsetX = 75;
    double offsetY = 340;
    core::Value boostsDesc;
    bool isShowingHUD = false;
    bool isAnimating = false;

    static constexpr double kHiddenX = 300;
    static constexpr double kSlideMs = 500;
    static constexpr double kShowDelayMs = 1000;
    static constexpr double kStaggerMs = 200;

    void setup() { initBoostButtons(); }
    void onLevelStart() {}
    void onTick(double dt) override;
    void onLayoutLevelScale(double width, double height, double scale, const core::Value& flag);
    void onShowHideHUD(bool show, bool animated);
    void showHideAnimated(bool show);
    void initBoostButtons();
    void updateBoosts(double dt);
    // Draws the dark share of the fan: the progress in growing mode, the rest of it otherwise.
    void updateBoostButtonCooldownAnimation(Boost& booster, bool growing);
    void onBoostStateChanged(Boost& booster);
    // Makes every button clickable and enabled, or neither.
    void activateBooster(bool enabled);
    // A click on a booster's button: fired when it is ready, with the shared cooldown after.
    bool onBoostClicked(Boost& booster);

    // The level's boosters and their buttons, in list order.
    std::vector<Boost*> boosters() const;
    std::vector<host::GameNode*> buttons() const;

    static void bind(core::ClassBuilder<BoostButtonsDialog>& b);

private:
    struct Entry {
        core::ObjectRef booster;
        core::ObjectRef button;
    };
    void addButton(Boost& booster, std::size_t k);
    std::vector<Entry> entries_;
};

}  // namespace atelier::game
