/*
 * Defines the key constants that the matching header declares, so that the level code shares one
 * object per name. The quoted string is the key looked up in tables and objects, while the C++
 * identifier only serves the code. A new name needs both a declaration in the header and a
 * definition here.
 */
#include "game/level/levelNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::levelNames {

// Lower priorities are constructed earlier, and objects without the attribute come after them.
// Static objects elsewhere that have no priority can therefore use these names in their
// constructors. A name added without the attribute would lose that, since the order of ordinary
// statics across source files is not fixed.
[[gnu::init_priority(1000)]] const Name difficultyFrac{"difficultyFrac"};
[[gnu::init_priority(1000)]] const Name metaDifficultyFrac{"metaDifficultyFrac"};
[[gnu::init_priority(1000)]] const Name skipAllStory{"skipAllStory"};
[[gnu::init_priority(1000)]] const Name SKIP_STORY{"SKIP_STORY"};
[[gnu::init_priority(1000)]] const Name shuffleGroup{"shuffleGroup"};
// The trailing underscore belongs to the C++ identifier alone; the key is plain `triggers`.
[[gnu::init_priority(1000)]] const Name triggers_{"triggers"};
[[gnu::init_priority(1000)]] const Name startShift{"startShift"};
[[gnu::init_priority(1000)]] const Name finishShift{"finishShift"};
[[gnu::init_priority(1000)]] const Name hasWon{"hasWon"};
[[gnu::init_priority(1000)]] const Name musicMood{"musicMood"};
[[gnu::init_priority(1000)]] const Name shiftStart{"shiftStart"};
[[gnu::init_priority(1000)]] const Name closeDelay{"closeDelay"};
[[gnu::init_priority(1000)]] const Name defaultProductSettings{"defaultProductSettings"};
[[gnu::init_priority(1000)]] const Name defaultProductValue{"defaultProductValue"};
[[gnu::init_priority(1000)]] const Name possibleProducts{"possibleProducts"};
[[gnu::init_priority(1000)]] const Name isPostShiftAnimLevel{"isPostShiftAnimLevel"};
// This is a separate key from `stopAllSoundLoops` below, so the two must not be merged.
[[gnu::init_priority(1000)]] const Name stopAllSoundLoopsOnLevelEnd{"stopAllSoundLoopsOnLevelEnd"};
[[gnu::init_priority(1000)]] const Name onDeliver{"onDeliver"};
[[gnu::init_priority(1000)]] const Name clockSprite{"clockSprite"};
[[gnu::init_priority(1000)]] const Name onInitialized{"onInitialized"};
[[gnu::init_priority(1000)]] const Name showTray{"showTray"};
[[gnu::init_priority(1000)]] const Name hideTray{"hideTray"};
[[gnu::init_priority(1000)]] const Name spawnMouse{"spawnMouse"};
[[gnu::init_priority(1000)]] const Name onShiftFinishEnd{"onShiftFinishEnd"};
[[gnu::init_priority(1000)]] const Name shiftPendingFinish{"shiftPendingFinish"};
[[gnu::init_priority(1000)]] const Name createDialog{"createDialog"};
[[gnu::init_priority(1000)]] const Name openDialog{"openDialog"};
[[gnu::init_priority(1000)]] const Name createdInAnimation{"createdInAnimation"};
[[gnu::init_priority(1000)]] const Name isTestingAnimation{"isTestingAnimation"};
[[gnu::init_priority(1000)]] const Name validPosition{"validPosition"};
[[gnu::init_priority(1000)]] const Name game{"game"};
// The underscore is part of the key here, unlike the one ending `triggers_`.
[[gnu::init_priority(1000)]] const Name musicMoodEnd_original{"musicMoodEnd_original"};
[[gnu::init_priority(1000)]] const Name resetEmotionsOnFinish{"resetEmotionsOnFinish"};
[[gnu::init_priority(1000)]] const Name getActors{"getActors"};
[[gnu::init_priority(1000)]] const Name emotion{"emotion"};
[[gnu::init_priority(1000)]] const Name all{"all"};
[[gnu::init_priority(1000)]] const Name none{"none"};
[[gnu::init_priority(1000)]] const Name stopAllSoundLoops{"stopAllSoundLoops"};
// The level's method and a free function share this spelling; the `levelNames` qualifier keeps the
// constant apart from them.
[[gnu::init_priority(1000)]] const Name shuffleTriggers{"shuffleTriggers"};
[[gnu::init_priority(1000)]] const Name mood{"mood"};

}  // namespace atelier::game::levelNames
