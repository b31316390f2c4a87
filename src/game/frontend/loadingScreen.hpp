#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The scene entries that frame the front end: "splash", the branding splash sequence, and
// "splashTransition", the loading screen of every change between the title, the map and a level
// (a 300 ms fade over a random portrait of the heroine, "LOADING" and a loading tip).
//
// The portrait and the tip are drawn from `math.Random` when the loading screen is first used
// rather than when the entry is registered, so that loading the game draws nothing from the one
// random source (a level played without the front end plays as it always did). The tip is then
// kept for the whole run; the portrait is drawn anew at every start of the transition.
void registerLoadingScreen(core::Runtime& rt);

// The portrait images, in the order of the draw (`Random(1, 5)`).
inline constexpr const char* kLoadingPortraits[] = {
    "images/gui/screen_loading/velissaloading_anxious", "images/gui/screen_loading/velissaloading_laugh",
    "images/gui/screen_loading/velissaloading_smile",   "images/gui/screen_loading/velissaloading_smirk",
    "images/gui/screen_loading/velissaloading_stunned"};

}  // namespace atelier::game
