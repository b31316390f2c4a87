/*
 * Moves a sprite's scale, position, rotation and alpha along sines around the values they had at
 * init. The bound properties fill one Channel for each id, init turns those settings into working
 * values, and onTick advances the phases and writes the results back through apply. The settings
 * have to be in place before init, which scales amounts and speeds in place and overwrites the
 * start values. The order of ChannelId ties together the channel array, the name table and both
 * switches.
 */
#include "game/decor/TransformObject.hpp"

#include <cmath>

#include "core/random.hpp"
#include "game/decor/decorNames.hpp"

namespace atelier::game {

namespace n = decorNames;
using core::Value;

namespace {

struct ChannelNames {
    const core::Name& amount;
    const core::Name& speed;
    const core::Name& start;
};

const std::array<ChannelNames, TransformObject::kChannels>& channelNames() {
    // Rows follow the order of ChannelId, because bind picks a row by channel index; a row out of
    // place would tie its names to another channel's data.
    static const std::array<ChannelNames, TransformObject::kChannels> names{{
        {n::scaleXAmount, n::scaleXSpeed, n::startScaleX},
        {n::scaleYAmount, n::scaleYSpeed, n::startScaleY},
        {n::motionXAmount, n::motionXSpeed, n::startX},
        {n::motionYAmount, n::motionYSpeed, n::startY},
        {n::rotationAmount, n::rotationSpeed, n::startRotation},
        {n::alphaAmount, n::alphaSpeed, n::startAlpha},
    }};
    return names;
}

}  // namespace

// The base's init is left out on purpose: the object only records where it stands.
void TransformObject::init(const core::TablePtr& /*setup*/) {
    // Amounts are in the object's own units, so a scaled decoration sways in proportion.
    channels_[ScaleX].amount *= scaleX();
    channels_[MotionX].amount *= scaleX();
    channels_[ScaleY].amount *= scaleY();
    channels_[MotionY].amount *= scaleY();
    for (std::size_t i = 0; i < kChannels; ++i) {
        Channel& c = channels_[i];
        // Speeds are set in hundredths: the default 0.1 becomes 0.001 per ms, so a full sine takes
        // about 6283 ms. A second init would scale speeds and amounts again.
        c.speed *= 0.01;
        c.start = currentValue(static_cast<ChannelId>(i));
        c.phase = startRandom ? core::random(runtime(), 100) : 0;
    }
    initialized = true;
}

void TransformObject::onTick(double dt) {
    tick(dt);
    // Before init the starts are still 0, so applying a channel would throw the sprite off its
    // place.
    if (!initialized || !visible()) return;
    for (std::size_t i = 0; i < kChannels; ++i) {
        Channel& c = channels_[i];
        if (c.amount == 0) continue;
        double step = dt * c.speed;
        // The alpha channel skips, walks or runs at random, so it flickers irregularly.
        if (i == Alpha) step *= core::random(runtime(), 0, 2);
        c.phase += step;
        // Counted from the start value, not the current one, so no error builds up: start 1 with
        // amount 0.2 stays between 0.8 and 1.2. Whatever else sets the property of an active
        // channel is overwritten here.
        apply(static_cast<ChannelId>(i), c.start + std::sin(c.phase) * c.amount);
    }
}

double TransformObject::currentValue(ChannelId id) const {
    switch (id) {
        case ScaleX: return scaleX();
        case ScaleY: return scaleY();
        case MotionX: return x();
        case MotionY: return y();
        case Rotation: return rotation();
        case Alpha: return alpha();
        default: return 0;
    }
}

void TransformObject::apply(ChannelId id, double value) {
    switch (id) {
        case ScaleX: setScaleX(value); break;
        case ScaleY: setScaleY(value); break;
        case MotionX: setX(value); break;
        case MotionY: setY(value); break;
        case Rotation: setRotation(value); break;
        case Alpha: setAlpha(value); break;
        default: break;
    }
}

void TransformObject::bind(core::ClassBuilder<TransformObject>& b) {
    using T = TransformObject;
    b.field<&T::startRandom>("startRandom");
    b.field<&T::initialized>("initialized");
    // Three properties for each channel, made from the channel's names.
    for (std::size_t i = 0; i < kChannels; ++i) {
        const ChannelNames& names = channelNames()[i];
        // The closures outlive the loop, so they capture the index by value.
        b.propertyClosure(names.amount, [i](const T& o) { return Value(o.channels_[i].amount); },
                          [i](T& o, const Value& v) { o.channels_[i].amount = v.asNumber(0); });
        b.propertyClosure(names.speed, [i](const T& o) { return Value(o.channels_[i].speed); },
                          [i](T& o, const Value& v) { o.channels_[i].speed = v.asNumber(0.1); });
        b.propertyClosure(names.start, [i](const T& o) { return Value(o.channels_[i].start); },
                          [i](T& o, const Value& v) { o.channels_[i].start = v.asNumber(0); });
    }
}

}  // namespace atelier::game
