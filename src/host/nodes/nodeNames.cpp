/*
 * Holds the definitions behind the extern names of the header, which the node classes use as table
 * keys, hook names and class names. A new name needs its extern line there and its definition
 * here, with the same priority as the rest. Names used through this namespace but not defined
 * here, such as x or image, come in through the header's using directive for host::keys.
 */
#include "host/nodes/nodeNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::nodeNames {

// Lower priority numbers are initialised first and objects without one last. Plain C++ leaves the
// order between files open, so a static object elsewhere could otherwise read a name before it is
// built.
[[gnu::init_priority(1000)]] const Name Button{"Button"};
[[gnu::init_priority(1000)]] const Name Label{"Label"};
[[gnu::init_priority(1000)]] const Name Switch{"Switch"};
[[gnu::init_priority(1000)]] const Name a{"a"};
[[gnu::init_priority(1000)]] const Name b{"b"};
[[gnu::init_priority(1000)]] const Name bottom{"bottom"};
[[gnu::init_priority(1000)]] const Name color0{"color0"};
[[gnu::init_priority(1000)]] const Name color1{"color1"};
[[gnu::init_priority(1000)]] const Name downScale{"downScale"};
[[gnu::init_priority(1000)]] const Name font{"font"};
[[gnu::init_priority(1000)]] const Name g{"g"};
[[gnu::init_priority(1000)]] const Name hasHighlightFrame{"hasHighlightFrame"};
[[gnu::init_priority(1000)]] const Name hasPressedDownFrame{"hasPressedDownFrame"};
[[gnu::init_priority(1000)]] const Name label{"label"};
[[gnu::init_priority(1000)]] const Name onEndReached{"onEndReached"};
[[gnu::init_priority(1000)]] const Name overheadSign{"overheadSign"};
[[gnu::init_priority(1000)]] const Name parent{"parent"};
// ScrollPanel and Slider bind their methods under this same text, written there as a literal, so
// the spellings must stay equal.
[[gnu::init_priority(1000)]] const Name onMouseLeftDown{"onMouseLeftDown"};
[[gnu::init_priority(1000)]] const Name onMouseLeftUp{"onMouseLeftUp"};
[[gnu::init_priority(1000)]] const Name onMouseMoved{"onMouseMoved"};
[[gnu::init_priority(1000)]] const Name onMouseOut{"onMouseOut"};
[[gnu::init_priority(1000)]] const Name r{"r"};
[[gnu::init_priority(1000)]] const Name scrollNode{"scrollNode"};
[[gnu::init_priority(1000)]] const Name soundId{"soundId"};
[[gnu::init_priority(1000)]] const Name stage{"stage"};
[[gnu::init_priority(1000)]] const Name textSize{"textSize"};
[[gnu::init_priority(1000)]] const Name top{"top"};
[[gnu::init_priority(1000)]] const Name valueChanged{"valueChanged"};
[[gnu::init_priority(1000)]] const Name contentHeight{"contentHeight"};
[[gnu::init_priority(1000)]] const Name leaderboardItemUI{"leaderboardItemUI"};
[[gnu::init_priority(1000)]] const Name onSpinFinish{"onSpinFinish"};
[[gnu::init_priority(1000)]] const Name place{"place"};

}  // namespace atelier::host::nodeNames
