#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// One step of the running animation-playing event, passed (`EventPassStep`) or failed
// (`EventFailStep`) as the task starts; nothing without such an event. The task then lasts its
// duration, none by default.
class EventPassStep : public host::LuaTask {
public:
    using LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<EventPassStep>&) {}
};

class EventFailStep : public host::LuaTask {
public:
    using LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<EventFailStep>&) {}
};

}  // namespace atelier::game
