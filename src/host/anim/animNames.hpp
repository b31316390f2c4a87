/*
 * Gives the animation code one namespace for its keys: the shared ones of host::keys come in
 * through the using directive, the rest are declared here and defined in animNames.cpp.
 */
#pragma once

#include "core/Str.hpp"
#include "core/names.hpp"
#include "host/keys.hpp"

// The keys the animation engine reads from steps and setups, and the classes it builds.
namespace atelier::host::animNames {
using namespace host::keys;
using core::Name;
// A qualified name such as animNames::frame is looked up among these declarations first and in
// host::keys only if none matches, so a key added here hides a shared one.
extern const Name Modifier;
extern const Name ModifierRoot;

extern const Name anchor;
extern const Name blink;
extern const Name center;
extern const Name color;
extern const Name eScale;
extern const Name easeInOut;
extern const Name easeOut;
extern const Name emitter;
extern const Name enabled;
extern const Name endAlpha;
extern const Name ex;
extern const Name ey;
extern const Name fadeIn;
extern const Name fadeOut;
extern const Name follow;
extern const Name frame;
extern const Name library;
extern const Name loop;
extern const Name loops;
extern const Name particle;
extern const Name play;
extern const Name remove;
extern const Name removeWhenFinished;
extern const Name rotation;
extern const Name scaleX;
extern const Name scaleY;
extern const Name speedMultiplier;
extern const Name startAlpha;
}  // namespace atelier::host::animNames
