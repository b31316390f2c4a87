/*
 * Declares the shared `Name` objects that task code uses as keys, so a lookup does not spell its
 * text out at each place. They are `extern const`, which gives the including files one common
 * object; a namespace-level `const` without `extern` would be private to each file. The text
 * behind a name sits in its definition, so renaming an identifier here does not change the
 * spelling that content has to use. The using-directive also makes the general keys of
 * `game::keys` reachable through this namespace.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the game's task system and task classes read from descriptions, entries and globals.
namespace atelier::game::taskNames {
using namespace game::keys;
using core::Name;
// globals
extern const Name animationsList;
// A name only addresses a global and holds none of its value. The value is fetched at the moment
// of use, as `rt.global(name)` does elsewhere, and its type has to be tested there, since nothing
// in this declaration promises one.
extern const Name debug;
// animation entries
extern const Name actors;
// Plain words like `list`, `position` or `draw` are also likely names for locals, and a local
// hides the key. Reaching the keys through a namespace alias keeps both usable, as
// tutorialSteps.cpp does for its own names with `n::tutorialId` beside the parameter `tutorialId`.
extern const Name list;
extern const Name tree;
extern const Name idx;
extern const Name taskEnabled;
extern const Name exclusive;
extern const Name allowAutoSkip;
// set on the tasks of a tree
extern const Name animationID;
extern const Name debugInformation;
// the player's level, for diagnostics
// level and tray operations
extern const Name getTray;
extern const Name isMakingCompound;
extern const Name checkCompoundIngredients;
extern const Name onAnimationStarted;
extern const Name onAnimationFinished;
// By the contract of `registerTaskClasses` this is put on every task, so it is not tied to one of
// the classes named further down.
extern const Name evaluateActorSetting;
// story mode
extern const Name storyBarsDuration;
extern const Name startStory;
extern const Name endStory;
extern const Name barsAnimated;
extern const Name showBars;
extern const Name emptyCutscene;
// sound, music and particles
extern const Name loopSample;
extern const Name music;
extern const Name particleNode;
extern const Name topLayer;
extern const Name effect;
extern const Name position;
extern const Name maxIdleTime;
extern const Name neverIdle;
extern const Name unnamedParticleTaskEffect;
// setters and staging
extern const Name tgt;
extern const Name appearanceId;
extern const Name appearanceValue;
extern const Name selectionId;
extern const Name required;
extern const Name setAppearance;
extern const Name removeAppearance;
extern const Name getUpgradeSelection;
extern const Name newAnimationWalkSpeed;
extern const Name overrideWalkSpeed;
// Not the same key as `overrideWalkSpeed` just above. Both have type `Name`, so the compiler
// accepts either one in the other's place and a mix-up shows only at run time.
extern const Name overriddenWalkSpeed;
extern const Name interpolate;
extern const Name startValue;
extern const Name endValue;
extern const Name useStartValue;
// story frame
extern const Name MirtDialog;
extern const Name standIn;
extern const Name transitionId;
extern const Name fadeBlackTransition;
// captions
extern const Name story_text_dialog;
extern const Name story_centered_text_dialog;
extern const Name fadeInTime;
extern const Name showingTime;
extern const Name fadeOutTime;
extern const Name caption;
extern const Name saffrelHeadings;
extern const Name modal;
extern const Name doDarkenBackground;
extern const Name playShowHideSound;
extern const Name wordWrap;
extern const Name align;
// dialogs of stories
extern const Name banner;
extern const Name setupStoryStartBanner;
extern const Name setBannerText;
extern const Name SKIP_STORY_START_DIALOGS;
extern const Name credits;
extern const Name levelDone;
extern const Name closeOnContinue;
// consciences and focus
extern const Name conscience;
extern const Name angel;
extern const Name spawnConscience;
extern const Name removeConscience;
extern const Name getFocusLayer;
extern const Name followTarget;
extern const Name focusType;
extern const Name focusScale;
extern const Name focusAlpha;
extern const Name focusOffset;
extern const Name customImage;
extern const Name showInFront;
extern const Name setTargetScale;
extern const Name setFollowOffset;
extern const Name setFollowTarget;
extern const Name setCustomImage;
extern const Name showTargetInFront;
extern const Name skip;
// Differs from `angel` above only in its first letter; the two are separate objects with separate
// definitions.
extern const Name Angel;
extern const Name UNKNOWN;
// covers
extern const Name fadeDelay;
extern const Name removeAtEnd;
extern const Name spriteName;
extern const Name blueprint;
extern const Name draw;
extern const Name cover;
extern const Name r;
extern const Name g;
extern const Name b;
// movies
extern const Name movie;
// The table under this name comes from the content's "script/Movies", which a content set may
// lack, so a reader has to cope with a movie that has no length here.
extern const Name movieLengths;
extern const Name loopedMovie;
extern const Name needClick;
extern const Name subtitleId;
extern const Name subtitleDelay;
extern const Name subtitleDuration;
extern const Name subtitle_dialog;
extern const Name TheoraVideo;
extern const Name resourceID;
extern const Name looped;
extern const Name scaleVideo;
extern const Name onEndReached;
extern const Name movieHook;
extern const Name movieFade;
extern const Name subtitles;
// speech
extern const Name msgType;
extern const Name yesno;
extern const Name optionList;
extern const Name option;
extern const Name input;
// Spelled with an s, unlike `needClick` in the movies group. A description written with one of
// them is not read through the other.
extern const Name needsClick;
extern const Name keepOpen;
extern const Name followActor;
extern const Name needsUserInput;
extern const Name dlg;
extern const Name showOkMessage;
extern const Name showYesNoMessage;
extern const Name showInputMessage;
extern const Name BM_onMessageDialogClicked;
extern const Name showClickToContinue;
extern const Name hideClickToContinue;
// what a task description carries for the task itself, never for the node a setter writes on
extern const Name comment;
// These keys matter to code that copies a description's fields onto a node: it has to leave them
// out. A new key meant for the task alone belongs in this group, and also in the check that does
// the leaving out.
extern const Name condition;
extern const Name skippable;
extern const Name cppLink;
// classes
extern const Name TaskSystem;
extern const Name LuaTask;
extern const Name StoryModeTask;
extern const Name StartStoryTask;
extern const Name EndStoryTask;
extern const Name SetSceneTransitionTask;
extern const Name DialogTask;
extern const Name StoryBannerTask;
extern const Name LocationLabelTask;
extern const Name PlayMovieTask;
extern const Name CreditsDialogTask;
extern const Name LevelDoneDialogTask;
extern const Name CustomizeFirstDressTask;
extern const Name FadeScreenTask;
extern const Name MessageTask;
extern const Name SpawnConscienceTask;
extern const Name RemoveConscienceTask;
extern const Name SetFocusTask;
extern const Name RemoveFocusTask;
extern const Name LoopSoundTask;
extern const Name StopLoopSoundTask;
extern const Name PlayMusicTask;
extern const Name ParticleTask;
extern const Name CloneValueTask;
extern const Name VisibleTask;
extern const Name SetAppearanceTask;
extern const Name RemoveAppearanceTask;
extern const Name SetAnimationWalkSpeedTask;
extern const Name ResetAnimationWalkSpeedTask;
extern const Name PositionTask;
extern const Name InterpolateTask;
extern const Name CameraTask;

// the event tasks
extern const Name AttentionBarTask;
extern const Name ProductTask;
// The event names stand apart from the classes group above although some of them end in `Task` as
// well, so look in both groups before adding a class name.
extern const Name EventPassStep;
extern const Name EventFailStep;
extern const Name Minigame_ImmediateTask;
extern const Name exclamationIcon;
extern const Name owningTask;
extern const Name showDuringStory;
extern const Name timeOrderAdditiveProduct;
}  // namespace atelier::game::taskNames
