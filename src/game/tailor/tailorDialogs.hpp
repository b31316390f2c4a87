#pragma once

#include "core/Value.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

// Dialogs of a tailor level, made as the scene makes them. Where no scene runs (a level played
// on its own), a dialog is built from its description in `dialogs` (or from the setup given)
// into the level's gui layer, where it counts as open at once.
host::Dialog* createTailorDialog(core::Runtime& rt, const core::Value& idOrSetup);
void openTailorDialog(core::Runtime& rt, host::Dialog& dialog);
// Takes the dialog away: through its scene, or out of the tree.
void removeTailorDialog(host::Dialog& dialog);

}  // namespace atelier::game
