#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// Diamond packs bought through the platform store: one button per pack that the store offers
// and the pack data knows, with its diamonds and its price in the store's currency. A click
// starts the store's purchase and shows a waiting notice, whose Cancel abandons it; the store's
// status is polled every frame, and only its "purchased" grants the pack's diamonds.
class BuyDiamondsDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    static constexpr int kStatusPurchased = 4;
    static constexpr int kAbandoned = -1;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void onTick(double dt) override;
    void layout() override;

    void showServerConnectionErrorDialog();
    void buyDiamonds(int k);
    void sendPurchaseRequest(int k);
    int getPurchaseStatus(int k);
    void onPurchaseCompleted(int k, int status);
    void onPurchaseSuccessful(int k);
    void onPurchaseFailed(int k);
    void updateCount();

    static core::TablePtr description(core::Runtime& rt);
    static core::TablePtr packBlueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<BuyDiamondsDialog>& b);

private:
    void spawnButtons(host::GameNode& container);
};

}  // namespace atelier::game
