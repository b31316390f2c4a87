#pragma once

#include "core/Str.hpp"
#include "core/names.hpp"
#include "host/keys.hpp"

// The names the scenes and dialogs read and build: classes, globals, setup keys and children.
namespace atelier::host::sceneNames {
using namespace host::keys;
using core::Name;
inline const Name FadeBlackTransition{"FadeBlackTransition"};
inline const Name GameScene{"GameScene"};
inline const Name MapScene{"MapScene"};
inline const Name MirtDialog{"MirtDialog"};
inline const Name Scene{"Scene"};
inline const Name SplashScene{"SplashScene"};
inline const Name Transition{"Transition"};

inline const Name SPLASH_DISPLAY_TIME{"SPLASH_DISPLAY_TIME"};
inline const Name SPLASH_FADE_IN_TIME{"SPLASH_FADE_IN_TIME"};
inline const Name SPLASH_FADE_OUT_TIME{"SPLASH_FADE_OUT_TIME"};
inline const Name dialogs{"dialogs"};
inline const Name scene{"scene"};
inline const Name splashSequence{"splashSequence"};
inline const Name start_dialog{"start_dialog"};

inline const Name BUTTON_NO{"BUTTON_NO"};
inline const Name BUTTON_YES{"BUTTON_YES"};
inline const Name HEADER{"HEADER"};
inline const Name MESSAGE{"MESSAGE"};
inline const Name NO_INTERNET{"NO_INTERNET"};
inline const Name balloonHide{"balloonHide"};
inline const Name closeDialog{"closeDialog"};
inline const Name content{"content"};
inline const Name dialog{"dialog"};
inline const Name dialogHide{"dialogHide"};
inline const Name dialogShow{"dialogShow"};
inline const Name inGame{"in-game"};
inline const Name main_menu{"main_menu"};
inline const Name map_world{"map_world"};
inline const Name message{"message"};
inline const Name minHeight{"minHeight"};
inline const Name minWidth{"minWidth"};
inline const Name mode{"mode"};
inline const Name no{"no"};
inline const Name onActivate{"onActivate"};
inline const Name yes{"yes"};
inline const Name yes_no{"yes_no"};
inline const Name button_continue{"button_continue"};
inline const Name button_replay{"button_replay"};
inline const Name stars{"stars"};
inline const Name score_number_label{"score_number_label"};
inline const Name goals{"goals"};
inline const Name setupDiamonds{"setupDiamonds"};
inline const Name setupStars{"setupStars"};
inline const Name newlyReached{"newlyReached"};
inline const Name setupRewards{"setupRewards"};
inline const Name splashTransition{"splashTransition"};
inline const Name levelDone{"levelDone"};
inline const Name normalLevelDone{"normalLevelDone"};
inline const Name scoreLabel{"scoreLabel"};
inline const Name score_window{"score_window"};
inline const Name back{"back"};
inline const Name banner_text{"banner_text"};
}  // namespace atelier::host::sceneNames
