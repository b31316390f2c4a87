#pragma once

#include <array>
#include <cstddef>

#include "core/Bind.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::game {

// A decoration that sways, bobs, pulses or flickers: each of six channels (scale x and y,
// position x and y, rotation, alpha) with a non-zero amount moves its value along a sine around
// the value it had at init. A hidden object keeps its phases still.
class TransformObject : public host::SpriteExt {
public:
    using SpriteExt::SpriteExt;

    enum ChannelId : std::size_t { ScaleX, ScaleY, MotionX, MotionY, Rotation, Alpha, kChannels };
    struct Channel {
        double amount = 0;   // 0: the channel is off
        double speed = 0.1;  // phase per ms once init has scaled it
        double start = 0;
        double phase = 0;
    };

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;
    const Channel& channel(ChannelId id) const { return channels_[id]; }

    bool startRandom = false;
    bool initialized = false;

    static void bind(core::ClassBuilder<TransformObject>& b);

private:
    double currentValue(ChannelId id) const;
    void apply(ChannelId id, double value);

    std::array<Channel, kChannels> channels_{};
};

}  // namespace atelier::game
