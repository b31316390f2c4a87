#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the level core reads from tables and objects and the hooks it calls by name, interned once.
namespace atelier::host::levelNames {
using namespace host::keys;
using core::Name;
// classes
extern const Name MirtLevel;
extern const Name Station;
extern const Name Character;
extern const Name Hints;
extern const Name FloaterManager;
extern const Name Tray;

// globals
extern const Name levelDesc;
extern const Name hero;
extern const Name hints;
extern const Name floaterManager;
extern const Name layoutLevel;
extern const Name onLayoutLevelScale;
extern const Name TailorLevel;
extern const Name LARK;

// level description and LARK keys
extern const Name objects;
extern const Name defaultProductSettings;
extern const Name compoundProducts;
extern const Name triggers;
extern const Name autoStartShift;
extern const Name heroId;
extern const Name levelDuration;
extern const Name spawnDelay;
// The trigger types a description may name (type to true): the engine's, and those the game adds.
extern const Name triggerTypes;
extern const Name forceMaxTraySize;
extern const Name valuesFile;
extern const Name typesFile;
extern const Name layoutPath;
extern const Name defaultsPath;
extern const Name chapterPath;
extern const Name levelPath;
extern const Name closeDelay;
extern const Name animationFrames;
extern const Name InGameUIDialog;
extern const Name InTailorLevelUIDialog;
extern const Name velissa;

// level values
extern const Name shiftExtraTime;
// an endless level's waves and its clock
extern const Name triggerWaves;
extern const Name endlessTime;
extern const Name endlessTimeSpeedIncreasePerWave;
extern const Name heroWalkSpeed;
extern const Name maxTraySize;
extern const Name cleanBonus;
extern const Name cleanBonusComboAdd;

// trigger entries
extern const Name trigger;
extern const Name spawn;
extern const Name startShift;
extern const Name finishShift;

// the level's layers, by node name
extern const Name gameLayer;
extern const Name topLayer;
extern const Name guiLayer;
extern const Name fadeLayer;
extern const Name systemLayer;

// fields the level keeps as data
extern const Name result;
extern const Name layoutId;

// level hooks and operations, called by name
extern const Name preInitializeLevel;
extern const Name initializeLevel;
extern const Name onLevelInitialized;
extern const Name onProductsInitialized;
extern const Name onLevelStart;
extern const Name onLevelEnd;
extern const Name onLevelDone;
extern const Name createPostShiftAnimation;
extern const Name onShiftFinishEnd;
extern const Name fireTrigger;
extern const Name spawnCustomerGroup;
extern const Name getDifficultyValue;
extern const Name createAnimation;
extern const Name hasWon;
extern const Name resolveActor;
extern const Name handleClick;
extern const Name onCharacterWorkAssigned;

// the gui bar and the event
extern const Name showHide;

// music options
extern const Name music;
extern const Name mood;
extern const Name quickFade;

// objects, work and animation
extern const Name workDuration;
extern const Name actorWorkDurationMultiplier;
extern const Name defaultAnim;
extern const Name isUsed;
extern const Name tray;
extern const Name isDefaultTray;
extern const Name maxSize;

// characters
extern const Name selected;
extern const Name workActive;
extern const Name onCreated;
extern const Name isLeaving;

// stations
extern const Name cleanDuration;

// the player's record and rewards
extern const Name getLevelStats;
extern const Name completionState;
extern const Name addCoins;
extern const Name addDiamonds;
extern const Name addSmallPresent;
extern const Name addBigPresent;
extern const Name getBoostAmount;
extern const Name setBoostAmount;

// hints and floaters
extern const Name request;
extern const Name kind;
extern const Name callback;
extern const Name floater;

// tutorial levels: the description's keys, the steps' keys, the happenings a step waits for
extern const Name TutorialLevel;
extern const Name tutorialId;
extern const Name tutorialSteps;
extern const Name tutorialBeforeShiftStart;
extern const Name repeatableTutorial;
extern const Name inTutorial;
extern const Name waitFor;
extern const Name onTrue;
extern const Name onFalse;
extern const Name field;
extern const Name oldValueField;
extern const Name tipType;
extern const Name arrowId;
extern const Name arrowType;
extern const Name isInputActive;
extern const Name inputActive;
extern const Name oldOnClick;
extern const Name onArrowObjectClick;
extern const Name onTutorialCustomerOrdering;
extern const Name onHeroWorkFinish;
extern const Name onTutorialCustomerWantsToPaying;
extern const Name onMinigameStarted;
// the mice caught in the level, kept in its statistics
extern const Name miceFound;
}  // namespace atelier::host::levelNames
