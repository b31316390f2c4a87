#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the level core reads from tables and objects and the hooks it calls by name, interned once.
namespace atelier::host::levelNames {
using namespace host::keys;
using core::Name;
// classes
inline const Name MirtLevel{"MirtLevel"};
inline const Name Station{"Station"};
inline const Name Character{"Character"};
inline const Name Hints{"Hints"};
inline const Name FloaterManager{"FloaterManager"};
inline const Name Tray{"Tray"};

// globals
inline const Name levelDesc{"levelDesc"};
inline const Name hero{"hero"};
inline const Name hints{"hints"};
inline const Name floaterManager{"floaterManager"};
inline const Name layoutLevel{"layoutLevel"};
inline const Name onLayoutLevelScale{"onLayoutLevelScale"};
inline const Name TailorLevel{"TailorLevel"};
inline const Name LARK{"LARK"};

// level description and LARK keys
inline const Name objects{"objects"};
inline const Name defaultProductSettings{"defaultProductSettings"};
inline const Name compoundProducts{"compoundProducts"};
inline const Name triggers{"triggers"};
inline const Name autoStartShift{"autoStartShift"};
inline const Name heroId{"heroId"};
inline const Name levelDuration{"levelDuration"};
inline const Name spawnDelay{"spawnDelay"};
// The trigger types a description may name (type to true): the engine's, and those the game adds.
inline const Name triggerTypes{"triggerTypes"};
inline const Name forceMaxTraySize{"forceMaxTraySize"};
inline const Name valuesFile{"valuesFile"};
inline const Name typesFile{"typesFile"};
inline const Name layoutPath{"layoutPath"};
inline const Name defaultsPath{"defaultsPath"};
inline const Name chapterPath{"chapterPath"};
inline const Name levelPath{"levelPath"};
inline const Name closeDelay{"closeDelay"};
inline const Name animationFrames{"animationFrames"};
inline const Name InGameUIDialog{"InGameUIDialog"};
inline const Name InTailorLevelUIDialog{"InTailorLevelUIDialog"};
inline const Name velissa{"velissa"};

// level values
inline const Name shiftExtraTime{"shiftExtraTime"};
// an endless level's waves and its clock
inline const Name triggerWaves{"triggerWaves"};
inline const Name endlessTime{"endlessTime"};
inline const Name endlessTimeSpeedIncreasePerWave{"endlessTimeSpeedIncreasePerWave"};
inline const Name heroWalkSpeed{"heroWalkSpeed"};
inline const Name maxTraySize{"maxTraySize"};
inline const Name cleanBonus{"cleanBonus"};
inline const Name cleanBonusComboAdd{"cleanBonusComboAdd"};

// trigger entries
inline const Name trigger{"trigger"};
inline const Name spawn{"spawn"};
inline const Name startShift{"startShift"};
inline const Name finishShift{"finishShift"};

// the level's layers, by node name
inline const Name gameLayer{"gameLayer"};
inline const Name topLayer{"topLayer"};
inline const Name guiLayer{"guiLayer"};
inline const Name fadeLayer{"fadeLayer"};
inline const Name systemLayer{"systemLayer"};

// fields the level keeps as data
inline const Name result{"result"};
inline const Name layoutId{"layoutId"};

// level hooks and operations, called by name
inline const Name preInitializeLevel{"preInitializeLevel"};
inline const Name initializeLevel{"initializeLevel"};
inline const Name onLevelInitialized{"onLevelInitialized"};
inline const Name onProductsInitialized{"onProductsInitialized"};
inline const Name onLevelStart{"onLevelStart"};
inline const Name onLevelEnd{"onLevelEnd"};
inline const Name onLevelDone{"onLevelDone"};
inline const Name createPostShiftAnimation{"createPostShiftAnimation"};
inline const Name onShiftFinishEnd{"onShiftFinishEnd"};
inline const Name fireTrigger{"fireTrigger"};
inline const Name spawnCustomerGroup{"spawnCustomerGroup"};
inline const Name getDifficultyValue{"getDifficultyValue"};
inline const Name createAnimation{"createAnimation"};
inline const Name hasWon{"hasWon"};
inline const Name resolveActor{"resolveActor"};
inline const Name handleClick{"handleClick"};
inline const Name onCharacterWorkAssigned{"onCharacterWorkAssigned"};

// the gui bar and the event
inline const Name showHide{"showHide"};

// music options
inline const Name music{"music"};
inline const Name mood{"mood"};
inline const Name quickFade{"quickFade"};

// objects, work and animation
inline const Name workDuration{"workDuration"};
inline const Name actorWorkDurationMultiplier{"actorWorkDurationMultiplier"};
inline const Name defaultAnim{"defaultAnim"};
inline const Name isUsed{"isUsed"};
inline const Name tray{"tray"};
inline const Name isDefaultTray{"isDefaultTray"};
inline const Name maxSize{"maxSize"};

// characters
inline const Name selected{"selected"};
inline const Name workActive{"workActive"};
inline const Name onCreated{"onCreated"};
inline const Name isLeaving{"isLeaving"};

// stations
inline const Name cleanDuration{"cleanDuration"};

// the player's record and rewards
inline const Name getLevelStats{"getLevelStats"};
inline const Name completionState{"completionState"};
inline const Name addCoins{"addCoins"};
inline const Name addDiamonds{"addDiamonds"};
inline const Name addSmallPresent{"addSmallPresent"};
inline const Name addBigPresent{"addBigPresent"};
inline const Name getBoostAmount{"getBoostAmount"};
inline const Name setBoostAmount{"setBoostAmount"};

// hints and floaters
inline const Name request{"request"};
inline const Name arrow{"arrow"};
inline const Name kind{"kind"};
inline const Name callback{"callback"};
inline const Name floater{"floater"};

// tutorial levels: the description's keys, the steps' keys, the happenings a step waits for
inline const Name TutorialLevel{"TutorialLevel"};
inline const Name tutorialId{"tutorialId"};
inline const Name tutorialSteps{"tutorialSteps"};
inline const Name tutorialBeforeShiftStart{"tutorialBeforeShiftStart"};
inline const Name repeatableTutorial{"repeatableTutorial"};
inline const Name inTutorial{"inTutorial"};
inline const Name waitFor{"waitFor"};
inline const Name onTrue{"onTrue"};
inline const Name onFalse{"onFalse"};
inline const Name field{"field"};
inline const Name value{"value"};
inline const Name oldValueField{"oldValueField"};
inline const Name tipType{"tipType"};
inline const Name arrowId{"arrowId"};
inline const Name arrowType{"arrowType"};
inline const Name isInputActive{"isInputActive"};
inline const Name inputActive{"inputActive"};
inline const Name oldOnClick{"oldOnClick"};
inline const Name onArrowObjectClick{"onArrowObjectClick"};
inline const Name onTutorialCustomerOrdering{"onTutorialCustomerOrdering"};
inline const Name onHeroWorkFinish{"onHeroWorkFinish"};
inline const Name onTutorialCustomerWantsToPaying{"onTutorialCustomerWantsToPaying"};
inline const Name onMinigameStarted{"onMinigameStarted"};
// the mice caught in the level, kept in its statistics
inline const Name miceFound{"miceFound"};
}  // namespace atelier::host::levelNames
