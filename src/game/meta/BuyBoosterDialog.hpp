#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

class Boost;

// Sells boosters of one type for diamonds: a count from 1 up to what the booster's most allows,
// and a buy button with the total, shown red and disabled while the diamonds do not reach it.
// A purchase takes the diamonds, adds to the stock, saves, tells the opener and leaves the
// dialog open with the count back at 1.
class BuyBoosterDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void setupBooster(Boost& boost);
    void buyBooster();
    void updateBuyButton(bool affordable);
    void updateBuyCount(int delta);
    void updateMinusPlusButtons();

    core::Str boosterType;
    double pricePerBooster = 5;
    std::int64_t maxAmount = 99;
    std::int64_t boosterCount = 0;
    std::int64_t buyCount = 0;

    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<BuyBoosterDialog>& b);

private:
    double cost() const { return static_cast<double>(buyCount) * pricePerBooster; }
};

}  // namespace atelier::game
