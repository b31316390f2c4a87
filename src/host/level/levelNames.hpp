#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the level core reads and binds, interned once.
namespace atelier::host::levelNames {
using namespace host::keys;
using core::Name;
// classes
inline const Name Level{"Level"};
inline const Name MirtLevel{"MirtLevel"};
inline const Name TutorialLevel{"TutorialLevel"};
inline const Name TailorLevel{"TailorLevel"};
inline const Name Object{"Object"};
inline const Name Station{"Station"};
inline const Name Chair{"Chair"};
inline const Name Character{"Character"};
inline const Name MirtCharacter{"MirtCharacter"};
inline const Name StationaryCharacter{"StationaryCharacter"};
inline const Name Hints{"Hints"};
inline const Name FloaterManager{"FloaterManager"};
inline const Name Floater{"Floater"};

// globals
inline const Name levelDesc{"levelDesc"};
inline const Name hero{"hero"};
inline const Name player{"player"};
inline const Name hints{"hints"};
inline const Name floaterManager{"floaterManager"};
inline const Name LARK{"LARK"};
inline const Name SKIP_STORY{"SKIP_STORY"};

// level description and LARK keys
inline const Name values{"values"};
inline const Name eventValues{"eventValues"};
inline const Name objects{"objects"};
inline const Name productSettings{"productSettings"};
inline const Name defaultProductSettings{"defaultProductSettings"};
inline const Name eventProductSettings{"eventProductSettings"};
inline const Name compoundProducts{"compoundProducts"};
inline const Name triggers{"triggers"};
inline const Name class_{"class"};
inline const Name autoStartShift{"autoStartShift"};
inline const Name heroId{"heroId"};
inline const Name eventDesc{"eventDesc"};
inline const Name valuesFile{"valuesFile"};
inline const Name typesFile{"typesFile"};
inline const Name layoutPath{"layoutPath"};
inline const Name defaultsPath{"defaultsPath"};
inline const Name chapterPath{"chapterPath"};
inline const Name levelPath{"levelPath"};
inline const Name gameplayScene{"gameplayScene"};
inline const Name scores{"scores"};
inline const Name rewards{"rewards"};
inline const Name challenge{"challenge"};
inline const Name endless{"endless"};
inline const Name default_{"default"};

// trigger entries
inline const Name trigger{"trigger"};
inline const Name spawn{"spawn"};
inline const Name startShift{"startShift"};
inline const Name finishShift{"finishShift"};

// level fields
inline const Name gameLayer{"gameLayer"};
inline const Name topLayer{"topLayer"};
inline const Name guiLayer{"guiLayer"};
inline const Name fadeLayer{"fadeLayer"};
inline const Name systemLayer{"systemLayer"};
inline const Name isGamePlayLevel{"isGamePlayLevel"};
inline const Name isPlaying{"isPlaying"};
inline const Name isPaused{"isPaused"};
inline const Name inTutorial{"inTutorial"};
inline const Name levelStage{"levelStage"};
inline const Name timerActive{"timerActive"};
inline const Name scoreMultiplier{"scoreMultiplier"};
inline const Name score{"score"};
inline const Name elapsedTime{"elapsedTime"};
inline const Name levelDuration{"levelDuration"};
inline const Name isShiftClosed{"isShiftClosed"};
inline const Name hasShiftFinished{"hasShiftFinished"};
inline const Name storyFadeAlpha{"storyFadeAlpha"};
inline const Name endLevelDelay{"endLevelDelay"};
inline const Name closeDelay{"closeDelay"};
inline const Name validPosition{"validPosition"};
inline const Name miceFound{"miceFound"};
inline const Name music{"music"};
inline const Name musicMood{"musicMood"};
inline const Name selectedObject{"selectedObject"};
inline const Name cleanChain{"cleanChain"};
inline const Name levelInfo{"levelInfo"};
inline const Name levelSpec{"levelSpec"};
inline const Name locationName{"locationName"};

// level hooks and operations
inline const Name init{"init"};
inline const Name preInitializeLevel{"preInitializeLevel"};
inline const Name initializeLevel{"initializeLevel"};
inline const Name onLevelInitialized{"onLevelInitialized"};
inline const Name onProductsInitialized{"onProductsInitialized"};
inline const Name onLevelStart{"onLevelStart"};
inline const Name onLevelEnd{"onLevelEnd"};
inline const Name createPostShiftAnimation{"createPostShiftAnimation"};
inline const Name onShiftFinishEnd{"onShiftFinishEnd"};
inline const Name shiftPendingFinish{"shiftPendingFinish"};
inline const Name fireTrigger{"fireTrigger"};
inline const Name spawnCustomerGroup{"spawnCustomerGroup"};
inline const Name getDifficultyValue{"getDifficultyValue"};
inline const Name createAnimation{"createAnimation"};
inline const Name preShift{"preShift"};
inline const Name hasWon{"hasWon"};
inline const Name shiftStart{"shiftStart"};
inline const Name calcValue{"calcValue"};
inline const Name calcValueI{"calcValueI"};
inline const Name getObject{"getObject"};
inline const Name getObjects{"getObjects"};
inline const Name getStations{"getStations"};
inline const Name getCharacters{"getCharacters"};
inline const Name getObjectsByExactType{"getObjectsByExactType"};
inline const Name getTray{"getTray"};
inline const Name getDefaultTray{"getDefaultTray"};
inline const Name addTray{"addTray"};
inline const Name getGameplayStage{"getGameplayStage"};
inline const Name calcCompletionState{"calcCompletionState"};
inline const Name layoutLevel{"layoutLevel"};
inline const Name addScore{"addScore"};
inline const Name createScoreFloater{"createScoreFloater"};
inline const Name createBonusFloater{"createBonusFloater"};
inline const Name createTextFloater{"createTextFloater"};
inline const Name incCleanChain{"incCleanChain"};
inline const Name spawnNextCustomer{"spawnNextCustomer"};
inline const Name hasNextCustomer{"hasNextCustomer"};
inline const Name countNonLeavingCustomers{"countNonLeavingCustomers"};
inline const Name selectObject{"selectObject"};
inline const Name resolveSprite{"resolveSprite"};
inline const Name onMinigameStarted{"onMinigameStarted"};
inline const Name onOrderPlaced{"onOrderPlaced"};

// objects and work
inline const Name workPos{"workPos"};
inline const Name workDuration{"workDuration"};
inline const Name workAnimation{"workAnimation"};
inline const Name forceConstantWorkDuration{"forceConstantWorkDuration"};
inline const Name beingWorkedOnBy{"beingWorkedOnBy"};
inline const Name workCharacter{"workCharacter"};
inline const Name actorWorkDurationMultiplier{"actorWorkDurationMultiplier"};
inline const Name getWorkCharacter{"getWorkCharacter"};
inline const Name getWorkTarget{"getWorkTarget"};
inline const Name addWorkTaskFor{"addWorkTaskFor"};
inline const Name cpp_onClick{"cpp_onClick"};
inline const Name cpp_getWorkCharacter{"cpp_getWorkCharacter"};
inline const Name cpp_onWorkStart{"cpp_onWorkStart"};
inline const Name cpp_onWorkFinish{"cpp_onWorkFinish"};
inline const Name cpp_onLevelInitialized{"cpp_onLevelInitialized"};
inline const Name onCharacterWorkAssigned{"onCharacterWorkAssigned"};

// animation on objects and characters
inline const Name baseAnimation{"baseAnimation"};
inline const Name defaultAnimation{"defaultAnimation"};
inline const Name defaultAnim{"defaultAnim"};
inline const Name currentAnimation{"currentAnimation"};
inline const Name currentCycles{"currentCycles"};
inline const Name currentFrameTime{"currentFrameTime"};
inline const Name startMimic{"startMimic"};
inline const Name stopMimic{"stopMimic"};
inline const Name matchFrameTimeTo{"matchFrameTimeTo"};
inline const Name emotion{"emotion"};
inline const Name frames{"frames"};
inline const Name animationFrames{"animationFrames"};
inline const Name setAppearance{"setAppearance"};
inline const Name removeAppearance{"removeAppearance"};
inline const Name appearances{"appearances"};
inline const Name createOverhead{"createOverhead"};
inline const Name removeOverhead{"removeOverhead"};
inline const Name overhead{"overhead"};

// characters
inline const Name selected{"selected"};
inline const Name blockWork{"blockWork"};
inline const Name workActive{"workActive"};
inline const Name isWorkActive{"isWorkActive"};
inline const Name isHero{"isHero"};
inline const Name onCreated{"onCreated"};
inline const Name waitPosition{"waitPosition"};
inline const Name stationaryActive{"stationaryActive"};
inline const Name doWalkToLock{"doWalkToLock"};
inline const Name positionLock{"positionLock"};
inline const Name resetStationaryTimer{"resetStationaryTimer"};
inline const Name getDirectionBetween{"getDirectionBetween"};

// stations and chairs
inline const Name occupants{"occupants"};
inline const Name maxOccupants{"maxOccupants"};
inline const Name setMaxOccupants{"setMaxOccupants"};
inline const Name defaultEntrancePosition{"defaultEntrancePosition"};
inline const Name soundOnOccupy{"soundOnOccupy"};
inline const Name moodDropSpeed{"moodDropSpeed"};
inline const Name isStation{"isStation"};
inline const Name setTable{"setTable"};
inline const Name table{"table"};
inline const Name platePosition{"platePosition"};
inline const Name reserved{"reserved"};
inline const Name occupied{"occupied"};
inline const Name sitAnimation{"sitAnimation"};

// hints and floaters
inline const Name requestHint{"requestHint"};
inline const Name revokeHint{"revokeHint"};
inline const Name createSpriteHint{"createSpriteHint"};
inline const Name createGotItHint{"createGotItHint"};
inline const Name createArrow{"createArrow"};
inline const Name removeArrow{"removeArrow"};
inline const Name removeArrowFrom{"removeArrowFrom"};
inline const Name kind{"kind"};
inline const Name callback{"callback"};
inline const Name addFloater{"addFloater"};
inline const Name type{"type"};
}  // namespace atelier::host::levelNames
