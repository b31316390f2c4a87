#pragma once

#include <array>
#include <string>

#include "core/Str.hpp"

// Names the trigger areas, the revolving door and the sewing machine read and bind.
namespace atelier::game::areaNames {
using core::Name;
inline const Name TriggerObject{"TriggerObject"};
inline const Name OpenCloseDoor{"OpenCloseDoor"};
inline const Name SewingMachine{"SewingMachine"};
inline const Name SpriteExt{"SpriteExt"};
inline const Name Object{"Object"};

// trigger area
inline const Name left{"left"};
inline const Name top{"top"};
inline const Name triggerPrefix{"triggerPrefix"};
inline const Name active{"active"};
inline const Name fireToLevel{"fireToLevel"};
inline const Name charactersInside{"charactersInside"};
inline const Name fireTrigger{"fireTrigger"};
inline const Name getNumCharactersInside{"getNumCharactersInside"};
inline const Name object{"object"};
inline const Name type{"type"};
inline const Name name{"name"};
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
inline const Name revolvingSound{"revolvingSound"};
inline const Name revolvingFrameTime{"revolvingFrameTime"};
inline const Name defaultFrameTime{"defaultFrameTime"};
inline const Name openedDoorTime{"openedDoorTime"};
inline const Name openAnimationDuration{"openAnimationDuration"};
inline const Name closeAnimationDuration{"closeAnimationDuration"};
inline const Name handleTrigger{"handleTrigger"};
inline const Name playOpenCloseAnimation{"playOpenCloseAnimation"};
inline const Name triggerOnFirstEnter{"trigger_onFirstEnter"};
inline const Name defaultRevolvingSound{"sound/plumo4/story/revolving_doors"};
inline const Name defaultAnim{"defaultAnim"};
inline const Name defaultAnimation{"defaultAnimation"};
inline const Name animation{"animation"};
inline const Name cycles{"cycles"};
inline const Name holdFirstFrameTime{"holdFirstFrameTime"};
inline const Name frameTime{"frameTime"};
inline const Name duration{"duration"};
inline const Name whenFinished{"whenFinished"};
inline const Name stay{"stay"};
inline const Name backwards{"backwards"};
inline const Name class_{"class"};
inline const Name PlayAnimationTask{"PlayAnimationTask"};
inline const Name Task{"Task"};
inline const Name addTasks{"addTasks"};
inline const Name doHighlight{"doHighlight"};

// sewing machine
inline const Name sewingHandsID{"sewingHandsID"};
inline const Name sewingHands{"sewingHands"};
inline const Name throwPosition{"throwPosition"};
inline const Name sewingMachineWorkOffset{"sewingMachineWorkOffset"};
inline const Name getThrowPosition{"getThrowPosition"};
inline const Name onWorkUpdate{"onWorkUpdate"};
inline const Name onDressDone{"onDressDone"};
inline const Name startMimic{"startMimic"};
inline const Name stopMimic{"stopMimic"};
inline const Name allStepsDone{"allStepsDone"};
inline const Name failed{"failed"};
inline const Name workMiniGameLost{"workMiniGameLost"};
inline const Name currentCycles{"currentCycles"};
inline const Name workAnimation{"workAnimation"};
inline const Name workFrameTime{"workFrameTime"};
inline const Name getSpriteExt{"getSpriteExt"};
inline const Name defaultOnWorkStart{"defaultOnWorkStart"};
inline const Name playAnimation{"playAnimation"};
inline const Name matchFrameTimeTo{"matchFrameTimeTo"};
inline const Name playDefaultAnimation{"playDefaultAnimation"};
inline const Name createWorkMiniGame{"createWorkMiniGame"};
inline const Name activeMiniGame{"activeMiniGame"};
inline const Name miniGameQueue{"miniGameQueue"};
inline const Name deActivateMiniGame{"deActivateMiniGame"};
inline const Name close{"close"};
inline const Name remove{"remove"};
inline const Name x{"x"};
inline const Name y{"y"};
}  // namespace atelier::game::areaNames
