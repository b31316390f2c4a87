#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// The names the scenes and dialogs read and bind; kept apart from the node names.
namespace atelier::host::sceneNames {
using namespace host::keys;
using core::Name;
inline const Name Scene{"Scene"};
inline const Name SplashScene{"SplashScene"};
inline const Name MapScene{"MapScene"};
inline const Name GameScene{"GameScene"};
inline const Name Transition{"Transition"};
inline const Name FadeBlackTransition{"FadeBlackTransition"};
inline const Name Dialog{"Dialog"};
inline const Name MirtDialog{"MirtDialog"};
inline const Name YesNoDialog{"YesNoDialog"};

inline const Name scene{"scene"};
inline const Name dialogs{"dialogs"};
inline const Name yes_no{"yes_no"};
inline const Name HEADER{"HEADER"};
inline const Name MESSAGE{"MESSAGE"};
inline const Name BUTTON_YES{"BUTTON_YES"};
inline const Name BUTTON_NO{"BUTTON_NO"};
inline const Name yes{"yes"};
inline const Name no{"no"};
inline const Name mode{"mode"};
inline const Name main_menu{"main_menu"};

inline const Name onActivate{"onActivate"};
inline const Name onShow{"onShow"};
inline const Name onHide{"onHide"};
inline const Name onClose{"onClose"};
inline const Name layout{"layout"};
inline const Name onPlayerChanged{"onPlayerChanged"};
inline const Name onKeyDown{"onKeyDown"};
}  // namespace atelier::host::sceneNames
