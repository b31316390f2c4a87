#pragma once

#include "host/tasks/CallTask.hpp"

namespace atelier::game {

// The game's start of the engine's call task: `func` (else `call`) is a callable, or a text
// read as an expression (a global function's name, or a function written out) and, when that
// gives nothing callable, looked up as a name on `object` (else the actor), on the task, then
// among the globals. It is called with the object, when there is one, and `params` (default the
// task itself), ten at the most; the task ends at once.
class CallTask : public host::CallTask {
public:
    using host::CallTask::CallTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<CallTask>&) {}

private:
    core::Value function(const core::Value& object) const;
};

}  // namespace atelier::game
