/*
 * Defines the interned names that the HUD code uses as table keys, node names, class names, text
 * ids and image paths. The header declares each one `extern`, and the single definition here is
 * what all its users link to. A new name therefore needs a line in both places: without the
 * declaration, a namespace-level `const` would stay private to this source.
 */
#include "game/hud/hudNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::hudNames {

// A lower priority number is initialised earlier, and objects without the attribute come last, so
// static objects elsewhere may use these names in their constructors. Between different sources,
// objects that share priority 1000 have no fixed order, so such an object must not rely on these.
[[gnu::init_priority(1000)]] const Name InGameUIDialog{"InGameUIDialog"};
[[gnu::init_priority(1000)]] const Name Clock{"Clock"};
[[gnu::init_priority(1000)]] const Name FloaterEarnStar{"FloaterEarnStar"};
[[gnu::init_priority(1000)]] const Name small_diamond_earned{"small_diamond_earned"};
[[gnu::init_priority(1000)]] const Name clock_container{"clock_container"};
[[gnu::init_priority(1000)]] const Name clock{"clock"};
[[gnu::init_priority(1000)]] const Name clock_frame{"clock_frame"};
[[gnu::init_priority(1000)]] const Name nextCustomerButton{"nextCustomerButton"};
[[gnu::init_priority(1000)]] const Name nextCustomerSprite{"nextCustomerSprite"};
[[gnu::init_priority(1000)]] const Name background_sparkles{"background_sparkles"};
[[gnu::init_priority(1000)]] const Name calendar{"calendar"};
[[gnu::init_priority(1000)]] const Name episode_text{"episode_text"};
[[gnu::init_priority(1000)]] const Name game_elements{"game_elements"};
[[gnu::init_priority(1000)]] const Name score_text{"score_text"};
[[gnu::init_priority(1000)]] const Name mouse_hole{"mouse_hole"};
[[gnu::init_priority(1000)]] const Name mouse_found{"mouse_found"};
[[gnu::init_priority(1000)]] const Name mouse_count{"mouse_count"};
// Lookups go by the text in quotes, so this spelling has to stay identical to the key used
// wherever the value is written or read.
[[gnu::init_priority(1000)]] const Name hasNextCusotmer{"hasNextCusotmer"};
[[gnu::init_priority(1000)]] const Name forceMaxTraySize{"forceMaxTraySize"};
[[gnu::init_priority(1000)]] const Name maxTraySize{"maxTraySize"};
[[gnu::init_priority(1000)]] const Name levelDuration{"levelDuration"};
[[gnu::init_priority(1000)]] const Name elapsedTime{"elapsedTime"};
[[gnu::init_priority(1000)]] const Name inTutorial{"inTutorial"};
[[gnu::init_priority(1000)]] const Name layoutLevel{"layoutLevel"};
[[gnu::init_priority(1000)]] const Name endTime{"endTime"};
[[gnu::init_priority(1000)]] const Name reversed{"reversed"};
[[gnu::init_priority(1000)]] const Name running{"running"};
[[gnu::init_priority(1000)]] const Name pointerSpeed{"pointerSpeed"};
// This key and the next two carry image paths in the clock's blueprint, not node names.
[[gnu::init_priority(1000)]] const Name clockPastTimeFace{"clockPastTimeFace"};
[[gnu::init_priority(1000)]] const Name clockFacePointer{"clockFacePointer"};
[[gnu::init_priority(1000)]] const Name clockFaceReverse{"clockFaceReverse"};
[[gnu::init_priority(1000)]] const Name starId{"starId"};
[[gnu::init_priority(1000)]] const Name star{"star"};
[[gnu::init_priority(1000)]] const Name CUSTOMER_CALLED{"CUSTOMER_CALLED"};
[[gnu::init_priority(1000)]] const Name ENDLESS{"ENDLESS"};
[[gnu::init_priority(1000)]] const Name BONUS{"BONUS"};
// `EPISODE` and `SCORE` are given to labels as `textId`, so they are ids to be looked up, not the
// words shown.
[[gnu::init_priority(1000)]] const Name EPISODE{"EPISODE"};
[[gnu::init_priority(1000)]] const Name SCORE{"SCORE"};
// From here on the identifier and the text differ: the text is an image path, and moving a picture
// means changing it here only for code that goes through the name.
[[gnu::init_priority(1000)]] const Name levelArea{"images/gui/hud/level_area"};
[[gnu::init_priority(1000)]] const Name clockFrameGold{"images/gui/hud/clock_frame_gold"};
[[gnu::init_priority(1000)]] const Name clockFrameGreen{"images/gui/hud/clock_frame_green"};
[[gnu::init_priority(1000)]] const Name clockFrameOrange{"images/gui/hud/clock_frame_orange"};
[[gnu::init_priority(1000)]] const Name clockFrameRed{"images/gui/hud/clock_frame_red"};

}  // namespace atelier::game::hudNames
