#pragma once

#include "host/tasks/Task.hpp"

namespace atelier::host {

// The base of the game's task classes: it keeps running until its duration has run, at its
// first update when it has none, never by time with -1.
class LuaTask : public Task {
public:
    using Task::Task;
    core::Value start() override;
    static void bind(core::ClassBuilder<LuaTask>&) {}
};

}  // namespace atelier::host
