#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the foundation modules and the progress bar they declare read and call, interned once.
namespace atelier::game::nodeModuleNames {
using namespace game::keys;
using core::Name;
extern const Name Brim;
extern const Name DO_PR;
extern const Name Dialog;
extern const Name LuaObject;
extern const Name Modifier;
extern const Name ModifierDelay;
extern const Name ModifierFraction;
extern const Name ModifierGroup;
extern const Name ModifierRoot;
extern const Name animate;
extern const Name back;
extern const Name doEvery;
extern const Name finish;
extern const Name front;
extern const Name kInitialized;
extern const Name kIsDone;
extern const Name maxPercentage;
extern const Name pppn;
extern const Name pppp;
extern const Name print;
extern const Name traverse;
}  // namespace atelier::game::nodeModuleNames
