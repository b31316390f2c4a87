/*
 * Defines the names that the balloon code uses as table keys, class names, globals and operations.
 * Code reaches them through the `extern` declarations in the header, so the text of a key is
 * written in one place, and changing it here changes what the balloon code reads and writes in
 * data.
 */
#include "game/balloons/balloonNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::balloonNames {

// The priority puts these ahead of static objects that carry none. Inside this file they are made
// from top to bottom, so a name could build only on those above it.
[[gnu::init_priority(1000)]] const Name BalloonDialog{"BalloonDialog"};
[[gnu::init_priority(1000)]] const Name SmsBalloonDialog{"SmsBalloonDialog"};
[[gnu::init_priority(1000)]] const Name TypeLabel{"TypeLabel"};
[[gnu::init_priority(1000)]] const Name tipSide{"tipSide"};
[[gnu::init_priority(1000)]] const Name tipX{"tipX"};
[[gnu::init_priority(1000)]] const Name customTip{"customTip"};
[[gnu::init_priority(1000)]] const Name maxLineCount{"maxLineCount"};
[[gnu::init_priority(1000)]] const Name labelWidth{"labelWidth"};
[[gnu::init_priority(1000)]] const Name labelX{"labelX"};
[[gnu::init_priority(1000)]] const Name color0{"color0"};
[[gnu::init_priority(1000)]] const Name alpha0{"alpha0"};
[[gnu::init_priority(1000)]] const Name alpha1{"alpha1"};
// Unlike `alpha0` and `alpha1`, this and `alpha3` are not taken from a description: `putLook`
// writes 0 for both.
[[gnu::init_priority(1000)]] const Name alpha2{"alpha2"};
[[gnu::init_priority(1000)]] const Name alpha3{"alpha3"};
[[gnu::init_priority(1000)]] const Name style{"style"};
[[gnu::init_priority(1000)]] const Name topPadding{"topPadding"};
[[gnu::init_priority(1000)]] const Name sidePadding{"sidePadding"};
[[gnu::init_priority(1000)]] const Name bottomPadding{"bottomPadding"};
[[gnu::init_priority(1000)]] const Name content{"content"};
[[gnu::init_priority(1000)]] const Name choiceId{"choiceId"};
// The underscore is only in the C++ name, since `restrict` is a keyword in C; the key in data has
// none.
[[gnu::init_priority(1000)]] const Name restrict_{"restrict"};
// The balloon setup's key for what a description calls `restrict`; `putPassed` copies one to the
// other.
[[gnu::init_priority(1000)]] const Name restrictScreenPosition{"restrictScreenPosition"};
[[gnu::init_priority(1000)]] const Name doPopIn{"doPopIn"};
[[gnu::init_priority(1000)]] const Name doPopOut{"doPopOut"};
[[gnu::init_priority(1000)]] const Name delayBeforeHide{"delayBeforeHide"};
[[gnu::init_priority(1000)]] const Name spacing{"spacing"};
[[gnu::init_priority(1000)]] const Name avatarName{"avatarName"};
[[gnu::init_priority(1000)]] const Name owner{"owner"};
[[gnu::init_priority(1000)]] const Name wrapStyle{"wrapStyle"};
// `def` and `desc` are the two keys of the table `createMessageDialogDescription` returns: the
// balloon's setup and the completed description it was made from.
[[gnu::init_priority(1000)]] const Name def{"def"};
[[gnu::init_priority(1000)]] const Name desc{"desc"};
[[gnu::init_priority(1000)]] const Name unnamedDialog{"Unnamed Message Dialog"};
[[gnu::init_priority(1000)]] const Name defaultMessageBalloonWidth{"defaultMessageBalloonWidth"};
// Used as a factor on the text size, not as a size; 1.5 stands in when the global is no number.
[[gnu::init_priority(1000)]] const Name phoneTextSize{"phoneTextSize"};
[[gnu::init_priority(1000)]] const Name currentLoadedChapter{"currentLoadedChapter"};
[[gnu::init_priority(1000)]] const Name currentLoadedLevel{"currentLoadedLevel"};
[[gnu::init_priority(1000)]] const Name setupBalloonDialog{"setupBalloonDialog"};
[[gnu::init_priority(1000)]] const Name messageDialogs{"messageDialogs"};
[[gnu::init_priority(1000)]] const Name onMessageClick{"onMessageClick"};
[[gnu::init_priority(1000)]] const Name cpp_handleCommand{"cpp_handleCommand"};
[[gnu::init_priority(1000)]] const Name onShow{"onShow"};
[[gnu::init_priority(1000)]] const Name onHide{"onHide"};
[[gnu::init_priority(1000)]] const Name removeFromParent{"removeFromParent"};

}  // namespace atelier::game::balloonNames
