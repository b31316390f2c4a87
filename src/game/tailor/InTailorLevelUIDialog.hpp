#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::game {

// The HUD of a tailor level, in place of the in-level HUD: the level's identifier, the score,
// five star slots and the pause button. It opens the tailor minigame dialog, counts down to the
// first minigame (unless a tailor tutorial is due, which does that itself), and passes each
// minigame entry the level hands it on to the dialog.
class InTailorLevelUIDialog : public host::Sprite {
public:
    using Sprite::Sprite;

    // The GuiBar hooks.
    void setup();
    void onLevelInitialized();
    void onLevelStart() {}
    void onTick(double dt) override;
    void showHide(bool show, bool animated);
    void onLayoutLevelScale(double width, double height, double scale, bool flag);
    double getVerticalHUDVisibleWidth() const;
    void startMinigame();
    void createMinigame(const core::Value& entry);

    void onLayout();
    void showHideAnimated(bool show);
    void updateScore(bool force);
    void tryCreateStarFloater();
    bool hasPendingTutorial();

    core::Value tailorDialog;
    core::Value tempCounter;
    core::Value starsTable;
    int completionState = 0;
    double previousScore = -1;
    bool isSideMenu = false;
    bool isShowingHUD = false;
    bool isAnimating = false;
    double levelScale = 1;

    static constexpr double kSideRatio = 1.5228426395939088;
    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<InTailorLevelUIDialog>& b);

private:
    host::GameNode* container() const;
    host::Point hiddenPosition() const;
    void placeCounter();
};

}  // namespace atelier::game
