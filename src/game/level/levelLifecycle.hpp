#pragma once

#include <functional>

#include "core/Runtime.hpp"

namespace atelier::game {

// Shuffles the members of each `shuffleGroup` among their positions, drawing through
// `math.Random`; every position keeps the `delay` it had. From each member on, the group's
// remaining members are shuffled again, so the draws come in a fixed order.
void shuffleTriggers(core::Runtime& rt, const core::TablePtr& triggers);

// Every listed product gets a deep copy of the defaults (with `points` from `defaultPoints()`
// when the defaults give none) with its own settings merged over it; every other possible
// product gets a one-level copy of the defaults.
void completeProductSettings(const core::TablePtr& productSettings, const core::TablePtr& defaults,
                             const core::TablePtr& possibleProducts, const std::function<core::Value()>& defaultPoints);

// Whether the post-shift story plays.
struct PostShiftInputs {
    bool skipAllStory = false;
    bool skipStory = false;
    bool isGamePlayLevel = true;
    bool hasWon = false;
};
bool postShiftStoryPlays(const PostShiftInputs& in);

}  // namespace atelier::game
