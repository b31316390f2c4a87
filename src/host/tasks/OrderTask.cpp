#include "host/tasks/OrderTask.hpp"

#include "host/tasks/taskHelpers.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

core::Value OrderTask::start() {
    callHook(actor(), core::Str("onOrderTaskStart"), {core::Value(this)});
    return {};
}

bool OrderTask::update(double) { return delivered_; }

void OrderTask::bind(core::ClassBuilder<OrderTask>& b) {
    b.field(taskNames::delivered, &OrderTask::delivered_);
    b.method(taskNames::deliver, &OrderTask::deliver);
}

}  // namespace atelier::host
