#pragma once

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

// A particle emitter of a library, played for `duration` ms (sped by `speedMultiplier`) from
// `initialTime`, or without end when it loops. A finished effect with `removeWhenFinished`
// marks itself obsolete. Each `play` lands in the host log.
class ParticleEffect : public GameNode {
public:
    using GameNode::GameNode;

    void play();
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    // Runs the effect ahead by `ms`, as if it had played that long already.
    void addInitialTime(double ms) { time_ += ms > 0 ? ms : 0; }
    // The effect never stops for having emitted nothing a while.
    void neverMaxIdleTime() { maxIdleTime_ = -1; }
    void tick(double dt) override;

    static void bind(core::ClassBuilder<ParticleEffect>& b);

private:
    core::Str library_;
    core::Str emitter_;
    bool loop_ = true;
    double speedMultiplier_ = 1;
    bool removeWhenFinished_ = false;
    double initialTime_ = 0;
    double maxIdleTime_ = 0;
    double duration_ = 1000;
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace atelier::host
