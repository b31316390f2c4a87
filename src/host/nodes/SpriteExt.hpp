#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

class ModifierRoot;

// The sprite the game's objects are built on: a sprite that can also make sounds and throw
// flying copies of itself. Every sound lands in the host log.
class SpriteExt : public Sprite {
public:
    using Sprite::Sprite;

    // A path, or a description {sound = path, volume = v}.
    void playSample(const core::Value& pathOrDesc);
    // A path, a list {path, volume} or {sound = path, volume = v}.
    void loopSample(const core::Value& pathOrDesc);
    void stopLoopSample();
    const core::Str& loopingSample() const { return looping_; }

    static void bind(core::ClassBuilder<SpriteExt>& b);

private:
    core::Str looping_;
};

}  // namespace atelier::host
