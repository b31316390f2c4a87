#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

class UITutorialRunner;

// The store tutorial (`storeTutorial` of `UITutorial`): due at chapter 1 level 2, started by the
// chapter shop when it shows while chapter 1's first upgrade is at level 1 or lower. It makes that
// upgrade the recommended card, then walks the player through buying it, the products tab, a
// product and its variants, and ends when the shop is closed.
void registerStoreTutorial(core::Runtime& rt, UITutorialRunner& runner);

}  // namespace atelier::game
