#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Writes fields onto the node named `tgt` (else the actor): the fields of `values`, a table or
// the text of a table body ("clickable = false", "workPos = {x=1001, y=1347}"), after the keys of
// the description that are the node's own settings. The task's own keys (`duration`, `wait`,
// `comment`, ...) never land on the node, and a field that is a method, a field of the class or
// the engine's own is a content error. Ends at once.
class SetTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    void init(const core::TablePtr& setup) override;
    core::Value start() override;
    static void bind(core::ClassBuilder<SetTask>&) {}

private:
    core::TablePtr description_;
};

}  // namespace atelier::game
