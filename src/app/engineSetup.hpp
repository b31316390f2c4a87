#pragma once

#include <cstdint>
#include <memory>

#include "app/Cli.hpp"
#include "host/Engine.hpp"

namespace atelier::app {

// An engine as every command wants it: the chosen content folder, the game loaded and the
// engine flags of --set applied. Raises core::Error on bad content or a bad flag.
std::unique_ptr<host::Engine> makeEngine(const Invocation& inv, std::uint64_t seed = 1);

}  // namespace atelier::app
