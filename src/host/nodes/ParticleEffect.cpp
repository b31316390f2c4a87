#include "host/nodes/ParticleEffect.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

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
    b.field(nn::library, &ParticleEffect::library_);
    b.field(nn::emitter, &ParticleEffect::emitter_);
    b.field(nn::loop, &ParticleEffect::loop_);
    b.field(nn::speedMultiplier, &ParticleEffect::speedMultiplier_);
    b.field(nn::removeWhenFinished, &ParticleEffect::removeWhenFinished_);
    b.field(nn::initialTime, &ParticleEffect::initialTime_);
    b.field(nn::duration, &ParticleEffect::duration_);
    b.getter(nn::playing, [](const ParticleEffect& p) { return p.playing_; });
    b.method(nn::play, &ParticleEffect::play);
    b.method(nn::stop, &ParticleEffect::stop);
}

}  // namespace atelier::host
