/*
 * Defines the name constants with which the story code looks up globals, fields, child nodes and
 * classes. A new name needs an extern declaration in the header as well as its definition here.
 * The header must stay included, because a const at namespace scope without an earlier extern
 * declaration would be local to this file.
 */
#include "host/story/storyNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::storyNames {

// Objects without a priority are initialised after those that have one, so a static object
// elsewhere can use these names while it is being built. A definition without the attribute would
// lose that order across files.
[[gnu::init_priority(1000)]] const Name animationsDesc{"animationsDesc"};
[[gnu::init_priority(1000)]] const Name animationsList{"animationsList"};
[[gnu::init_priority(1000)]] const Name list{"list"};
[[gnu::init_priority(1000)]] const Name tree{"tree"};
[[gnu::init_priority(1000)]] const Name taskEnabled{"taskEnabled"};
// This is the stage's node name and the next one its class name; they differ only in case and are
// not interchangeable.
[[gnu::init_priority(1000)]] const Name storyStage{"storyStage"};
[[gnu::init_priority(1000)]] const Name StoryStage{"StoryStage"};
[[gnu::init_priority(1000)]] const Name storyBars{"storyBars"};
[[gnu::init_priority(1000)]] const Name storyBarsDuration{"storyBarsDuration"};
[[gnu::init_priority(1000)]] const Name clickToContinue{"clickToContinue"};
[[gnu::init_priority(1000)]] const Name inStory{"inStory"};
[[gnu::init_priority(1000)]] const Name startStory{"startStory"};
[[gnu::init_priority(1000)]] const Name endStory{"endStory"};
[[gnu::init_priority(1000)]] const Name showClickToContinue{"showClickToContinue"};
[[gnu::init_priority(1000)]] const Name hideClickToContinue{"hideClickToContinue"};
[[gnu::init_priority(1000)]] const Name StorySlot{"StorySlot"};
[[gnu::init_priority(1000)]] const Name FocusLayer{"FocusLayer"};
[[gnu::init_priority(1000)]] const Name focusLayer{"focusLayer"};
[[gnu::init_priority(1000)]] const Name getFocusLayer{"getFocusLayer"};
[[gnu::init_priority(1000)]] const Name focusHide{"focusHide"};
[[gnu::init_priority(1000)]] const Name spawnConscience{"spawnConscience"};
[[gnu::init_priority(1000)]] const Name removeConscience{"removeConscience"};
[[gnu::init_priority(1000)]] const Name conscienceLeaves{"conscienceLeaves"};
[[gnu::init_priority(1000)]] const Name baseAnimation{"baseAnimation"};
[[gnu::init_priority(1000)]] const Name defaultAnimation{"defaultAnimation"};

}  // namespace atelier::host::storyNames
