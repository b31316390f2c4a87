#pragma once

#include "core/Runtime.hpp"

namespace atelier::host {
class Dialog;
class GameNode;
}  // namespace atelier::host

namespace atelier::game {

// The dialogs story tasks open. A dialog is made from its id in `dialogs`; where the registry
// lacks it (a dialog not built yet), a plain dialog stands in under that id, so a story never
// waits on what cannot open. With a scene, the scene makes and opens it; without one it joins
// the level's interface layer and shows there.

// Made, not yet shown; nil without a level or scene to hold it.
host::Dialog* makeStoryDialog(core::Runtime& rt, const core::Str& id);
// True for the plain dialog that stands in for one the registry lacks.
bool standsIn(const host::Dialog& dialog);
// Shows it: through the scene (`openDialog`), or under `parent` (the level's interface layer
// when none) when there is no scene.
void showStoryDialog(core::Runtime& rt, host::Dialog& dialog, host::GameNode* parent = nullptr);
// Closes it and lets it go.
void closeStoryDialog(core::Runtime& rt, host::Dialog* dialog);
// A dialog is gone once it is closed, deleted or let go.
bool dialogGone(const core::ObjectRef& dialog);

}  // namespace atelier::game
