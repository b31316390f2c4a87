#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the foundation modules and the progress bar they declare read and call, interned once.
namespace atelier::game::nodeModuleNames {
using namespace game::keys;
using core::Name;
inline const Name Brim{"Brim"};
inline const Name DO_PR{"DO_PR"};
inline const Name Dialog{"Dialog"};
inline const Name LuaObject{"LuaObject"};
inline const Name Modifier{"Modifier"};
inline const Name ModifierDelay{"ModifierDelay"};
inline const Name ModifierFraction{"ModifierFraction"};
inline const Name ModifierGroup{"ModifierGroup"};
inline const Name ModifierRoot{"ModifierRoot"};
inline const Name animate{"animate"};
inline const Name back{"back"};
inline const Name doEvery{"doEvery"};
inline const Name finish{"finish"};
inline const Name front{"front"};
inline const Name kInitialized{"kInitialized"};
inline const Name kIsDone{"kIsDone"};
inline const Name maxPercentage{"maxPercentage"};
inline const Name pppn{"pppn"};
inline const Name pppp{"pppp"};
inline const Name print{"print"};
inline const Name traverse{"traverse"};
}  // namespace atelier::game::nodeModuleNames
