#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the breakable objects and the hidden mice read by name, interned once.
namespace atelier::game::propNames {
using namespace game::keys;
using core::Name;

// classes
extern const Name FixableObject;
extern const Name FixableObjectAnimated;

// the fix event
extern const Name ended;
extern const Name fractionalProgress;

// how a breakable object comes into view
extern const Name Pop;
extern const Name Fade;
extern const Name Appear;
extern const Name waitOnSwap;
extern const Name showOnSwap;
extern const Name progressbar_fix_label;

// engine calls
extern const Name hasTaskFor;
extern const Name hasShiftFinished;
extern const Name needsToAddLevelTime;
extern const Name isEndlessLevel;
extern const Name cancelAllTasksFor;
extern const Name calcValueI;
extern const Name startAnimation;
extern const Name isInsidePriority;
extern const Name shadowResource;

// the mouse's fields and operations
extern const Name hideMouse;

// the mouse's level values, animations, sounds and texts
extern const Name MiceFound;
extern const Name defaultMouseAnimations;
extern const Name soundMouseAppear;
extern const Name soundMouseFound;
extern const Name suffixPop;
extern const Name suffixHit;
extern const Name HiddenObject;
}  // namespace atelier::game::propNames
