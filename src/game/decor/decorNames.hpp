#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the staging and decorative objects read from setups, globals and the nodes they make.
namespace atelier::game::decorNames {
using namespace game::keys;
using core::Name;
inline const Name isMobile{"isMobile"};

// the particle effect a ParticleObject makes
inline const Name emitterEnabled{"emitterEnabled"};

// RotatingObject
inline const Name rotationSpeed{"rotationSpeed"};
inline const Name sinBase{"sinBase"};
inline const Name Sinus{"Sinus"};
inline const Name Perlin{"Perlin"};

// the channels of a TransformObject
inline const Name scaleXAmount{"scaleXAmount"};
inline const Name scaleYAmount{"scaleYAmount"};
inline const Name motionXAmount{"motionXAmount"};
inline const Name motionYAmount{"motionYAmount"};
inline const Name rotationAmount{"rotationAmount"};
inline const Name alphaAmount{"alphaAmount"};
inline const Name scaleXSpeed{"scaleXSpeed"};
inline const Name scaleYSpeed{"scaleYSpeed"};
inline const Name motionXSpeed{"motionXSpeed"};
inline const Name motionYSpeed{"motionYSpeed"};
inline const Name alphaSpeed{"alphaSpeed"};
inline const Name startScaleX{"startScaleX"};
inline const Name startScaleY{"startScaleY"};
inline const Name startRotation{"startRotation"};
}  // namespace atelier::game::decorNames
