#pragma once

#include "game/shop/VariantSlots.hpp"
#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The choice of the heroine's first dress among its three variants, opened by a story task
// that waits for it: no close button, no Escape; Accept always applies the choice and closes.
class FirstDressCustomizeDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    void openChoice();
    void onFrameClicked(int i);
    void onAccept();

    int startType = 1;
    int upgradeType() const { return slots_.selected(); }
    core::Value typesTable() const { return slots_.table(); }

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<FirstDressCustomizeDialog>& b);

private:
    VariantSlots slots_;
};

}  // namespace atelier::game
