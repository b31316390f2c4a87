#pragma once

#include "core/Str.hpp"
#include "core/names.hpp"
#include "host/keys.hpp"

// The keys the animation engine reads from steps and setups, and the classes it builds.
namespace atelier::host::animNames {
using namespace host::keys;
using core::Name;
inline const Name Modifier{"Modifier"};
inline const Name ModifierRoot{"ModifierRoot"};

inline const Name anchor{"anchor"};
inline const Name blink{"blink"};
inline const Name center{"center"};
inline const Name color{"color"};
inline const Name eScale{"eScale"};
inline const Name easeInOut{"easeInOut"};
inline const Name easeOut{"easeOut"};
inline const Name emitter{"emitter"};
inline const Name enabled{"enabled"};
inline const Name endAlpha{"endAlpha"};
inline const Name ex{"ex"};
inline const Name ey{"ey"};
inline const Name fadeIn{"fadeIn"};
inline const Name fadeOut{"fadeOut"};
inline const Name follow{"follow"};
inline const Name frame{"frame"};
inline const Name library{"library"};
inline const Name loop{"loop"};
inline const Name loops{"loops"};
inline const Name particle{"particle"};
inline const Name play{"play"};
inline const Name remove{"remove"};
inline const Name removeWhenFinished{"removeWhenFinished"};
inline const Name rotation{"rotation"};
inline const Name scaleX{"scaleX"};
inline const Name scaleY{"scaleY"};
inline const Name speedMultiplier{"speedMultiplier"};
inline const Name startAlpha{"startAlpha"};
}  // namespace atelier::host::animNames
