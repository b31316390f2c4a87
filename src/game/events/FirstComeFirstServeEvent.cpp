/*
 * Turns order triggers into a check of serving order: an order adds the customer's name at the
 * back, a completed order compares its name with the front, and an angry leave takes a name out.
 * Only names are kept, so customers who share one are interchangeable here.
 */
#include "game/events/FirstComeFirstServeEvent.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

namespace {

Value nameOf(const Value& customer) {
    const core::Object* c = customer.asObject();
    return c ? c->get(n::name) : Value();
}

}  // namespace

void FirstComeFirstServeEvent::init(const core::TablePtr& desc) { defaultUndecidedSteps(desc, host::UndecidedSteps::Pass); }

void FirstComeFirstServeEvent::onEventTrigger(const Value& type, const Value& value) {
    if (!type.isString()) return;
    const core::Str& t = type.asStr();
    if (t == n::ProductOrdered) {
        queue_.push_back(nameOf(value));
    } else if (t == n::CompleteOrder) {
        if (queue_.empty()) {
            runtime().assertion(false, "FirstComeFirstServeEvent: an order was completed with nobody waiting in the queue (" +
                                           runtime().toText(nameOf(value)) + ")");
            return;
        }
        // With A and B waiting, completing B fails a step and drops A, so B is then at the front.
        if (nameOf(value) != queue_.front()) failStep(1);
        queue_.pop_front();
    } else if (t == n::AngryLeave) {
        // Only the first match goes; a name that isn't waiting changes nothing.
        const auto it = std::find(queue_.begin(), queue_.end(), nameOf(value));
        if (it != queue_.end()) queue_.erase(it);
    }
}

// Builds a new table on each read, so edits to it don't reach the queue.
core::TablePtr FirstComeFirstServeEvent::queueTable() const {
    core::TablePtr t = core::Table::make();
    for (const Value& name : queue_) t->append(name);
    return t;
}

void FirstComeFirstServeEvent::bind(core::ClassBuilder<FirstComeFirstServeEvent>& b) {
    using T = FirstComeFirstServeEvent;
    b.getter<&T::queueTable>(n::queue);
    b.method<&T::onEventTrigger>("onEventTrigger");
}

}  // namespace atelier::game
