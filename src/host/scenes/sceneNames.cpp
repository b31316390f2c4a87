/*
 * Holds the names that the scene code shares with data: class names, globals, setup keys, and the
 * names of nodes and dialogs. The quoted text is what lookups use, so changing it breaks the match
 * with descriptions and scripts, while the C++ identifier matters only to the code.
 */
#include "host/scenes/sceneNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::sceneNames {

// A lower priority number is constructed earlier, and objects without the attribute come after all
// numbered ones. A new name needs the same attribute, or another file's static object could use it
// before it is made.
[[gnu::init_priority(1000)]] const Name FadeBlackTransition{"FadeBlackTransition"};
[[gnu::init_priority(1000)]] const Name GameScene{"GameScene"};
[[gnu::init_priority(1000)]] const Name MapScene{"MapScene"};
[[gnu::init_priority(1000)]] const Name MirtDialog{"MirtDialog"};
[[gnu::init_priority(1000)]] const Name Scene{"Scene"};
[[gnu::init_priority(1000)]] const Name SplashScene{"SplashScene"};
[[gnu::init_priority(1000)]] const Name Transition{"Transition"};
// The three splash times are read as globals by SplashScene, which has a fallback for each.
[[gnu::init_priority(1000)]] const Name SPLASH_DISPLAY_TIME{"SPLASH_DISPLAY_TIME"};
[[gnu::init_priority(1000)]] const Name SPLASH_FADE_IN_TIME{"SPLASH_FADE_IN_TIME"};
[[gnu::init_priority(1000)]] const Name SPLASH_FADE_OUT_TIME{"SPLASH_FADE_OUT_TIME"};
[[gnu::init_priority(1000)]] const Name dialogs{"dialogs"};
// The global under which Scenes::enter publishes the new scene before its `init` runs.
[[gnu::init_priority(1000)]] const Name scene{"scene"};
[[gnu::init_priority(1000)]] const Name splashSequence{"splashSequence"};
// The dialog named by the built-in "start" scene, as `map_world` is for "map".
[[gnu::init_priority(1000)]] const Name start_dialog{"start_dialog"};
// Child names that YesNoDialog looks up; a button that is not found is left out without an error.
[[gnu::init_priority(1000)]] const Name BUTTON_NO{"BUTTON_NO"};
[[gnu::init_priority(1000)]] const Name BUTTON_YES{"BUTTON_YES"};
[[gnu::init_priority(1000)]] const Name HEADER{"HEADER"};
[[gnu::init_priority(1000)]] const Name MESSAGE{"MESSAGE"};
[[gnu::init_priority(1000)]] const Name NO_INTERNET{"NO_INTERNET"};
[[gnu::init_priority(1000)]] const Name balloonHide{"balloonHide"};
[[gnu::init_priority(1000)]] const Name closeDialog{"closeDialog"};
[[gnu::init_priority(1000)]] const Name content{"content"};
[[gnu::init_priority(1000)]] const Name dialog{"dialog"};
[[gnu::init_priority(1000)]] const Name dialogHide{"dialogHide"};
[[gnu::init_priority(1000)]] const Name dialogShow{"dialogShow"};
// The text has a hyphen, which a C++ identifier cannot contain, so the two differ here.
[[gnu::init_priority(1000)]] const Name inGame{"in-game"};
[[gnu::init_priority(1000)]] const Name main_menu{"main_menu"};
[[gnu::init_priority(1000)]] const Name map_world{"map_world"};
// A separate name from `MESSAGE`; the lower-case spelling is part of the key.
[[gnu::init_priority(1000)]] const Name message{"message"};
[[gnu::init_priority(1000)]] const Name minHeight{"minHeight"};
[[gnu::init_priority(1000)]] const Name minWidth{"minWidth"};
[[gnu::init_priority(1000)]] const Name mode{"mode"};
// With `yes`, a field read from the dialog at the click; nil there means that the button just
// closes it.
[[gnu::init_priority(1000)]] const Name no{"no"};
// Looked up on the transition node by Scenes::gotoScene, and called only when it is a function.
[[gnu::init_priority(1000)]] const Name onActivate{"onActivate"};
[[gnu::init_priority(1000)]] const Name yes{"yes"};
[[gnu::init_priority(1000)]] const Name yes_no{"yes_no"};
[[gnu::init_priority(1000)]] const Name button_continue{"button_continue"};
[[gnu::init_priority(1000)]] const Name button_replay{"button_replay"};
[[gnu::init_priority(1000)]] const Name stars{"stars"};
[[gnu::init_priority(1000)]] const Name score_number_label{"score_number_label"};
[[gnu::init_priority(1000)]] const Name goals{"goals"};
[[gnu::init_priority(1000)]] const Name setupDiamonds{"setupDiamonds"};
[[gnu::init_priority(1000)]] const Name setupStars{"setupStars"};
[[gnu::init_priority(1000)]] const Name newlyReached{"newlyReached"};
[[gnu::init_priority(1000)]] const Name setupRewards{"setupRewards"};
[[gnu::init_priority(1000)]] const Name splashTransition{"splashTransition"};
[[gnu::init_priority(1000)]] const Name levelDone{"levelDone"};
[[gnu::init_priority(1000)]] const Name normalLevelDone{"normalLevelDone"};
[[gnu::init_priority(1000)]] const Name scoreLabel{"scoreLabel"};
[[gnu::init_priority(1000)]] const Name score_window{"score_window"};
[[gnu::init_priority(1000)]] const Name back{"back"};
[[gnu::init_priority(1000)]] const Name banner_text{"banner_text"};

}  // namespace atelier::host::sceneNames
