#pragma once

#include <cstdint>
#include <memory>

#include "app/Cli.hpp"
#include "host/Engine.hpp"

namespace atelier::app {

// Ends a command's engine: destroys it, or leaves it to the end of the process when the
// process ends right after the command (taking a loaded engine apart costs as much as a good
// part of loading it).
struct EngineEnd {
    bool leave = false;
    void operator()(host::Engine* engine) const;
};
using EnginePtr = std::unique_ptr<host::Engine, EngineEnd>;

// An engine as every command wants it: the chosen content folder, the game loaded and the
// engine flags of --set applied. Raises core::Error on bad content or a bad flag. With
// `contentOnly` the engine and the game start only as far as reading the level catalogue needs.
EnginePtr makeEngine(const Invocation& inv, std::uint64_t seed = 1, host::EngineScope scope = host::EngineScope::whole);

}  // namespace atelier::app
