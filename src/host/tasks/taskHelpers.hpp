#pragma once

#include <optional>

#include "core/Object.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {

// A point given as {x = .., y = ..}, as {x, y}, or as an object with `x` and `y`; nothing otherwise.
std::optional<Point> readPoint(const core::Value& v);
core::TablePtr pointTable(Point p);

// Sets a task's duration: a running task's own, or the `duration` of a task description.
void setTaskDuration(const core::Value& task, double ms);

}  // namespace atelier::host
