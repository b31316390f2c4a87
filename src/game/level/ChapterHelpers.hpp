#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Runtime.hpp"
#include "host/LevelInfo.hpp"

namespace atelier::game {

// The numbers a level folder path holds: "chapters/season02/chapter03/level10_bonus01" is
// season 2, chapter 3, level 10, bonus 1. A number that cannot be read is 0.
host::LevelInfo readLevelPath(std::string_view path);

// Why a spec filed under `path` is malformed ("scores: ..."), or empty when it is well formed.
std::string levelSpecProblem(core::Runtime& rt, std::string_view path, const core::Value& spec);

// Files a level spec in `seasonsChapters` by its folder path: as the entry's `normal`, or as its
// `bonus` (marking level 10's entry `endless`). A malformed spec raises an error naming `file`
// and the key.
void addLevelSpec(core::Runtime& rt, std::string_view path, const core::Value& spec, const std::string& file);
// The same, naming the file only when there is a problem to report (naming it costs a path walk).
void addLevelSpec(core::Runtime& rt, std::string_view path, const core::Value& spec, const std::function<std::string()>& file);

}  // namespace atelier::game
