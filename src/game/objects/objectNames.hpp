#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the level-object work protocol and the characters read by name, interned once.
namespace atelier::game::objectNames {
using namespace game::keys;
using core::Name;

// classes
extern const Name Chair;
extern const Name Character;
extern const Name MirtCharacter;
extern const Name StationaryCharacter;
extern const Name HelperCharacter;
extern const Name WorkTask;


// setup keys and fields read by name
extern const Name startWithWorkAvailable;
extern const Name forceConstantWorkDuration;
extern const Name workObject;
extern const Name workSoundId;
extern const Name workSoundLooping;
extern const Name workParticle;
extern const Name blockWork;
extern const Name isWorkActive;
extern const Name worldY;
extern const Name screenY;
extern const Name arriveAtWaitPos;
// the progress bar's setup
// the default idle animation: name, frame time, cycles
extern const Name f;
extern const Name c;
extern const Name idle1;

// operations called by name (on riders, workers, the task system or the object itself)
extern const Name calcValue;
extern const Name actorWorkDurationMultiplier;
extern const Name getWorkDurationWith;
extern const Name evaluateAtStationaryPosition;
extern const Name arrivedAtWaitPosition;

// texts the protocol sets and plays
extern const Name stationary;
extern const Name up;
extern const Name soundProductClicked;
}  // namespace atelier::game::objectNames
