#pragma once

#include <optional>
#include <string>

#include "core/Object.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {
class Task;
}

namespace atelier::game {

// The eased fraction: "easeIn" t², "easeOut" 1 − (t − 1)², "easeInOut" t²(3 − 2t), a callable
// (when allowed) its answer, anything else t itself.
double easeFraction(core::Runtime& rt, const core::Value& ease, double t, bool callableAllowed = true);

// The level's node of that name, as `level:resolveSprite` gives it; nil when none or no level.
core::Value resolveSprite(core::Runtime& rt, const core::Value& name);

// Where a target stands in the level: a point {x, y}, an object, or the name of a node.
std::optional<host::Point> targetPoint(core::Runtime& rt, const core::Value& target);

// A content error about a task of an animation, naming the module and entry it came from.
[[noreturn]] void taskContentError(const host::Task& task, const std::string& message);

// Refuses, as a content error, a field that data may not write on an object: the engine's own
// fields (`__cpp`, `class`, `className`, `super`, any "__" name), a method, or a field of the
// class that no setter stands for.
void checkWritableField(const host::Task& task, const core::Object& target, const core::Value& field);

}  // namespace atelier::game
