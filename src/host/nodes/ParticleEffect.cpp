#include "host/nodes/ParticleEffect.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

void ParticleEffect::play() {
    playing_ = true;
    time_ = initialTime_;
    runtime().service<Log>().record("particle", emitter_.view(), library_.view());
}

void ParticleEffect::tick(double dt) {
    if (!playing_) return;
    time_ += dt * speedMultiplier_;
    if (!loop_ && time_ >= duration_) {
        playing_ = false;
        if (removeWhenFinished_) setObsolete(true);
    }
}

void ParticleEffect::bind(core::ClassBuilder<ParticleEffect>& b) {
    b.field(names::library, &ParticleEffect::library_);
    b.field(names::emitter, &ParticleEffect::emitter_);
    b.field(names::loop, &ParticleEffect::loop_);
    b.field(names::speedMultiplier, &ParticleEffect::speedMultiplier_);
    b.field(names::removeWhenFinished, &ParticleEffect::removeWhenFinished_);
    b.field(names::initialTime, &ParticleEffect::initialTime_);
    b.field(names::duration, &ParticleEffect::duration_);
    b.getter(names::playing, [](const ParticleEffect& p) { return p.playing_; });
    b.method(names::play, &ParticleEffect::play);
    b.method(names::stop, &ParticleEffect::stop);
}

}  // namespace atelier::host
