#pragma once

#include <deque>

#include "host/events/Event.hpp"

namespace atelier::game {

// Customers are to be served in the order they ordered: the event queues each customer's name
// as it orders; an order completed for another than the head of the queue fails a step, and
// the head leaves the queue either way. A customer who leaves angry leaves the queue. The
// steps kept pass at the end.
class FirstComeFirstServeEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);

    const std::deque<core::Value>& queue() const { return queue_; }

    static void bind(core::ClassBuilder<FirstComeFirstServeEvent>& b);

private:
    core::TablePtr queueTable() const;

    std::deque<core::Value> queue_;
};

}  // namespace atelier::game
