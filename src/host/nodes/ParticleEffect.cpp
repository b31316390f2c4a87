/*
 * Runs the clock of a particle effect. play() rewinds it and logs the start, tick() moves it on
 * while the effect plays, and a run that does not loop stops once the clock reaches the duration.
 */
#include "host/nodes/ParticleEffect.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"

namespace atelier::host {

void ParticleEffect::play() {
    playing_ = true;
    // Replaces whatever addInitialTime() added before, so running ahead counts only when asked for
    // after play().
    time_ = initialTime_;
    runtime().service<Log>().record("particle", emitter_.view(), library_.view());
}

void ParticleEffect::tick(double dt) {
    if (!playing_) return;
    // With speedMultiplier 2 a tick of 16 adds 32, so a duration of 1000 is over after 500.
    time_ += dt * speedMultiplier_;
    if (!loop_ && time_ >= duration_) {
        playing_ = false;
        if (removeWhenFinished_) setObsolete(true);
    }
}

void ParticleEffect::bind(core::ClassBuilder<ParticleEffect>& b) {
    b.field<&ParticleEffect::library_>("library");
    b.field<&ParticleEffect::emitter_>("emitter");
    b.field<&ParticleEffect::loop_>("loop");
    b.field<&ParticleEffect::speedMultiplier_>("speedMultiplier");
    b.field<&ParticleEffect::removeWhenFinished_>("removeWhenFinished");
    b.field<&ParticleEffect::initialTime_>("initialTime");
    b.field<&ParticleEffect::duration_>("duration");
    b.field<&ParticleEffect::maxIdleTime_>("maxIdleTime");
    b.method<&ParticleEffect::addInitialTime>("addInitialTime");
    b.method<&ParticleEffect::neverMaxIdleTime>("neverMaxIdleTime");
    b.getter<&ParticleEffect::playing>("playing");
    b.method<&ParticleEffect::play>("play");
    b.method<&ParticleEffect::stop>("stop");
}

}  // namespace atelier::host
