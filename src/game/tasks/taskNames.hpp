#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the game's task system and task classes read from descriptions, entries and globals.
namespace atelier::game::taskNames {
using namespace game::keys;
using core::Name;
// globals
inline const Name animationsList{"animationsList"};
inline const Name debug{"debug"};
// animation entries
inline const Name actors{"actors"};
inline const Name list{"list"};
inline const Name tree{"tree"};
inline const Name idx{"idx"};
inline const Name taskEnabled{"taskEnabled"};
inline const Name exclusive{"exclusive"};
inline const Name allowAutoSkip{"allowAutoSkip"};
// set on the tasks of a tree
inline const Name animationID{"animationID"};
inline const Name debugInformation{"debugInformation"};
// the player's level, for diagnostics
inline const Name currentLevel{"currentLevel"};
inline const Name chapterID{"chapterID"};
inline const Name levelID{"levelID"};
// level and tray operations
inline const Name resolveActor{"resolveActor"};
inline const Name getTray{"getTray"};
inline const Name isMakingCompound{"isMakingCompound"};
inline const Name checkCompoundIngredients{"checkCompoundIngredients"};
inline const Name onAnimationStarted{"onAnimationStarted"};
inline const Name onAnimationFinished{"onAnimationFinished"};
inline const Name evaluateActorSetting{"evaluateActorSetting"};
// story mode
inline const Name storyBarsDuration{"storyBarsDuration"};
inline const Name startStory{"startStory"};
inline const Name endStory{"endStory"};
inline const Name barsAnimated{"barsAnimated"};
inline const Name showBars{"showBars"};
inline const Name emptyCutscene{"emptyCutscene"};
// sound, music and particles
inline const Name volume{"volume"};
inline const Name loopSample{"loopSample"};
inline const Name music{"music"};
inline const Name particleNode{"particleNode"};
inline const Name topLayer{"topLayer"};
inline const Name effect{"effect"};
inline const Name position{"position"};
inline const Name maxIdleTime{"maxIdleTime"};
inline const Name neverIdle{"neverIdle"};
inline const Name unnamedParticleTaskEffect{"unnamed particle task effect"};
// setters and staging
inline const Name tgt{"tgt"};
inline const Name value{"value"};
inline const Name appearanceId{"appearanceId"};
inline const Name appearanceValue{"appearanceValue"};
inline const Name selectionId{"selectionId"};
inline const Name required{"required"};
inline const Name setAppearance{"setAppearance"};
inline const Name removeAppearance{"removeAppearance"};
inline const Name getUpgradeSelection{"getUpgradeSelection"};
inline const Name newAnimationWalkSpeed{"newAnimationWalkSpeed"};
inline const Name overrideWalkSpeed{"overrideWalkSpeed"};
inline const Name overriddenWalkSpeed{"overriddenWalkSpeed"};
inline const Name interpolate{"interpolate"};
inline const Name startValue{"startValue"};
inline const Name endValue{"endValue"};
inline const Name useStartValue{"useStartValue"};
// story frame
inline const Name dialogs{"dialogs"};
inline const Name MirtDialog{"MirtDialog"};
inline const Name standIn{"standIn"};
inline const Name transitionId{"transitionId"};
inline const Name fadeBlackTransition{"fadeBlackTransition"};
// captions
inline const Name story_text_dialog{"story_text_dialog"};
inline const Name story_centered_text_dialog{"story_centered_text_dialog"};
inline const Name fadeInTime{"fadeInTime"};
inline const Name showingTime{"showingTime"};
inline const Name fadeOutTime{"fadeOutTime"};
inline const Name caption{"caption"};
inline const Name title{"title"};
inline const Name saffrelHeadings{"fonts/saffrel_headings"};
inline const Name modal{"modal"};
inline const Name doDarkenBackground{"doDarkenBackground"};
inline const Name closeOnEscape{"closeOnEscape"};
inline const Name playShowHideSound{"playShowHideSound"};
inline const Name wordWrap{"wordWrap"};
inline const Name align{"align"};
// dialogs of stories
inline const Name banner{"banner"};
inline const Name setupStoryStartBanner{"setupStoryStartBanner"};
inline const Name setBannerText{"setBannerText"};
inline const Name SKIP_STORY_START_DIALOGS{"SKIP_STORY_START_DIALOGS"};
inline const Name credits{"credits"};
inline const Name isFinal{"isFinal"};
inline const Name levelDone{"levelDone"};
inline const Name closeOnContinue{"closeOnContinue"};
inline const Name firstDressCustomizeDialog{"firstDressCustomizeDialog"};
inline const Name open{"open"};
inline const Name onClose{"onClose"};
// consciences and focus
inline const Name conscience{"conscience"};
inline const Name angel{"angel"};
inline const Name spawnConscience{"spawnConscience"};
inline const Name removeConscience{"removeConscience"};
inline const Name getFocusLayer{"getFocusLayer"};
inline const Name followTarget{"followTarget"};
inline const Name focusType{"focusType"};
inline const Name focusScale{"focusScale"};
inline const Name focusAlpha{"focusAlpha"};
inline const Name focusOffset{"focusOffset"};
inline const Name customImage{"customImage"};
inline const Name showInFront{"showInFront"};
inline const Name setTargetScale{"setTargetScale"};
inline const Name setFollowOffset{"setFollowOffset"};
inline const Name setFollowTarget{"setFollowTarget"};
inline const Name setCustomImage{"setCustomImage"};
inline const Name showTargetInFront{"showTargetInFront"};
inline const Name show{"show"};
inline const Name skip{"skip"};
inline const Name Angel{"Angel"};
inline const Name UNKNOWN{"UNKNOWN"};
// covers
inline const Name fadeIn{"fadeIn"};
inline const Name fadeDelay{"fadeDelay"};
inline const Name fadeOut{"fadeOut"};
inline const Name removeAtEnd{"removeAtEnd"};
inline const Name spriteName{"spriteName"};
inline const Name blueprint{"blueprint"};
inline const Name draw{"draw"};
inline const Name cover{"cover"};
inline const Name r{"r"};
inline const Name g{"g"};
inline const Name b{"b"};
inline const Name a{"a"};
// movies
inline const Name movie{"movie"};
inline const Name movieLengths{"movieLengths"};
inline const Name loopedMovie{"loopedMovie"};
inline const Name needClick{"needClick"};
inline const Name subtitleId{"subtitleId"};
inline const Name subtitleDelay{"subtitleDelay"};
inline const Name subtitleDuration{"subtitleDuration"};
inline const Name subtitle_dialog{"subtitle_dialog"};
inline const Name TheoraVideo{"TheoraVideo"};
inline const Name resourceID{"resourceID"};
inline const Name looped{"looped"};
inline const Name scaleVideo{"scaleVideo"};
inline const Name onEndReached{"onEndReached"};
inline const Name movieHook{"movieHook"};
inline const Name movieFade{"movieFade"};
inline const Name subtitles{"subtitles"};
// speech
inline const Name msgType{"msgType"};
inline const Name message{"message"};
inline const Name yesno{"yesno"};
inline const Name optionList{"optionList"};
inline const Name option{"option"};
inline const Name input{"input"};
inline const Name needsClick{"needsClick"};
inline const Name keepOpen{"keepOpen"};
inline const Name followActor{"followActor"};
inline const Name needsUserInput{"needsUserInput"};
inline const Name dlg{"dlg"};
inline const Name showOkMessage{"showOkMessage"};
inline const Name showYesNoMessage{"showYesNoMessage"};
inline const Name showInputMessage{"showInputMessage"};
inline const Name BM_onMessageDialogClicked{"BM_onMessageDialogClicked"};
inline const Name showClickToContinue{"showClickToContinue"};
inline const Name hideClickToContinue{"hideClickToContinue"};
// what a task description carries for the task itself, never for the node a setter writes on
inline const Name comment{"comment"};
inline const Name condition{"condition"};
inline const Name skippable{"skippable"};
inline const Name cppLink{"__cpp"};
// classes
inline const Name TaskSystem{"TaskSystem"};
inline const Name LuaTask{"LuaTask"};
inline const Name StoryModeTask{"StoryModeTask"};
inline const Name StartStoryTask{"StartStoryTask"};
inline const Name EndStoryTask{"EndStoryTask"};
inline const Name SetSceneTransitionTask{"SetSceneTransitionTask"};
inline const Name DialogTask{"DialogTask"};
inline const Name StoryBannerTask{"StoryBannerTask"};
inline const Name LocationLabelTask{"LocationLabelTask"};
inline const Name PlayMovieTask{"PlayMovieTask"};
inline const Name CreditsDialogTask{"CreditsDialogTask"};
inline const Name LevelDoneDialogTask{"LevelDoneDialogTask"};
inline const Name CustomizeFirstDressTask{"CustomizeFirstDressTask"};
inline const Name FadeScreenTask{"FadeScreenTask"};
inline const Name MessageTask{"MessageTask"};
inline const Name SpawnConscienceTask{"SpawnConscienceTask"};
inline const Name RemoveConscienceTask{"RemoveConscienceTask"};
inline const Name SetFocusTask{"SetFocusTask"};
inline const Name RemoveFocusTask{"RemoveFocusTask"};
inline const Name LoopSoundTask{"LoopSoundTask"};
inline const Name StopLoopSoundTask{"StopLoopSoundTask"};
inline const Name PlayMusicTask{"PlayMusicTask"};
inline const Name ParticleTask{"ParticleTask"};
inline const Name CloneValueTask{"CloneValueTask"};
inline const Name VisibleTask{"VisibleTask"};
inline const Name SetAppearanceTask{"SetAppearanceTask"};
inline const Name RemoveAppearanceTask{"RemoveAppearanceTask"};
inline const Name SetAnimationWalkSpeedTask{"SetAnimationWalkSpeedTask"};
inline const Name ResetAnimationWalkSpeedTask{"ResetAnimationWalkSpeedTask"};
inline const Name PlayDefaultAnimationTask{"PlayDefaultAnimationTask"};
inline const Name PositionTask{"PositionTask"};
inline const Name InterpolateTask{"InterpolateTask"};
inline const Name CameraTask{"CameraTask"};

// the event tasks
inline const Name AttentionBarTask{"AttentionBarTask"};
inline const Name ProductTask{"ProductTask"};
inline const Name EventPassStep{"EventPassStep"};
inline const Name EventFailStep{"EventFailStep"};
inline const Name Minigame_ImmediateTask{"Minigame_ImmediateTask"};
inline const Name exclamationIcon{"images/game_scene/exclamation_icon"};
inline const Name owningTask{"owningTask"};
inline const Name showDuringStory{"showDuringStory"};
inline const Name timeOrderAdditiveProduct{"timeOrderAdditiveProduct"};
}  // namespace atelier::game::taskNames
