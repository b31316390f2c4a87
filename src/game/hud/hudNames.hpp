#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the in-level HUD reads and calls by name, and the texts and images it shows, interned once.
namespace atelier::game::hudNames {
using namespace game::keys;
using core::Name;

// classes and blueprints
extern const Name InGameUIDialog;
extern const Name Clock;
extern const Name FloaterEarnStar;
extern const Name small_diamond_earned;

// its parts, by name
extern const Name clock_container;
extern const Name clock;
extern const Name clock_frame;
extern const Name nextCustomerButton;
extern const Name nextCustomerSprite;
extern const Name background_sparkles;
extern const Name calendar;
extern const Name episode_text;
extern const Name game_elements;
extern const Name score_text;
extern const Name mouse_hole;
extern const Name mouse_found;
extern const Name mouse_count;
extern const Name hasNextCusotmer;

// the level, the player and the clock
extern const Name forceMaxTraySize;
extern const Name maxTraySize;
extern const Name levelDuration;
extern const Name elapsedTime;
extern const Name inTutorial;
extern const Name layoutLevel;
extern const Name endTime;
extern const Name reversed;
extern const Name running;
extern const Name pointerSpeed;
extern const Name clockPastTimeFace;
extern const Name clockFacePointer;
extern const Name clockFaceReverse;
extern const Name starId;
extern const Name star;

// texts and images
extern const Name CUSTOMER_CALLED;
extern const Name ENDLESS;
extern const Name BONUS;
extern const Name EPISODE;
extern const Name SCORE;
extern const Name levelArea;
extern const Name clockFrameGold;
extern const Name clockFrameGreen;
extern const Name clockFrameOrange;
extern const Name clockFrameRed;
}  // namespace atelier::game::hudNames
