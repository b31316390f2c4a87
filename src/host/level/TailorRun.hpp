#pragma once

#include <cstddef>

#include "core/Value.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

class Level;

// The engine's drive of a tailor level: no customers and no shift clock, but the description's
// `minigames` handed one at a time to the HUD (`guiBar:createMinigame(entry)`) each time the
// level is asked for the next one, and the level's end once none is left.
class TailorRun {
public:
    explicit TailorRun(Level& level) : level_(level) {}

    // The shift's start: the HUD opens the tailor dialog and counts down to the first minigame.
    void start();
    // `NextMinigame(fadeCounter)`: the next entry to the HUD, or the end of the level.
    void next(double fadeCounter);
    // How many entries have been handed over so far.
    std::size_t handed() const { return handed_; }
    std::size_t entries() const;
    // How many hints had been made before the run started: the later ones are the level's (none
    // is before the start).
    std::size_t hintsBefore() const { return hintsBefore_; }

    void linkGuiBeforeTailor(const core::Value& dialog) { dialog_ = dialog; }
    const core::Value& dialog() const { return dialog_; }
    // The score floater goes on to the HUD's score field.
    void linkAfterTailor(const core::Value& guiBar, const core::Value& floater);
    void updateMasterTailorAchievement(double fadeCounter);

private:
    Level& level_;
    std::size_t handed_ = 0;
    bool ended_ = false;
    std::size_t hintsBefore_ = static_cast<std::size_t>(-1);
    core::Value dialog_;
};

// Binds the tailor level's calls on the engine class "TailorLevel".
void bindTailorLevel(core::Runtime& rt);

}  // namespace atelier::host
