#pragma once

#include <array>
#include <vector>

#include "host/events/Event.hpp"

namespace atelier::game {

// A rule made of three slots, pass, fail and remove, each naming a trigger type and, when it
// wants one, the value (as text) the trigger must carry. A trigger goes to the first slot of
// its type, which passes, fails or removes one step. With `uniqueValues` a slot acts once per
// distinct value, whatever its optional value.
class GamePlayEvents : public host::Event {
public:
    using Event::Event;

    enum class Slot { Pass = 0, Fail = 1, Remove = 2 };

    void init(const core::TablePtr& desc) override;
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);
    virtual void processTrigger(Slot slot, const core::Value& value);

    core::Value triggerTypePass;
    core::Value triggerTypeFail;
    core::Value triggerTypeRemove;
    core::Value optionalValuePass;
    core::Value optionalValueFail;
    core::Value optionalValueRemove;
    bool uniqueValues = false;

    static void bind(core::ClassBuilder<GamePlayEvents>& b);

private:
    const core::Value& typeOf(Slot slot) const;
    const core::Value& optionalValueOf(Slot slot) const;
    void act(Slot slot);

    // The values each slot has acted on, in the unique mode.
    std::array<std::vector<core::Value>, 3> seen_;
};

}  // namespace atelier::game
