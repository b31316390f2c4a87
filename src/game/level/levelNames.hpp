#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the level reads from tables, globals and objects of unknown class, interned once.
namespace atelier::game::levelNames {
using namespace game::keys;
using core::Name;
inline const Name difficultyFrac{"difficultyFrac"};
inline const Name metaDifficultyFrac{"metaDifficultyFrac"};
inline const Name skipAllStory{"skipAllStory"};
inline const Name SKIP_STORY{"SKIP_STORY"};
inline const Name shuffleGroup{"shuffleGroup"};
inline const Name triggers_{"triggers"};
inline const Name startShift{"startShift"};
inline const Name finishShift{"finishShift"};
inline const Name hasWon{"hasWon"};
inline const Name musicMood{"musicMood"};
inline const Name shiftStart{"shiftStart"};
inline const Name closeDelay{"closeDelay"};
inline const Name defaultProductSettings{"defaultProductSettings"};
inline const Name defaultProductValue{"defaultProductValue"};
inline const Name possibleProducts{"possibleProducts"};
inline const Name isPostShiftAnimLevel{"isPostShiftAnimLevel"};
inline const Name stopAllSoundLoopsOnLevelEnd{"stopAllSoundLoopsOnLevelEnd"};
inline const Name onDeliver{"onDeliver"};
inline const Name clockSprite{"clockSprite"};
inline const Name onInitialized{"onInitialized"};
inline const Name showTray{"showTray"};
inline const Name hideTray{"hideTray"};
inline const Name spawnMouse{"spawnMouse"};
inline const Name onShiftFinishEnd{"onShiftFinishEnd"};
inline const Name shiftPendingFinish{"shiftPendingFinish"};
inline const Name createDialog{"createDialog"};
inline const Name openDialog{"openDialog"};
inline const Name createdInAnimation{"createdInAnimation"};
inline const Name isTestingAnimation{"isTestingAnimation"};
inline const Name validPosition{"validPosition"};
inline const Name game{"game"};
inline const Name musicMoodEnd_original{"musicMoodEnd_original"};
inline const Name resetEmotionsOnFinish{"resetEmotionsOnFinish"};
inline const Name getActors{"getActors"};
inline const Name emotion{"emotion"};
inline const Name all{"all"};
inline const Name none{"none"};
inline const Name inputActive{"inputActive"};
inline const Name oldOnClick{"oldOnClick"};
inline const Name stopAllSoundLoops{"stopAllSoundLoops"};
inline const Name shuffleTriggers{"shuffleTriggers"};
inline const Name mood{"mood"};
// level spec checks
inline const Name boosters{"boosters"};
}  // namespace atelier::game::levelNames
