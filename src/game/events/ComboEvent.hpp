#pragma once

#include "host/events/Event.hpp"

namespace atelier::game {

// Counts one kind of trigger whose value is a number: a trigger of `triggerTypePass` whose
// value equals `optionalValuePass` (or is larger with `acceptBigger`, smaller with
// `acceptSmaller`) passes a step. With `failOnOther` a mismatch fails a step instead and a
// match does nothing; the steps it keeps pass at the end. Without an optional value every
// trigger of the type matches.
class ComboEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);
    bool matches(const core::Value& value) const;

    core::Value triggerTypePass;
    core::Value optionalValuePass;
    bool acceptBigger = false;
    bool acceptSmaller = false;
    bool failOnOther = false;

    static void bind(core::ClassBuilder<ComboEvent>& b);
};

}  // namespace atelier::game
