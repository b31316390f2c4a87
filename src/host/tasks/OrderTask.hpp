#pragma once

#include "host/tasks/Task.hpp"

namespace atelier::host {

// A customer's order: it runs until the order is delivered (`deliver()` or `delivered`).
class OrderTask : public Task {
public:
    using Task::Task;
    // Tells its actor the order begins (`onOrderTaskStart`), so a customer shows what it wants.
    core::Value start() override;
    bool update(double dt) override;
    void deliver() { delivered_ = true; }
    bool delivered() const { return delivered_; }
    static void bind(core::ClassBuilder<OrderTask>& b);

private:
    bool delivered_ = false;
};

}  // namespace atelier::host
