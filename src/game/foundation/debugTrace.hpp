#pragma once

#include "core/Runtime.hpp"

// The indented debug trace the game writes and keeps switched off: `DO_PR` turns printing on,
// `pppn` is the indent depth and `pppp` the line being collected, all three plain globals.
namespace atelier::game::trace {

std::string ts(core::Runtime& rt, const core::Value& v);
// Appends a blank and the text of each value, up to the first nil, to the line.
void pr(core::Runtime& rt, const core::Values& args);
// Prints the line after `pppn` tabs when `DO_PR` is set and the line is not empty; it is dropped either way.
void pf(core::Runtime& rt);
void pn(core::Runtime& rt, const core::Values& args);
void pe(core::Runtime& rt, const core::Values& args);
void pl(core::Runtime& rt, const core::Values& args);
void pi(core::Runtime& rt, const core::Values& args);
void pd(core::Runtime& rt, const core::Values& args);
void pb(core::Runtime& rt, const core::Values& args);

// The globals and the functions `ts`, `pr`, `pf`, `pn`, `pe`, `pl`, `pi`, `pd`, `pb`. Output
// goes through the global `print` when there is one, else to standard output.
void registerDebugTrace(core::Runtime& rt);

}  // namespace atelier::game::trace
