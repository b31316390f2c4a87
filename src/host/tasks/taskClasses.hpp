#pragma once

#include "core/Runtime.hpp"

namespace atelier::host {

class TaskSystem;

// Registers the task runner's classes (the task system, task trees and the engine task
// classes) and installs a task system as the global `taskSystem`.
void registerTaskClasses(core::Runtime& rt);

// Builds the task system through the registry (so a game class extending "TaskSystem" in place
// is the one made), makes it the global `taskSystem` and lets go of the one before, unless
// that one is in the middle of a call (it then stays with the runtime, idle).
TaskSystem& installTaskSystem(core::Runtime& rt);

}  // namespace atelier::host
