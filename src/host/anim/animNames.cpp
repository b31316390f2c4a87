/*
 * Defines the name constants the animation code shares, set up when the program starts. The header
 * that declares them extern has to be included here: a const at namespace scope is otherwise
 * private to its file, and code using the names would fail to link. A new name needs a line in
 * both files.
 */
#include "host/anim/animNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::animNames {

// Lower priorities are constructed first and objects without one after them, so a static object
// elsewhere with no priority can already use these names. One with a priority below 1000 cannot,
// and between files that both use 1000 the order is open.
[[gnu::init_priority(1000)]] const Name Modifier{"Modifier"};
[[gnu::init_priority(1000)]] const Name ModifierRoot{"ModifierRoot"};
[[gnu::init_priority(1000)]] const Name anchor{"anchor"};
[[gnu::init_priority(1000)]] const Name blink{"blink"};
[[gnu::init_priority(1000)]] const Name center{"center"};
[[gnu::init_priority(1000)]] const Name color{"color"};
[[gnu::init_priority(1000)]] const Name eScale{"eScale"};
[[gnu::init_priority(1000)]] const Name easeInOut{"easeInOut"};
[[gnu::init_priority(1000)]] const Name easeOut{"easeOut"};
[[gnu::init_priority(1000)]] const Name emitter{"emitter"};
[[gnu::init_priority(1000)]] const Name enabled{"enabled"};
[[gnu::init_priority(1000)]] const Name endAlpha{"endAlpha"};
[[gnu::init_priority(1000)]] const Name ex{"ex"};
[[gnu::init_priority(1000)]] const Name ey{"ey"};
[[gnu::init_priority(1000)]] const Name fadeIn{"fadeIn"};
[[gnu::init_priority(1000)]] const Name fadeOut{"fadeOut"};
[[gnu::init_priority(1000)]] const Name follow{"follow"};
[[gnu::init_priority(1000)]] const Name frame{"frame"};
[[gnu::init_priority(1000)]] const Name library{"library"};
[[gnu::init_priority(1000)]] const Name loop{"loop"};
[[gnu::init_priority(1000)]] const Name loops{"loops"};
[[gnu::init_priority(1000)]] const Name particle{"particle"};
[[gnu::init_priority(1000)]] const Name play{"play"};
[[gnu::init_priority(1000)]] const Name remove{"remove"};
[[gnu::init_priority(1000)]] const Name removeWhenFinished{"removeWhenFinished"};
[[gnu::init_priority(1000)]] const Name rotation{"rotation"};
[[gnu::init_priority(1000)]] const Name scaleX{"scaleX"};
[[gnu::init_priority(1000)]] const Name scaleY{"scaleY"};
[[gnu::init_priority(1000)]] const Name speedMultiplier{"speedMultiplier"};
[[gnu::init_priority(1000)]] const Name startAlpha{"startAlpha"};

}  // namespace atelier::host::animNames
