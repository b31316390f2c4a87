#pragma once

#include <vector>

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// The balloon over an ordering customer ("OrderBalloon"): one slot per product still wanted,
// an optional time bar showing how much patience is left. It draws nothing; its state is what
// a player would see.
class OrderBalloon : public Sprite {
public:
    OrderBalloon(core::Runtime& rt, core::ClassInfo* cls);

    void addSlot(const core::Value& product);
    void addSlots(const core::Value& products);
    // Takes away the first slot showing that product; false when none does.
    bool removeSlot(const core::Value& product);
    int slotCount() const { return static_cast<int>(slots_.size()); }
    const std::vector<core::Value>& slots() const { return slots_; }
    // Shows the balloon with this many slots visible.
    void update(const core::Value& count, const core::Value& animated);
    void showTimeBar() { timeBar_ = true; }
    void hideTimeBar() { timeBar_ = false; }
    bool timeBarShown() const { return timeBar_; }
    void SetFraction(double f);
    double fraction() const { return fraction_; }
    void hide() { setVisible(false); }
    bool showDuringStory = false;
    // The order hides behind a question mark (a memory challenge): the slots stay, unseen.
    bool questionMark = false;

    static void bind(core::ClassBuilder<OrderBalloon>& b);

private:
    std::vector<core::Value> slots_;
    bool timeBar_ = false;
    double fraction_ = 1;
};

}  // namespace atelier::host
