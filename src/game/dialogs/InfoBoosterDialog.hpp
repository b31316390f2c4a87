#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The boosters info dialog ("boosters_info"), opened above the level-start dialog: for each
// booster the level offers (one to four), its icon, name and description, in a grid that
// depends on how many there are.
class InfoBoosterDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void onHide() override {}
    void setupBoosters(const core::Value& levelInfo);

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<InfoBoosterDialog>& b);
};

}  // namespace atelier::game
