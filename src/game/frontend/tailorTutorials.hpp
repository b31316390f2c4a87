#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

class UITutorialRunner;

// The three tailor tutorials of `UITutorial`: the introduction (chapter 1 level 5), the sewing
// minigame (chapter 1 level 9) and the choice of materials (chapter 3 level 6). The tailor HUD
// starts the first one due at the level being played, in place of its own countdown; each runs
// the countdown itself, holds the first minigame's time bar while it explains the minigame, and
// lets the bar run again at its last step.
void registerTailorTutorials(core::Runtime& rt, UITutorialRunner& runner);

}  // namespace atelier::game
