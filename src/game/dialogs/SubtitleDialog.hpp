#pragma once

#include "host/scenes/Dialog.hpp"

namespace atelier::game {

// The subtitle line under a movie ("subtitle_dialog"): shows the text of its `textId` as it is
// when the dialog is shown; it holds no input for itself.
class SubtitleDialog : public host::Dialog {
public:
    using Dialog::Dialog;

    core::Value textId;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void onTick(double /*dt*/) override {}

    static core::TablePtr description(core::Runtime& rt);
    // The story banner's description ("banner"), for the engine's `Banner`.
    static core::TablePtr bannerDescription(core::Runtime& rt);
    static void bind(core::ClassBuilder<SubtitleDialog>& b);
};

}  // namespace atelier::game
