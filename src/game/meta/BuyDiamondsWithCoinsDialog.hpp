#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// One diamond a click for a fixed coin price (`diamondPrice`, 300 when the game data sets
// none), where no platform store sells packs. The buy button turns red and disabled once the
// coins no longer reach the price.
class BuyDiamondsWithCoinsDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    static constexpr double kDefaultPrice = 300;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void layout() override;
    void onHide() override {}
    void updateCount();
    void buy();

    double diamondPrice = kDefaultPrice;

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<BuyDiamondsWithCoinsDialog>& b);

private:
    bool affordable() const;
    void setLook(bool affordable);
};

}  // namespace atelier::game
