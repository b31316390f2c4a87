#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "host/Engine.hpp"
#include "host/LevelInfo.hpp"
#include "host/level/Level.hpp"
#include "testChecks.hpp"
#include "testValues.hpp"

namespace atelier::host::testing {

using namespace atelier::testing;

// The game's classes that chapter 1's location and its levels' events name, declared on their
// engine bases where the game has not registered them, so the location builds in tests that do
// not have the game layer.
void declareChapterOneClasses(core::Runtime& rt);

// A level of the catalogue of the real content, as the game starts it; the game must be loaded,
// since it files the catalogue's levels. Classes the layout names and the game lacks are stand-ins.
Level& loadCatalogueLevel(Engine& engine, LevelInfo info);

// A level of the real content read straight from its level module (no game needed to file it),
// played from a description file, with stand-ins for the classes of its layout.
Level& loadContentLevel(Engine& engine, LevelInfo info, const std::string& levelModule, const std::filesystem::path& description);

// Ticks the frame by `step` until `done` holds; false when it never did within the time.
bool tickUntil(core::Runtime& rt, const std::function<bool()>& done, double limitMs, double step = 100);

// How many log entries of this kind and name the engine wrote.
std::size_t logged(core::Runtime& rt, const std::string& kind, const std::string& name);
// How many of them hold `part` in their detail.
std::size_t loggedWith(core::Runtime& rt, const std::string& kind, const std::string& name, const std::string& part);

}  // namespace atelier::host::testing
