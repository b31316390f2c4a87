#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The help pages ("howtoplay"): eleven pages of a title, a description and a picture side by
// side on one scroll panel, paged by the arrows, with a dot lit for the page shown.
class HowToPlayDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    static constexpr int kPages = 11;
    core::Value background, closeButton, scrollPanel, title, titleShadow, buttonLeft, buttonRight;
    double itemFraction = 1500;
    core::TablePtr scrollItems;
    core::TablePtr greenButtons;

    void init(const core::TablePtr& setup) override;
    void layout() override {}
    void onTick(double dt) override;
    void setupGreenButtons();
    void updateGreenButtons();
    void changeTargetPage(int delta);
    // The page shown: the scroll offset in pages, rounded up.
    int currentPage() const;

    static core::TablePtr description(core::Runtime& rt);
    // The page blueprints `howtoplay_item1` to `howtoplay_item11`.
    static void registerBlueprints(core::Runtime& rt);
    static void bind(core::ClassBuilder<HowToPlayDialog>& b);
};

}  // namespace atelier::game
