#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The main menu ("main_menu"): the map's options menu (`mode` "mapscene") and the pause menu
// of a level (`mode` "in-game"). A row of round buttons (settings, how to play, customer
// support, and credits and exit on the map, or back to the map and retry in a level) under a
// ribbon that opens like a fan in five ticks, with the back, language, avatar and the social
// buttons around it.
class MainMenuDialog : public host::MirtDialog {
public:
    MainMenuDialog(core::Runtime& rt, core::ClassInfo* cls);

    core::Value mode;
    // The ribbon's reveal: arc, radius, start angle, points, the step counter and the fraction.
    double arc = 5.5;
    double radius = 0;
    double startAngle = 0;
    int fanPoints = 20;
    double counter = 0;
    double fraction = 0;
    bool revealing = true;

    void init(const core::TablePtr& setup) override;
    void setup();
    void onShow() override;
    void onTick(double dt) override;
    void layout() override;
    void onClose() override;
    void setProgress(double f);

    static core::TablePtr description(core::Runtime& rt);
    // The menu's button blueprints in `blueprints`.
    static void registerBlueprints(core::Runtime& rt);
    static void bind(core::ClassBuilder<MainMenuDialog>& b);

private:
    host::GameNode* addButton(const char* blueprint, double rowOffset, bool inRow, std::function<void()> action);
    void confirm(const char* textKey, std::function<void()> yes);
    bool inGame() const;
    bool resumed_ = false;
};

}  // namespace atelier::game
