#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the in-level HUD reads and calls by name, and the texts and images it shows, interned once.
namespace atelier::game::hudNames {
using namespace game::keys;
using core::Name;

// classes and blueprints
inline const Name InGameUIDialog{"InGameUIDialog"};
inline const Name Clock{"Clock"};
inline const Name FloaterEarnStar{"FloaterEarnStar"};
inline const Name small_star_earned{"small_star_earned"};
inline const Name small_diamond_earned{"small_diamond_earned"};

// its parts, by name
inline const Name clock_container{"clock_container"};
inline const Name clock{"clock"};
inline const Name clock_frame{"clock_frame"};
inline const Name nextCustomerButton{"nextCustomerButton"};
inline const Name nextCustomerSprite{"nextCustomerSprite"};
inline const Name container{"container"};
inline const Name background_sparkles{"background_sparkles"};
inline const Name calendar{"calendar"};
inline const Name episode_text{"episode_text"};
inline const Name episode_value{"episode_value"};
inline const Name menu{"menu"};
inline const Name game_elements{"game_elements"};
inline const Name score_field{"score_field"};
inline const Name score_value{"score_value"};
inline const Name score_text{"score_text"};
inline const Name mouse_hole{"mouse_hole"};
inline const Name mouse_found{"mouse_found"};
inline const Name mouse_count{"mouse_count"};
inline const Name stars{"stars"};
inline const Name tray{"tray"};
inline const Name coin_follow_target{"coin_follow_target"};
inline const Name earned{"earned"};
inline const Name hasNextCusotmer{"hasNextCusotmer"};

// the level, the player and the clock
inline const Name forceMaxTraySize{"forceMaxTraySize"};
inline const Name maxTraySize{"maxTraySize"};
inline const Name levelDuration{"levelDuration"};
inline const Name elapsedTime{"elapsedTime"};
inline const Name inTutorial{"inTutorial"};
inline const Name layoutLevel{"layoutLevel"};
inline const Name requestMenu{"requestMenu"};
inline const Name endTime{"endTime"};
inline const Name reversed{"reversed"};
inline const Name running{"running"};
inline const Name pointer{"pointer"};
inline const Name pointerSpeed{"pointerSpeed"};
inline const Name clockPastTimeFace{"clockPastTimeFace"};
inline const Name clockFacePointer{"clockFacePointer"};
inline const Name clockFaceReverse{"clockFaceReverse"};
inline const Name starId{"starId"};
inline const Name star{"star"};
inline const Name diamond{"diamond"};

// texts and images
inline const Name CUSTOMER_CALLED{"CUSTOMER_CALLED"};
inline const Name ENDLESS{"ENDLESS"};
inline const Name BONUS{"BONUS"};
inline const Name EPISODE{"EPISODE"};
inline const Name SCORE{"SCORE"};
inline const Name levelArea{"images/gui/hud/level_area"};
inline const Name clockFrameGold{"images/gui/hud/clock_frame_gold"};
inline const Name clockFrameGreen{"images/gui/hud/clock_frame_green"};
inline const Name clockFrameOrange{"images/gui/hud/clock_frame_orange"};
inline const Name clockFrameRed{"images/gui/hud/clock_frame_red"};
}  // namespace atelier::game::hudNames
