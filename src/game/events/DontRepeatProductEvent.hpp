#pragma once

#include "host/events/Event.hpp"

namespace atelier::game {

// No product twice in a row on the tray: a product put on it right after the same product
// fails a step; the steps kept pass at the end.
class DontRepeatProductEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);

    core::Value previousProduct;

    static void bind(core::ClassBuilder<DontRepeatProductEvent>& b);
};

}  // namespace atelier::game
