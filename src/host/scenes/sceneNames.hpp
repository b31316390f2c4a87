/*
 * Gives every including file the same `Name` objects through `extern` declarations, so the
 * declarations themselves create none. The using-directive also makes the names of `host::keys`
 * reachable through `sceneNames::`. A name declared here is found first under that prefix and
 * hides one spelled the same in `host::keys`.
 */
#pragma once

#include "core/Str.hpp"
#include "core/names.hpp"
#include "host/keys.hpp"

// The names the scenes and dialogs read and build: classes, globals, setup keys and children.
namespace atelier::host::sceneNames {
using namespace host::keys;
using core::Name;
// A const at namespace scope is local to its file unless it is declared `extern`. The file that
// defines these names must therefore see these declarations, or repeat `extern`, or the other
// files fail to link. Case matters: `scene` and `Scene`, or `message` and `MESSAGE`, are different
// objects.
extern const Name FadeBlackTransition;
extern const Name GameScene;
extern const Name MapScene;
extern const Name MirtDialog;
extern const Name Scene;
extern const Name SplashScene;
extern const Name Transition;

extern const Name SPLASH_DISPLAY_TIME;
extern const Name SPLASH_FADE_IN_TIME;
extern const Name SPLASH_FADE_OUT_TIME;
extern const Name dialogs;
extern const Name scene;
extern const Name splashSequence;
extern const Name start_dialog;

extern const Name BUTTON_NO;
extern const Name BUTTON_YES;
extern const Name HEADER;
extern const Name MESSAGE;
extern const Name NO_INTERNET;
extern const Name balloonHide;
extern const Name closeDialog;
extern const Name content;
extern const Name dialog;
extern const Name dialogHide;
extern const Name dialogShow;
extern const Name inGame;
extern const Name main_menu;
extern const Name map_world;
extern const Name message;
extern const Name minHeight;
extern const Name minWidth;
extern const Name mode;
extern const Name no;
extern const Name onActivate;
extern const Name yes;
extern const Name yes_no;
extern const Name button_continue;
extern const Name button_replay;
extern const Name stars;
extern const Name score_number_label;
extern const Name goals;
extern const Name setupDiamonds;
extern const Name setupStars;
extern const Name newlyReached;
extern const Name setupRewards;
extern const Name splashTransition;
extern const Name levelDone;
extern const Name normalLevelDone;
extern const Name scoreLabel;
extern const Name score_window;
extern const Name back;
extern const Name banner_text;
}  // namespace atelier::host::sceneNames
