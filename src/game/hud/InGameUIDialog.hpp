#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/nodes/Sprite.hpp"

namespace atelier::game {

class BoostButtonsDialog;

// The HUD of a shift, kept in `guiBar`: the shift clock, the button that calls the next
// customer early, the level label, the score, five indicators of the level's goals (stars, or
// diamonds on challenge and endless levels), the mouse counter of endless levels, the heroine's
// tray (made, registered and sized here), the pause button and the booster column beside it.
// It lays itself out along the left edge on a wide screen, else along the bottom, and slides in
// and out as the engine shows and hides it.
class InGameUIDialog : public host::Sprite {
public:
    using Sprite::Sprite;

    static constexpr double kSideFormRatio = 1.5228426395939088;
    static constexpr double kSideHidden = -380;
    static constexpr double kBottomHidden = 310;
    static constexpr double kSlideMs = 2000;
    static constexpr double kShowHideDelayMs = 100;
    static constexpr double kClockShift = 150;
    static constexpr int kScoreUpdateDelay = 100;

    // The parts, by name.
    core::Value container, clock, tray, scoreValue, scoreField, scoreText, mouseHole, mouseCount, mouseFound, nextCustomerButton;
    core::Value clockContainer, clockFrame, episodeText, episodeValue, calendar, menu, background, backgroundSparkles, stars;
    core::Value coinFollowTarget;
    core::Value boostButtonsContainer;
    core::TablePtr starsTable = core::Table::make();
    int completionState = 0;
    core::Str indicatorType{"star"};
    bool challengeMode = false;
    bool endlessMode = false;
    bool isBonus = false;
    core::Value isSideMenu;  // unset until the first layout
    bool isShowingHUD = false;
    bool isAnimating = false;
    double previousScore = -1;
    int scoreUpdateDelay = kScoreUpdateDelay;
    int currentClockFaceState = 1;
    double visualHeight = 1297;

    // --- the engine's hooks ---
    void setup();
    void onLevelInitialized();
    void onLevelStart();
    void onTick(double dt) override;
    void showHide(bool show, bool animated);
    void onLayoutLevelScale(double width, double height, double scale, const core::Value& flag);
    double getVerticalHUDVisibleWidth() const;
    void showMouse();

    // --- its own operations ---
    void onLayout();
    void updateClockFrame();
    void updateScore(bool force);
    void tryCreateStarFloater();
    void hideCustomerSpawnButton();
    void showHideAnimated(bool show);
    // The next-customer button's click: calls the next group now while the shift runs.
    void onNextCustomerClicked();

    bool sideForm() const { return isSideMenu.truthy(); }
    BoostButtonsDialog* boostButtons() const;

    static void bind(core::ClassBuilder<InGameUIDialog>& b);

private:
    host::GameNode* part(const core::Value& v) const { return v.as<host::GameNode>(); }
    void findParts();
    void setUpNextCustomerButton();
    void setUpLevelKind();
    void addIndicators();
    void layoutSide();
    void layoutBottom();
    void placeContainer(bool shown);
    void setFace(int state);
    const std::string& miceText(double found);

    // The count of mice last written out, so a frame with the same count formats nothing.
    std::optional<double> miceShown_;
    std::string miceText_;
};

}  // namespace atelier::game
