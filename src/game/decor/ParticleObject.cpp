/*
 * Wraps a particle effect in a sprite that can be placed in a layout. On init the sprite's fields
 * are handed to a new effect child, which is then started unless the setup says otherwise. That
 * transfer happens once: a later change to `loop` or `speedMultiplier`, say, is not passed on by
 * this class.
 */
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
    // Leaving here keeps `particle_` unset, so users must expect to find no effect.
    if (hideMobile && runtime().global(n::isMobile).truthy()) return;
    // A setup may say `play` in place of `start`; only an explicit false keeps the effect still.
    Value start = setup ? setup->get(n::start) : Value();
    // `play` is read only when `start` is missing: {play = false} stays still, but {start = true,
    // play = false} plays.
    if (start.isNil() && setup) start = setup->get(n::play);
    host::GameNode& effect = newChild(core::Table::of({
        {n::class_, n::ParticleEffect},
        {n::library, library},
        {n::emitter, emitter},
        {n::initialTime, initialTime},
        {n::location, emitterLocation},
        {n::emitterEnabled, emitterEnabled},
        {n::removeWhenFinished, removeWhenFinished},
        {n::loop, loop},
        {n::speedMultiplier, speedMultiplier},
        {n::scale, particleScale},
    }));
    particle_ = effect.ref();
    if (!start.isFalse()) effect.call(n::play);
}

// Resolved from the stored reference on each call, so no raw pointer is kept.
host::ParticleEffect* ParticleObject::particle() const { return particle_.as<host::ParticleEffect>(); }

void ParticleObject::bind(core::ClassBuilder<ParticleObject>& b) {
    using T = ParticleObject;
    b.field<&T::library>(n::library);
    b.field<&T::emitter>(n::emitter);
    b.field<&T::initialTime>(n::initialTime);
    b.field<&T::emitterLocation>("emitterLocation");
    b.field<&T::emitterEnabled>(n::emitterEnabled);
    b.field<&T::removeWhenFinished>(n::removeWhenFinished);
    b.field<&T::loop>(n::loop);
    b.field<&T::speedMultiplier>(n::speedMultiplier);
    b.field<&T::particleScale>("particleScale");
    b.field<&T::hideMobile>("hideMobile");
    b.getter<&T::particle>(n::particle);
}

}  // namespace atelier::game
