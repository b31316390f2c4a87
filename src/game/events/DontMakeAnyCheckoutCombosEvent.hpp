#pragma once

#include "host/events/Event.hpp"

namespace atelier::game {

// Customers are to be checked out one at a time: a checkout of more than one at once fails a
// step; the steps kept pass at the end.
class DontMakeAnyCheckoutCombosEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);

    static void bind(core::ClassBuilder<DontMakeAnyCheckoutCombosEvent>& b);
};

}  // namespace atelier::game
