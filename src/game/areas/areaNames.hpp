#pragma once

#include <array>
#include <string>

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the trigger areas, the revolving door and the sewing machine read by name, interned once.
namespace atelier::game::areaNames {
using namespace game::keys;
using core::Name;

// classes
extern const Name TriggerObject;
extern const Name OpenCloseDoor;
extern const Name SewingMachine;

// trigger area
extern const Name trigger;
extern const Name fireTrigger;
extern const Name triggerObject;
extern const Name characterName;
extern const Name character;
extern const Name onEnter;
extern const Name onLeave;
extern const Name onFirstEnter;
extern const Name onLastLeave;
inline constexpr int kMaxTargets = 20;

// The keys `objectToTrigger1` to `objectToTrigger20`, interned once.
inline const std::array<Name, kMaxTargets>& objectToTriggerKeys() {
    static const std::array<Name, kMaxTargets> keys = [] {
        std::array<Name, kMaxTargets> out;
        for (int i = 0; i < kMaxTargets; ++i) out[static_cast<std::size_t>(i)] = Name("objectToTrigger" + std::to_string(i + 1));
        return out;
    }();
    return keys;
}

// door
extern const Name revolvingFrameTime;
extern const Name defaultFrameTime;
extern const Name triggerOnFirstEnter;
extern const Name defaultRevolvingSound;
extern const Name defaultAnim;
extern const Name holdFirstFrameTime;
extern const Name doHighlight;

// sewing machine
extern const Name sewingMachineWorkOffset;
extern const Name startMimic;
extern const Name stopMimic;
extern const Name currentCycles;
extern const Name close;
}  // namespace atelier::game::areaNames
