#pragma once

#include <vector>

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// Diamonds for coins: the offers of the exchange table, three a row, each giving coins for a
// number of diamonds; an offer the diamonds do not reach is dimmed and disabled.
class ExchangeDiamondsDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void layout() override;
    void onHide() override {}
    std::vector<host::GameNode*> spawnButtons(host::GameNode& container);
    void updateButtonState();
    void exchangeDiamonds(int i);
    void updateCount();

    std::vector<host::GameNode*> exchangeButtons() const;

    static core::TablePtr description(core::Runtime& rt);
    static core::TablePtr offerBlueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<ExchangeDiamondsDialog>& b);

private:
    core::TablePtr offer(int i) const;

    std::vector<core::ObjectRef> buttons_;
};

}  // namespace atelier::game
