#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The reveal after a tailor level's last minigame: the level's reward image grows in under
// turning light beams; a present also gives the player one small present. A click, Escape or,
// once the beams are in, a click outside moves the level on, once.
class FinishedProductDialog : public host::MirtDialog {
public:
    FinishedProductDialog(core::Runtime& rt, core::ClassInfo* cls);

    void init(const core::TablePtr& setup) override;
    void setup();
    core::Value onClick() override;
    void onClose() override;

    int fadeCounter = 1;
    static constexpr const char* kPresentImage = "images/gui/TailorMG/present";
    static core::TablePtr description(core::Runtime& rt);
    static void bind(core::ClassBuilder<FinishedProductDialog>& b);

private:
    // The level moves on once, however often the reveal is clicked or closed.
    void handOver();
    bool handedOver_ = false;
};

}  // namespace atelier::game
