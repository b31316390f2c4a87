#include "host/nodes/TheoraVideo.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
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
    playing_ = false;
    const core::Value handler = get(nn::onEndReached);
    if (core::isCallable(handler)) runtime().call(handler, {core::Value(this)});
}

void TheoraVideo::tick(double dt) {
    if (!playing_) return;
    time_ += dt;
    if (time_ < duration_) return;
    if (looped_ && duration_ > 0) {
        time_ = std::fmod(time_, duration_);
    } else {
        endReached();
    }
}

void TheoraVideo::bind(core::ClassBuilder<TheoraVideo>& b) {
    b.field(nn::resourceID, &TheoraVideo::resourceID_);
    b.field(nn::looped, &TheoraVideo::looped_);
    b.field(nn::duration, &TheoraVideo::duration_);
    b.getter(nn::playing, [](const TheoraVideo& v) { return v.playing_; });
    b.getter(nn::time, [](const TheoraVideo& v) { return v.time_; });
    b.method(nn::play, &TheoraVideo::play);
    b.method(nn::skip, &TheoraVideo::skip);
}

}  // namespace atelier::host
