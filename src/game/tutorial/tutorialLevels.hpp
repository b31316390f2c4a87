#pragma once

#include "core/Table.hpp"

namespace atelier::core {
class Runtime;
}
namespace atelier::host {
class Engine;
}

namespace atelier::game {

// The logic of the four tutorial levels' description modules, after their data file has run:
// each adds its tutorial to `desc` (chapter 1 levels 2 and 3 only while the player has not seen
// theirs yet).
void describeDay1Tutorial(core::Runtime& rt, const core::TablePtr& desc);
void describeNextCustomerButtonTutorial(core::Runtime& rt, const core::TablePtr& desc);
void describeBoostTutorial(core::Runtime& rt, const core::TablePtr& desc);
void describeAutorestockerTutorial(core::Runtime& rt, const core::TablePtr& desc);

// Registers those four as C++ modules under their description modules' paths; each runs the
// level folder's data file first.
void registerTutorialModules(host::Engine& engine);

}  // namespace atelier::game
