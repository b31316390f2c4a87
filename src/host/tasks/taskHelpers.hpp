#pragma once

#include <optional>

#include "core/Object.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {

// A point given as {x = .., y = ..}, as {x, y}, or as an object with `x` and `y`; nothing otherwise.
std::optional<Point> readPoint(const core::Value& v);
core::TablePtr pointTable(Point p);

// True when the object answers to the operation (a function on the object or on its class).
bool hasOp(const core::Object& object, const core::Str& name);

// Calls an optional hook by name; nothing when the object does not define it.
std::optional<core::Values> callHook(core::Object* object, const core::Str& name, const core::Values& args = {});

// The first result of an optional hook, nil when the object does not define it.
core::Value askHook(core::Object* object, const core::Str& name, const core::Values& args = {});
// Sets a task's duration: a running task's own, or the `duration` of a task description.
void setTaskDuration(const core::Value& task, double ms);
// Calls an optional hook by name; its results, or none when the object does not define it.
core::Values callIfAny(core::Object* object, const core::Str& name, const core::Values& args = {});
inline core::Values callIfAny(const core::Value& target, const core::Str& name, const core::Values& args = {}) {
    return callIfAny(target.asObject(), name, args);
}

}  // namespace atelier::host
