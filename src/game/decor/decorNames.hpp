#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the staging and decorative objects read from setups, globals and the nodes they make.
namespace atelier::game::decorNames {
using namespace game::keys;
using core::Name;

// the particle effect a ParticleObject makes
extern const Name emitterEnabled;

// RotatingObject
extern const Name rotationSpeed;
extern const Name sinBase;
extern const Name Sinus;
extern const Name Perlin;

// the channels of a TransformObject
extern const Name scaleXAmount;
extern const Name scaleYAmount;
extern const Name motionXAmount;
extern const Name motionYAmount;
extern const Name rotationAmount;
extern const Name alphaAmount;
extern const Name scaleXSpeed;
extern const Name scaleYSpeed;
extern const Name motionXSpeed;
extern const Name motionYSpeed;
extern const Name alphaSpeed;
extern const Name startScaleX;
extern const Name startScaleY;
extern const Name startRotation;
}  // namespace atelier::game::decorNames
