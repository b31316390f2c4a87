#include "game/tutorial/tutorialNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::tutorialNames {

[[gnu::init_priority(1000)]] const Name day1{"day1"};
[[gnu::init_priority(1000)]] const Name boostTutorial{"boostTutorial"};
[[gnu::init_priority(1000)]] const Name autorestockerTutorial{"autorestockerTutorial"};
[[gnu::init_priority(1000)]] const Name tutorialSteps{"tutorialSteps"};
[[gnu::init_priority(1000)]] const Name tutorialBeforeShiftStart{"tutorialBeforeShiftStart"};
[[gnu::init_priority(1000)]] const Name repeatableTutorial{"repeatableTutorial"};
[[gnu::init_priority(1000)]] const Name endTutorialStep{"endTutorialStep"};
[[gnu::init_priority(1000)]] const Name createTargetHint{"createTargetHint"};
[[gnu::init_priority(1000)]] const Name activateBooster{"activateBooster"};
[[gnu::init_priority(1000)]] const Name s1r{"s1r"};

}  // namespace atelier::game::tutorialNames
