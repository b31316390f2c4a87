#pragma once

#include <vector>

#include "host/events/Event.hpp"

namespace atelier::game {

// Tables (`targetObjects`, by name) that get dirty must be seen to in time: each dirtying
// starts an entry of `eventTimer` ms shown on the table's dirty sign, which stops counting once
// a character is on the way; a table cleaned while its entry has time left passes a step. One
// cleaned after its time ran out passes nothing.
class TimedTriggerEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);
    virtual void onEventTick(double dt);

    double eventTimer = 20000;
    core::Value targetObjects;

    struct Entry {
        core::ObjectRef station;
        double timeLeft = 0;
        core::ObjectRef sign;
        bool assigned = false;
    };
    const std::vector<Entry>& entries() const { return entries_; }

    static void bind(core::ClassBuilder<TimedTriggerEvent>& b);

private:
    bool isTarget(const core::Value& station) const;

    std::vector<Entry> entries_;
};

}  // namespace atelier::game
