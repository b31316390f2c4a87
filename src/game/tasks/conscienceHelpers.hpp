#pragma once

#include "core/Object.hpp"

namespace atelier::host {
class Task;
}

namespace atelier::game {

// What the conscience tasks share: their default time, the name they need, and the sound of a
// figure ("sound/angel_devil/" and its type) played on it.
inline constexpr double kConscienceMs = 1100;
void defaultConscienceTime(host::Task& task);
// The task's `name`; false, with the assertion "No name set!", when it has none.
bool hasConscienceName(host::Task& task);
void playConscienceSound(core::Object& figure);

}  // namespace atelier::game
