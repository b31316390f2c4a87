#pragma once

#include <vector>

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The overview of the ten boosters between levels: a slot each, in store order, five a row.
// A booster is unlocked once a main level up to the player's furthest offers it before play;
// an unlocked slot shows the owned count and sells more through the booster purchase dialog,
// a locked one shows a lock. The selected booster's name and description stand below.
class BoostStoreDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    static constexpr int kSlots = 10;
    static constexpr int kPerRow = 5;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void layout() override;

    std::vector<host::GameNode*> spawnButtons(host::GameNode& container);
    void updateButtonState();
    bool isBoostUnlocked(int i) const;
    void selectBoost(int i);
    void openBoosterShop(int i);
    void updateBoostAmountLabel(int i);

    host::GameNode* slot(int i) const;

    static core::TablePtr description(core::Runtime& rt);
    static core::TablePtr slotBlueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<BoostStoreDialog>& b);

private:
    std::vector<core::ObjectRef> slots_;
};

}  // namespace atelier::game
