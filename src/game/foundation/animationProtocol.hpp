#pragma once

#include <functional>

#include "core/Runtime.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

// `animate(node, ...)`: an optional name, then steps; a step whose list part is not empty is a
// group whose members run together. One table whose first element is a table is taken as the
// list of arguments. Every step must be a table ("Must specify each animation as a table").
host::ModifierRoot& animate(host::GameNode& node, core::Values args);

// Calls fn(root, current) for the node and every node after it in depth-first order within its
// subtree; the first true answer ends the walk and is returned.
core::Value traverse(host::GameNode& node, const std::function<core::Value(host::GameNode& root, host::GameNode& current)>& fn);

// Runs fn every `ms` ms: an answer of false stops it, a number is the next interval, nothing
// repeats the interval. A negative interval is an error.
host::ModifierRoot& doEvery(host::Sprite& sprite, double ms, core::Value fn);

// Adds `animate` and `traverse` to GameNode, `doEvery` to Sprite, the `Brim.anim` calls and the
// `Brim.Modifier*` aliases.
void registerAnimationProtocol(core::Runtime& rt);

}  // namespace atelier::game
