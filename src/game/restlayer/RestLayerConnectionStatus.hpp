#pragma once

#include "host/scenes/Dialog.hpp"

namespace atelier::game {

// The remote-service layer's busy icon: a cloud that slides up from the bottom edge, turns in
// twelve steps while a request runs and slides back down, darkening the screen behind it when
// shown as modal. It makes itself known as `RestLayerConnectionStatusInstance`.
class RestLayerConnectionStatus : public host::Dialog {
public:
    RestLayerConnectionStatus(core::Runtime& rt, core::ClassInfo* cls);

    double animationSpeed = 400;
    double animationCycleDuration = 100;
    int animationState = 0;  // 0 idle, 1 sliding in, 2 turning, 3 sliding out
    int rotationSteps = 12;
    double rotationFraction = 30;
    double timer = 0;
    core::Value loadIndicator;
    core::Value background;
    double targetY = 0;
    double sourceY = 0;
    double vectorY = 0;
    double targetAlpha = 0.75;
    bool shownModal = false;

    void init(const core::TablePtr& setup) override;
    void setup();
    void showStatus(const core::Value& modalShow);
    void hideStatus();
    void onTick(double dt) override;

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<RestLayerConnectionStatus>& b);
};

}  // namespace atelier::game
