#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

class UITutorialRunner;

// The eight map tutorials of `UITutorial`: achievements and presents, the heroine's abilities,
// the challenge node, the endless nodes, the booster store, the coin and diamond widgets, and
// the daily challenges (introduction and reward). The map starts them with itself as input
// parent. One that walks through a screen of the meta-game starts only once the game has that
// screen.
void registerMapTutorials(core::Runtime& rt, UITutorialRunner& runner);

}  // namespace atelier::game
