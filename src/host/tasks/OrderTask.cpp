/*
 * Models an order as a task that waits on a flag: update() ignores the time passed and ends the
 * task once delivered_ is set.
 */
#include "host/tasks/OrderTask.hpp"

#include "core/protocol.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

core::Value OrderTask::start() {
    core::callIfBound(actor(), taskNames::onOrderTaskStart, {this});
    return {};
}

bool OrderTask::update(double) { return delivered_; }

void OrderTask::bind(core::ClassBuilder<OrderTask>& b) {
    b.field<&OrderTask::delivered_>("delivered");
    b.method<&OrderTask::deliver>("deliver");
}

}  // namespace atelier::host
