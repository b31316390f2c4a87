/*
 * Plays a movie as a clock and a log record. play() starts from 0, tick() adds the time passed,
 * and both running out and skip() finish through endReached().
 */
#include "host/nodes/TheoraVideo.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/Log.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void TheoraVideo::play() {
    playing_ = true;
    time_ = 0;
    runtime().service<Log>().record("movie", resourceID_.view());
}

void TheoraVideo::skip() {
    if (playing_) endReached();
}

void TheoraVideo::endReached() {
    // Cleared before the hook runs, so the hook may call play() to start again, and a skip()
    // inside it does not raise the hook twice.
    playing_ = false;
    core::callIfBound(this, nn::onEndReached);
}

void TheoraVideo::tick(double dt) {
    if (!playing_) return;
    time_ += dt;
    if (time_ < duration_) return;
    // A duration of 0 must not reach fmod, which would yield NaN. With 5000, a time of 5016
    // carries on at 16.
    if (looped_ && duration_ > 0) {
        time_ = std::fmod(time_, duration_);
    } else {
        endReached();
    }
}

void TheoraVideo::bind(core::ClassBuilder<TheoraVideo>& b) {
    b.field<&TheoraVideo::resourceID_>("resourceID");
    b.field<&TheoraVideo::looped_>("looped");
    b.field<&TheoraVideo::duration_>("duration");
    b.getter<&TheoraVideo::playing>("playing");
    b.readOnly<&TheoraVideo::time_>("time");
    b.method<&TheoraVideo::play>("play");
    b.method<&TheoraVideo::skip>("skip");
}

}  // namespace atelier::host
