#pragma once

#include <array>

#include "core/Runtime.hpp"

namespace atelier::game {

// A difficulty value is a number, or a table of difficulty values keyed by position (as a rule
// 1 to 10 or 1 to 5). The fraction picks a position between the lowest and highest key; between
// two keys the two values are interpolated; each nested level takes the next fraction (0 when
// none is left). A fraction that is not a number counts as 0. A value that is neither a number
// nor such a table fails the runtime's assertion and gives nothing.
core::Value getInterpolatedEmbedValue(core::Runtime& rt, const core::Value& v, const core::Values& fractions);

// The same look-up by a position given directly (1 when not a number): an entry exactly there
// comes back as stored, a nested table unresolved.
core::Value getInterpolatedEmbedValueByValue(core::Runtime& rt, const core::Value& v, const core::Values& positions);

// The value for the player's `difficultyFrac`, nested tables by `metaDifficultyFrac`.
core::Value getDifficultyValue(core::Runtime& rt, const core::Value& v);
// The fractions getDifficultyValue resolves by, read from the player as they stand.
std::array<core::Value, 2> playerDifficultyFractions(core::Runtime& rt);

// "-" is the empty mood; anything else, nil included, comes back unchanged.
core::Value musicMoodString(const core::Value& mood);

}  // namespace atelier::game
