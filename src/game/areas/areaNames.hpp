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
inline const Name TriggerObject{"TriggerObject"};
inline const Name OpenCloseDoor{"OpenCloseDoor"};
inline const Name SewingMachine{"SewingMachine"};

// trigger area
inline const Name trigger{"trigger"};
inline const Name fireTrigger{"fireTrigger"};
inline const Name triggerObject{"triggerObject"};
inline const Name characterName{"characterName"};
inline const Name character{"character"};
inline const Name onEnter{"onEnter"};
inline const Name onLeave{"onLeave"};
inline const Name onFirstEnter{"onFirstEnter"};
inline const Name onLastLeave{"onLastLeave"};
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
inline const Name revolvingFrameTime{"revolvingFrameTime"};
inline const Name defaultFrameTime{"defaultFrameTime"};
inline const Name triggerOnFirstEnter{"trigger_onFirstEnter"};
inline const Name defaultRevolvingSound{"sound/plumo4/story/revolving_doors"};
inline const Name defaultAnim{"defaultAnim"};
inline const Name holdFirstFrameTime{"holdFirstFrameTime"};
inline const Name doHighlight{"doHighlight"};

// sewing machine
inline const Name sewingMachineWorkOffset{"sewingMachineWorkOffset"};
inline const Name startMimic{"startMimic"};
inline const Name stopMimic{"stopMimic"};
inline const Name currentCycles{"currentCycles"};
inline const Name close{"close"};
}  // namespace atelier::game::areaNames
