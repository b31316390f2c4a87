/*
 * Ties each script class name of the task runner to its engine class and to the class it extends,
 * then builds one task system and hands it to the runtime. The task system is built by name
 * through the same registry, so its class must be defined before installTaskSystem runs.
 */
#include "host/tasks/taskClasses.hpp"

#include "host/tasks/CallTask.hpp"
#include "host/tasks/LuaTask.hpp"
#include "host/tasks/OrderTask.hpp"
#include "host/tasks/PlayAnimationTask.hpp"
#include "host/tasks/SlideTask.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskGroup.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "host/tasks/UpdateFuncTask.hpp"
#include "host/tasks/WalkToTask.hpp"
#include "host/tasks/WorkTask.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

void registerTaskClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    // A parent from this list stands above the classes that extend it: Task before LuaTask,
    // LuaTask before CallTask. Keep that order when adding one.
    reg.defineEngineClass<TaskNode>(n::TaskNode, n::LuaObject);
    reg.defineEngineClass<TaskGroup>(n::TaskGroup, n::TaskNode);
    reg.defineEngineClass<TasksAnimation>(n::TasksAnimation, n::TaskGroup);
    reg.defineEngineClass<Task>(n::Task, n::TaskNode);
    reg.defineEngineClass<LuaTask>(n::LuaTask, n::Task);
    reg.defineEngineClass<CallTask>(n::CallTask, n::LuaTask);
    reg.defineEngineClass<UpdateFuncTask>(n::UpdateFuncTask, n::LuaTask);
    reg.defineEngineClass<WalkToTask>(n::WalkToTask, n::Task);
    reg.defineEngineClass<PlayAnimationTask>(n::PlayAnimationTask, n::Task);
    reg.defineEngineClass<SlideTask>(n::SlideTask, n::Task);
    reg.defineEngineClass<OrderTask>(n::OrderTask, n::Task);
    reg.defineEngineClass<WorkTask>(n::WorkTask, n::Task);
    reg.defineEngineClass<TaskSystem>(n::TaskSystem, n::LuaObject);
    installTaskSystem(rt);
}

TaskSystem& installTaskSystem(core::Runtime& rt) {
    if (TaskSystem* old = TaskSystem::of(rt); old && !old->isBusy()) rt.release(old);
    std::unique_ptr<core::Object> built = rt.registry().build(n::TaskSystem, core::Table::make());
    // The pointer is taken while `built` still owns the object, since the move below leaves
    // `built` empty. On a class that is no TaskSystem the throw destroys the new object, and the
    // global keeps its value.
    auto* system = core::objectCast<TaskSystem>(built.get());
    if (!system) throw core::Error("Not a task system class: 'TaskSystem'");
    rt.adopt(std::move(built));
    rt.setGlobal(n::taskSystem, core::Value(system));
    return *system;
}

}  // namespace atelier::host
