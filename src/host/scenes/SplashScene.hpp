#pragma once

#include "host/scenes/Scene.hpp"

namespace atelier::host {

// The first scene: plays the branding splash sequence (fade in, show, fade out, with the times
// of the branding settings) and then goes to the scene "start".
class SplashScene : public Scene {
public:
    using Scene::Scene;

    void onTick(double dt) override;
    static void bind(core::ClassBuilder<SplashScene>& b);

private:
    double elapsed_ = 0;
    bool started_ = false;
    bool done_ = false;
};

}  // namespace atelier::host
