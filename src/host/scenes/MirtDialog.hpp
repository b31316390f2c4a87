#pragma once

#include "host/scenes/Dialog.hpp"

namespace atelier::host {

// The game's dialog base: modal, darkening the screen behind it, closed by Escape, with show and
// hide sounds unless its description says otherwise.
class MirtDialog : public Dialog {
public:
    MirtDialog(core::Runtime& rt, core::ClassInfo* cls);
    static void bind(core::ClassBuilder<MirtDialog>& b);
};

}  // namespace atelier::host
