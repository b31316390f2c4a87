#pragma once

#include <functional>

#include "host/anim/Modifier.hpp"

namespace atelier::host {

// A task description chained on an animation: started when its turn comes, done when the task is.
class TaskModifier : public Modifier {
public:
    using Modifier::Modifier;
    void setDesc(core::TablePtr desc) { desc_ = std::move(desc); }
    const core::TablePtr& desc() const { return desc_; }

protected:
    std::optional<double> runOwn(double dt, double at) override;

private:
    core::TablePtr desc_;
    std::function<bool()> running_;
    bool started_ = false;
};

}  // namespace atelier::host
