/*
 * Matches each trigger's type against the pass, fail and remove slots in that order and hands its
 * value to the first that fits. `processTrigger` then decides by the value whether the slot acts.
 * The slot's number is the shared index into the key table and the seen lists, so the table's rows
 * must follow the order of the enum.
 */
#include "game/events/GamePlayEvents.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"
#include "game/events/eventRules.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

namespace {

constexpr GamePlayEvents::Slot kSlots[] = {GamePlayEvents::Slot::Pass, GamePlayEvents::Slot::Fail, GamePlayEvents::Slot::Remove};

}  // namespace

void GamePlayEvents::init(const core::TablePtr& /*desc*/) {
    requireTriggerType(*this, n::triggerTypePass, triggerTypePass);
    requireTriggerType(*this, n::triggerTypeFail, triggerTypeFail);
    requireTriggerType(*this, n::triggerTypeRemove, triggerTypeRemove);
}

namespace {

// Each slot's two keys, in the order of the slots.
struct SlotKeys {
    // Member pointers let one lookup by slot serve the three sets of fields.
    Value GamePlayEvents::*type;
    Value GamePlayEvents::*optionalValue;
};
constexpr SlotKeys kKeys[] = {{&GamePlayEvents::triggerTypePass, &GamePlayEvents::optionalValuePass},
                              {&GamePlayEvents::triggerTypeFail, &GamePlayEvents::optionalValueFail},
                              {&GamePlayEvents::triggerTypeRemove, &GamePlayEvents::optionalValueRemove}};

}  // namespace

const Value& GamePlayEvents::typeOf(Slot slot) const { return this->*kKeys[static_cast<std::size_t>(slot)].type; }

const Value& GamePlayEvents::optionalValueOf(Slot slot) const { return this->*kKeys[static_cast<std::size_t>(slot)].optionalValue; }

void GamePlayEvents::act(Slot slot) {
    switch (slot) {
        case Slot::Pass:
            passStep(1);
            break;
        case Slot::Fail:
            failStep(1);
            break;
        case Slot::Remove:
            removeStep(1);
            break;
    }
}

void GamePlayEvents::onEventTrigger(const Value& type, const Value& value) {
    // The search stops at the first slot of the type, even if its value then doesn't match: with
    // pass and fail on one type, a trigger never gets to fail.
    for (Slot slot : kSlots) {
        if (sameType(type, typeOf(slot))) {
            processTrigger(slot, value);
            return;
        }
    }
}

void GamePlayEvents::processTrigger(Slot slot, const Value& value) {
    if (uniqueValues) {
        // Each slot keeps its own list: a value used up for pass is still new to fail.
        std::vector<Value>& seen = seen_[static_cast<std::size_t>(slot)];
        if (std::find(seen.begin(), seen.end(), value) != seen.end()) return;
        // Recorded before acting, so the same value arriving again during the step change is
        // already ignored.
        seen.push_back(value);
        act(slot);
        return;
    }
    const Value& wanted = optionalValueOf(slot);
    // Compared as text, so a number in the trigger can match a string in the data. A nil optional
    // value accepts whatever the trigger carries.
    if (wanted.isNil() || runtime().toText(wanted) == runtime().toText(value)) act(slot);
}

namespace {

// Data names the slot by the action's name: "pass", "fail" or "remove".
core::Values processTriggerFromData(GamePlayEvents& e, const core::Values& a) {
    // Goes straight to the value check without comparing a trigger type; an unknown name does
    // nothing.
    const Value which = core::arg(a, 0);
    for (GamePlayEvents::Slot slot : kSlots) {
        static const char* const kNames[] = {"pass", "fail", "remove"};
        if (which.isString() && which.asString() == kNames[static_cast<std::size_t>(slot)]) e.processTrigger(slot, core::arg(a, 1));
    }
    return {};
}

}  // namespace

void GamePlayEvents::bind(core::ClassBuilder<GamePlayEvents>& b) {
    using T = GamePlayEvents;
    b.field<&T::triggerTypePass>(n::triggerTypePass);
    b.field<&T::triggerTypeFail>(n::triggerTypeFail);
    b.field<&T::triggerTypeRemove>(n::triggerTypeRemove);
    b.field<&T::optionalValuePass>(n::optionalValuePass);
    b.field<&T::optionalValueFail>(n::optionalValueFail);
    b.field<&T::optionalValueRemove>(n::optionalValueRemove);
    b.field<&T::uniqueValues>(n::uniqueValues);
    b.method<&T::onEventTrigger>("onEventTrigger");
    b.rawMethod<&processTriggerFromData>("processTrigger");
}

}  // namespace atelier::game
