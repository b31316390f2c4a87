#pragma once

#include "game/shop/VariantSlots.hpp"
#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

class UpgradeCard;

// The choice among the variants of a bought shop upgrade, opened from its card's customize
// button: one slot per variant, pictured at the card's level; Accept applies a changed choice to
// the profile and the card, the close button leaves everything as it was.
class CustomeizeDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    void openFor(int chapter, UpgradeCard& card);
    void onFrameClicked(int i);
    void onAccept();

    int chapterId = 0;
    int upgradeId = 0;
    int startType = 1;
    core::ObjectRef card;
    int upgradeType() const { return slots_.selected(); }
    core::Value typesTable() const { return slots_.table(); }

    static core::TablePtr description(core::Runtime& rt);
    // The slot blueprint `customizeProduct`, shared with the first-dress choice.
    static core::TablePtr slotBlueprint();
    static void bind(core::ClassBuilder<CustomeizeDialog>& b);

private:
    VariantSlots slots_;
};

}  // namespace atelier::game
