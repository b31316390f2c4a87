/*
 * Supplies the default start, which returns an empty value rather than false.
 */
#include "host/tasks/LuaTask.hpp"

namespace atelier::host {

core::Value LuaTask::start() { return {}; }

}  // namespace atelier::host
