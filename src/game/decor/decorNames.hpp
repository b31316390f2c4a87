#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the staging and decorative objects bind and read.
namespace atelier::game::decorNames {
using namespace game::keys;
using core::Name;
inline const Name ParticleEffect{"ParticleEffect"};
inline const Name Camera{"Camera"};
inline const Name ParticleObject{"ParticleObject"};
inline const Name PointCollection{"PointCollection"};
inline const Name SimpleCutscenePoints{"SimpleCutscenePoints"};
inline const Name RotatingObject{"RotatingObject"};
inline const Name TransformObject{"TransformObject"};
inline const Name Wheel{"Wheel"};
inline const Name camera{"camera"};
inline const Name isMobile{"isMobile"};
inline const Name onTick{"onTick"};

// Camera
inline const Name levelCenter{"levelCenter"};
inline const Name RepositionLevel{"RepositionLevel"};

// ParticleObject
inline const Name library{"library"};
inline const Name initialTime{"initialTime"};
inline const Name emitterLocation{"emitterLocation"};
inline const Name emitterEnabled{"emitterEnabled"};
inline const Name removeWhenFinished{"removeWhenFinished"};
inline const Name speedMultiplier{"speedMultiplier"};
inline const Name particleScale{"particleScale"};
inline const Name hideMobile{"hideMobile"};

// PointCollection
inline const Name startPoints{"startPoints"};
inline const Name endPoints{"endPoints"};
inline const Name randomPoints{"randomPoints"};
inline const Name randomStartPoints{"randomStartPoints"};
inline const Name randomEndPoints{"randomEndPoints"};
inline const Name pointsRequested{"pointsRequested"};
inline const Name startPointsRequested{"startPointsRequested"};
inline const Name endPointsRequested{"endPointsRequested"};
inline const Name getPoint{"getPoint"};
inline const Name getStartPoint{"getStartPoint"};
inline const Name getEndPoint{"getEndPoint"};
inline const Name getPointFromArray{"getPointFromArray"};

// SimpleCutscenePoints
inline const Name leftPoint{"leftPoint"};
inline const Name rightPoint{"rightPoint"};
inline const Name slotPoints{"slotPoints"};
inline const Name getSlot{"getSlot"};

// RotatingObject
inline const Name rotationSpeed{"rotationSpeed"};
inline const Name rotationNoiseVariation{"rotationNoiseVariation"};
inline const Name rotateType{"rotateType"};
inline const Name sinBase{"sinBase"};
inline const Name sinAngle{"sinAngle"};
inline const Name startRandom{"startRandom"};
inline const Name sinCount{"sinCount"};
inline const Name Circle{"Circle"};
inline const Name Sinus{"Sinus"};
inline const Name Perlin{"Perlin"};

// TransformObject
inline const Name initialized{"initialized"};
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
inline const Name startX{"startX"};
inline const Name startY{"startY"};
inline const Name startRotation{"startRotation"};

// Wheel
inline const Name rotSpeed{"rotSpeed"};
inline const Name previousX{"previousX"};
}  // namespace atelier::game::decorNames
