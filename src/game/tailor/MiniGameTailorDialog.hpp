#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The frame of a tailor level's minigames: a big frame where the running minigame stands, a
// small frame with the mannequin preview of the dress being made, and the time bar along which
// the minigame's coins lie. It builds each minigame the level hands over, with the entry's
// overrides, drains the bar while the minigame runs, ends the minigame when the bar is empty,
// and moves the dress picture on after each minigame.
class MiniGameTailorDialog : public host::MirtDialog {
public:
    MiniGameTailorDialog(core::Runtime& rt, core::ClassInfo* cls);

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;
    void setup();
    void createMinigame(const core::Value& entry);
    void activateMiniGame(const core::Value& minigame);
    void updateProgress(double delta);
    void UpdateMinigamePreview(const core::Value& typePreview);
    void UpdateDressFrame();
    void onLayoutLevelScale(double width, double height, double scale, bool flag);

    core::Value activeMiniGame;
    double progresCounter = 1;
    double secondsToLose = 0;  // ms
    bool timeStopped = false;
    core::Value miniGameType;
    core::Value minigameFrame;
    core::Value correct;
    double offsetWidth = 0;
    bool isSideMenu = false;

    static constexpr double kDefaultTime = 10000;
    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGameTailorDialog>& b);

private:
    host::GameNode* part(const core::Str& name) const { return getChild(name); }
};

}  // namespace atelier::game
