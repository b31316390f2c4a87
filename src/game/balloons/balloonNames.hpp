/*
 * Declares the names the balloon code shares, next to the general ones it takes in from
 * `game::keys`, so that both are reached through one namespace alias. Only declarations stand
 * here, so a new name also needs its definition in the source file, or linking fails. A name
 * declared here hides one of the same spelling in `game::keys`.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the speech balloons read and write in tables, globals and their owners.
namespace atelier::game::balloonNames {
using namespace game::keys;
using core::Name;
extern const Name BalloonDialog;
extern const Name SmsBalloonDialog;
extern const Name TypeLabel;

// description keys
extern const Name tipSide;
extern const Name tipX;
extern const Name customTip;
extern const Name maxLineCount;
// Unscaled in the caller's description; `completeDescription` replaces it with the width already
// scaled for phones.
extern const Name labelWidth;
extern const Name labelX;
extern const Name color0;
extern const Name alpha0;
extern const Name alpha1;
extern const Name alpha2;
extern const Name alpha3;
extern const Name style;
extern const Name topPadding;
extern const Name sidePadding;
extern const Name bottomPadding;
extern const Name content;
extern const Name choiceId;
// The key's text is `restrict`, without the underscore.
extern const Name restrict_;
extern const Name restrictScreenPosition;
extern const Name doPopIn;
extern const Name doPopOut;
extern const Name delayBeforeHide;
extern const Name spacing;
extern const Name avatarName;

// setup keys
extern const Name owner;
extern const Name wrapStyle;
extern const Name def;
extern const Name desc;
// presets in `setups` and the question buttons
extern const Name unnamedDialog;

// globals
extern const Name defaultMessageBalloonWidth;
extern const Name phoneTextSize;
extern const Name currentLoadedChapter;
extern const Name currentLoadedLevel;

// operations
extern const Name setupBalloonDialog;
extern const Name messageDialogs;
extern const Name onMessageClick;
extern const Name cpp_handleCommand;
extern const Name onShow;
extern const Name onHide;
extern const Name removeFromParent;
}  // namespace atelier::game::balloonNames
