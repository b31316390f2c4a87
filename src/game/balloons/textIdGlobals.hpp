#pragma once

#include <string>

#include "core/Runtime.hpp"

namespace atelier::game {

// The chapter and level parts of story text ids ("EP1", "DAY3") from a chapter or level name.
std::string chapterTextId(const std::string& name);
std::string levelTextId(const std::string& name);

// `MakeCurrentChapterGlobal` and `MakeCurrentLevelGlobal`: the id stored in
// `currentLoadedChapter` or `currentLoadedLevel`, and returned.
std::string makeCurrentChapterGlobal(core::Runtime& rt, const core::Value& name);
std::string makeCurrentLevelGlobal(core::Runtime& rt, const core::Value& name);

}  // namespace atelier::game
