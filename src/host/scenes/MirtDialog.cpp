/*
 * Turns on four of Dialog's flags in the constructor, so a subclass constructor can switch them
 * off again.
 */
#include "host/scenes/MirtDialog.hpp"

namespace atelier::host {

MirtDialog::MirtDialog(core::Runtime& rt, core::ClassInfo* cls) : Dialog(rt, cls) {
    modal = true;
    doDarkenBackground = true;
    closeOnEscape = true;
    playShowHideSound = true;
}

void MirtDialog::bind(core::ClassBuilder<MirtDialog>& /*b*/) {}

}  // namespace atelier::host
