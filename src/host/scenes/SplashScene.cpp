/*
 * Runs the splash on elapsed time alone: ticks add up until the three configured times have
 * passed, then the scene manager is asked once for "start".
 */
#include "host/scenes/SplashScene.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

namespace sn = sceneNames;
namespace {

// Zero is a valid setting and skips that phase; a negative or non-number value gives the fallback.
double setting(core::Runtime& rt, const core::Name& name, double fallback) {
    const core::Value v = rt.global(name);
    return v.isNumber() && v.asNumber() >= 0 ? v.asNumber() : fallback;
}

}  // namespace

void SplashScene::onTick(double dt) {
    Scene::onTick(dt);
    core::Runtime& rt = runtime();
    if (!started_) {
        started_ = true;
        if (const core::TablePtr items = rt.global(sn::splashSequence).asTable()) {
            for (const core::Value& item : items->array()) rt.service<Log>().record("splash.item", item.describe());
        }
    }
    elapsed_ += dt;
    // With no settings the sum is 500 + 500 + 2500 = 3500 ms.
    const double total = setting(rt, sn::SPLASH_FADE_IN_TIME, 500) + setting(rt, sn::SPLASH_DISPLAY_TIME, 500) +
                         setting(rt, sn::SPLASH_FADE_OUT_TIME, 2500);
    if (done_ || elapsed_ < total) return;
    // This scene can go on ticking under a transition's fade-in, so the flag keeps the request
    // from being repeated.
    done_ = true;
    rt.service<Scenes>().gotoScene("start");
}

void SplashScene::bind(core::ClassBuilder<SplashScene>& /*b*/) {}

}  // namespace atelier::host
