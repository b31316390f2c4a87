#include "game/decor/ParticleObject.hpp"

#include "core/Runtime.hpp"
#include "game/decor/decorNames.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::game {

namespace n = decorNames;
using core::Value;

void ParticleObject::init(const core::TablePtr& setup) {
    SpriteExt::init(setup);
    if (emitterLocation.isNil()) emitterLocation = host::pointToValue({0, 0});
    if (hideMobile && runtime().global(n::isMobile).truthy()) return;
    // A setup may say `play` in place of `start`; only an explicit false keeps the effect still.
    Value start = setup ? setup->get(n::start) : Value();
    if (start.isNil() && setup) start = setup->get(n::play);
    host::GameNode& effect = newChild(core::Table::of({
        {Value(n::class_), Value(n::ParticleEffect)},
        {Value(n::library), Value(library)},
        {Value(n::emitter), Value(emitter)},
        {Value(n::initialTime), Value(initialTime)},
        {Value(n::location), emitterLocation},
        {Value(n::emitterEnabled), Value(emitterEnabled)},
        {Value(n::removeWhenFinished), Value(removeWhenFinished)},
        {Value(n::loop), Value(loop)},
        {Value(n::speedMultiplier), Value(speedMultiplier)},
        {Value(n::scale), Value(particleScale)},
    }));
    particle_ = effect.ref();
    if (!start.isFalse()) effect.call(n::play);
}

host::ParticleEffect* ParticleObject::particle() const { return particle_.as<host::ParticleEffect>(); }

void ParticleObject::bind(core::ClassBuilder<ParticleObject>& b) {
    using T = ParticleObject;
    b.field(n::library, &T::library);
    b.field(n::emitter, &T::emitter);
    b.field(n::initialTime, &T::initialTime);
    b.field(n::emitterLocation, &T::emitterLocation);
    b.field(n::emitterEnabled, &T::emitterEnabled);
    b.field(n::removeWhenFinished, &T::removeWhenFinished);
    b.field(n::loop, &T::loop);
    b.field(n::speedMultiplier, &T::speedMultiplier);
    b.field(n::particleScale, &T::particleScale);
    b.field(n::hideMobile, &T::hideMobile);
    b.getter(n::particle, [](const T& p) { return Value(p.particle()); });
}

}  // namespace atelier::game
