#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::host {

// Calls a function and ends at once: `func` (else `call`), on `object` (else the actor) when
// there is one, with `params` (else the task itself). A text names a field of the object, of
// the task, or a global. The game gives the class its own `start`.
class CallTask : public LuaTask {
public:
    using LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<CallTask>&) {}

protected:
    core::Value findFunction() const;
};

}  // namespace atelier::host
