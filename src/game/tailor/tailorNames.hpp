#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the tailor levels' HUD, dialog, minigame and reveal read and call.
namespace atelier::game::tailorNames {
using namespace game::keys;
using core::Name;

// registries, globals and data tables
inline const Name dialogs{"dialogs"};
inline const Name miniGameTypes{"miniGameTypes"};
inline const Name linkedFrameStrips{"linkedFrameStrips"};
inline const Name UITutorial{"UITutorial"};
inline const Name floaterManager{"floaterManager"};

// classes and dialog ids
inline const Name InTailorLevelUIDialog{"InTailorLevelUIDialog"};
inline const Name MiniGameTailorDialog{"MiniGameTailorDialog"};
inline const Name MiniGameTailor{"MiniGameTailor"};
inline const Name FinishedProductDialog{"FinishedProductDialog"};
inline const Name small_star_earned{"small_star_earned"};
inline const Name checkBox{"checkBox"};
inline const Name moneyPointer{"moneyPointer"};

// level calls and fields
inline const Name NextMinigame{"NextMinigame"};
inline const Name linkGuiBeforeTailor{"linkGuiBeforeTailor"};
inline const Name linkAfterTailor{"linkAfterTailor"};
inline const Name updateMasterTailorAchievement{"updateMasterTailorAchievement"};
inline const Name calcCompletionState{"calcCompletionState"};
inline const Name displayScore{"displayScore"};
inline const Name endLevelDelay{"endLevelDelay"};
inline const Name dressImage{"dressImage"};
inline const Name rewardImage{"rewardImage"};
inline const Name shiftStats{"shiftStats"};
inline const Name numbersOfTimesFinished{"numbersOfTimesFinished"};
inline const Name addSmallPresent{"addSmallPresent"};
inline const Name requestMenu{"requestMenu"};
inline const Name canStartTutorial{"canStartTutorial"};
inline const Name tailorIntroductionTutorial{"tailorIntroductionTutorial"};
inline const Name tailorSewingTutorial{"tailorSewingTutorial"};
inline const Name tailorMaterialTutorial{"tailorMaterialTutorial"};

// entry and description keys
inline const Name minigameID{"minigameID"};
inline const Name lastLevel{"lastLevel"};
inline const Name checkCounter{"checkCounter"};
inline const Name coinCounter{"coinCounter"};
inline const Name coinCounterLeftOffset{"coinCounterLeftOffset"};
inline const Name coinCounterRightOffset{"coinCounterRightOffset"};
inline const Name secondsToLose{"secondsToLose"};
inline const Name showbigFrameBackgroundAfterStep{"showbigFrameBackgroundAfterStep"};
inline const Name previousLinkedFrameStripAlwaysShown{"previousLinkedFrameStripAlwaysShown"};
inline const Name difficulty{"difficulty"};
inline const Name hideNotActive{"hideNotActive"};
inline const Name substitute{"substitute"};
inline const Name minigamePreview{"minigamePreview"};
inline const Name bigFrameBackground{"bigFrameBackground"};
inline const Name defaultTrait{"defaultTrait"};
inline const Name recipe{"recipe"};
inline const Name showAfterStep{"showAfterStep"};
inline const Name linkedFrameStripHolder{"linkedFrameStripHolder"};
inline const Name preview{"preview"};
inline const Name sewing{"sewing"};
inline const Name drawing{"drawing"};
inline const Name easy{"easy"};

// nodes
inline const Name container{"container"};
inline const Name episode_value{"episode_value"};
inline const Name score_field{"score_field"};
inline const Name score_value{"score_value"};
inline const Name stars{"stars"};
inline const Name menu{"menu"};
inline const Name coin_follow_target{"coin_follow_target"};
inline const Name earned{"earned"};
inline const Name BigFrameBG{"BigFrameBG"};
inline const Name smallFrameBG{"smallFrameBG"};
inline const Name mannequin{"mannequin"};
inline const Name CounterHolder{"CounterHolder"};
inline const Name CounterGui{"CounterGui"};
inline const Name topSparkles{"topSparkles"};
inline const Name Counter{"Counter"};
inline const Name CounterBar{"CounterBar"};
inline const Name CoinSign{"CoinSign"};
inline const Name check{"check"};
inline const Name beamParent{"beamParent"};

// gesture items, as the minigame dialog knows them
}  // namespace atelier::game::tailorNames
