#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the breakable objects and the hidden mice read by name, interned once.
namespace atelier::game::propNames {
using namespace game::keys;
using core::Name;

// classes
inline const Name FixableObject{"FixableObject"};
inline const Name FixableObjectAnimated{"FixableObjectAnimated"};

// the fix event
inline const Name ended{"ended"};
inline const Name fractionalProgress{"fractionalProgress"};

// how a breakable object comes into view
inline const Name Pop{"Pop"};
inline const Name Fade{"Fade"};
inline const Name Appear{"Appear"};
inline const Name waitOnSwap{"waitOnSwap"};
inline const Name showOnSwap{"showOnSwap"};
inline const Name progressbar_fix_label{"blueprints.progressbar_fix_label"};

// engine calls
inline const Name hasTaskFor{"hasTaskFor"};
inline const Name hasShiftFinished{"hasShiftFinished"};
inline const Name needsToAddLevelTime{"needsToAddLevelTime"};
inline const Name isEndlessLevel{"isEndlessLevel"};
inline const Name cancelAllTasksFor{"cancelAllTasksFor"};
inline const Name callback{"callback"};
inline const Name calcValueI{"calcValueI"};
inline const Name startAnimation{"startAnimation"};
inline const Name isInsidePriority{"isInsidePriority"};
inline const Name shadowResource{"shadowResource"};

// the mouse's fields and operations
inline const Name hideMouse{"hideMouse"};

// the mouse's level values, animations, sounds and texts
inline const Name MiceFound{"MiceFound"};
inline const Name defaultMouseAnimations{"images/animals/mouse"};
inline const Name soundMouseAppear{"sound/gameplay/mouse/mouse_appear"};
inline const Name soundMouseFound{"sound/gameplay/mouse/mouse_found"};
inline const Name suffixPop{"_pop"};
inline const Name suffixHit{"_hit"};
inline const Name HiddenObject{"HiddenObject"};
}  // namespace atelier::game::propNames
