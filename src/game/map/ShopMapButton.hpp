#pragma once

#include "host/nodes/Button.hpp"

namespace atelier::game {

// The shop button of a chapter background on the map: how many of the chapter's shop upgrades
// are at their highest level (as "done/n", a bar and a check mark once all are), and a click
// that opens the chapter's shop.
class ShopMapButton : public host::Button {
public:
    using Button::Button;

    core::Value chapterId;
    // Run when the shop this button opened closes (set by the map).
    core::Value onShopCloseCallback;

    void init(const core::TablePtr& setup) override;
    void setupChapter(const core::Value& chapter);
    core::Value onClick() override;
    void updateProgress();
    // The upgrades of the chapter at their highest level, and how many there are.
    std::pair<int, int> completeUpgrades() const;

    static void bind(core::ClassBuilder<ShopMapButton>& b);
};

}  // namespace atelier::game
