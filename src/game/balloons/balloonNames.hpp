#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the speech balloons read and write in tables, globals and their owners.
namespace atelier::game::balloonNames {
using namespace game::keys;
using core::Name;
inline const Name BalloonDialog{"BalloonDialog"};
inline const Name SmsBalloonDialog{"SmsBalloonDialog"};
inline const Name TypeLabel{"TypeLabel"};

// description keys
inline const Name tipType{"tipType"};
inline const Name tipSide{"tipSide"};
inline const Name tipX{"tipX"};
inline const Name customTip{"customTip"};
inline const Name maxLineCount{"maxLineCount"};
inline const Name labelWidth{"labelWidth"};
inline const Name labelX{"labelX"};
inline const Name color0{"color0"};
inline const Name alpha0{"alpha0"};
inline const Name alpha1{"alpha1"};
inline const Name alpha2{"alpha2"};
inline const Name alpha3{"alpha3"};
inline const Name style{"style"};
inline const Name topPadding{"topPadding"};
inline const Name sidePadding{"sidePadding"};
inline const Name bottomPadding{"bottomPadding"};
inline const Name content{"content"};
inline const Name choiceId{"choiceId"};
inline const Name restrict_{"restrict"};
inline const Name restrictScreenPosition{"restrictScreenPosition"};
inline const Name doPopIn{"doPopIn"};
inline const Name doPopOut{"doPopOut"};
inline const Name delayBeforeHide{"delayBeforeHide"};
inline const Name spacing{"spacing"};
inline const Name avatarImage{"avatarImage"};
inline const Name avatarNameID{"avatarNameID"};
inline const Name avatarName{"avatarName"};

// setup keys
inline const Name owner{"owner"};
inline const Name wrapStyle{"wrapStyle"};
inline const Name def{"def"};
inline const Name desc{"desc"};
// presets in `setups` and the question buttons
inline const Name yes{"yes"};
inline const Name no{"no"};
inline const Name unnamedDialog{"Unnamed Message Dialog"};

// globals
inline const Name defaultMessageBalloonWidth{"defaultMessageBalloonWidth"};
inline const Name phoneTextSize{"phoneTextSize"};
inline const Name texts{"texts"};
inline const Name currentLoadedChapter{"currentLoadedChapter"};
inline const Name currentLoadedLevel{"currentLoadedLevel"};

// operations
inline const Name setupBalloonDialog{"setupBalloonDialog"};
inline const Name messageDialogs{"messageDialogs"};
inline const Name onMessageClick{"onMessageClick"};
inline const Name cpp_handleCommand{"cpp_handleCommand"};
inline const Name onShow{"onShow"};
inline const Name onHide{"onHide"};
inline const Name removeFromParent{"removeFromParent"};
}  // namespace atelier::game::balloonNames
