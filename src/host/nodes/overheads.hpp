#pragma once

#include "core/Value.hpp"

namespace atelier::host {

class GameNode;

// What the engine shows over a level object, read by the HUD's pointers and by tests:
// `createOverhead({id = "exclamation", parent = object})` puts the named sign up over the parent
// (its `overheadSign`); `createOverhead({balloon, parent = object})` places the balloon, a child of
// the parent, at the parent's overhead position and shows it. `removeOverhead(flag)` takes the
// sign down. The parent defaults to the node the call is made on.
core::Values createOverhead(GameNode& node, const core::Values& args);
core::Values removeOverhead(GameNode& node, const core::Values& args);

}  // namespace atelier::host
