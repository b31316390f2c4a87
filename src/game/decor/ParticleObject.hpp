#pragma once

#include "core/Bind.hpp"
#include "game/keys.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::host {
class ParticleEffect;
}

namespace atelier::game {

// A layout sprite holding one particle effect, `particle`, which its users play and stop.
// Hidden on mobile devices when `hideMobile` is set: then there is no `particle` at all.
class ParticleObject : public host::SpriteExt {
public:
    using SpriteExt::SpriteExt;

    void init(const core::TablePtr& setup) override;
    host::ParticleEffect* particle() const;

    core::Str library = keys::particlesEffects;
    core::Str emitter;
    double initialTime = 0;
    core::Value emitterLocation;
    bool emitterEnabled = true;
    bool removeWhenFinished = false;
    bool loop = false;
    double speedMultiplier = 1;
    double particleScale = 1;
    bool hideMobile = false;

    static void bind(core::ClassBuilder<ParticleObject>& b);

private:
    core::ObjectRef particle_;
};

}  // namespace atelier::game
