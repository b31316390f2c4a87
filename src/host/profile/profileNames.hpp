#pragma once

#include "core/Str.hpp"

namespace atelier::host::names {
inline const core::Name player{"player"};
inline const core::Name seasonID{"seasonID"};
inline const core::Name chapterID{"chapterID"};
inline const core::Name levelID{"levelID"};
inline const core::Name bonusID{"bonusID"};
inline const core::Name completionState{"completionState"};
inline const core::Name cumulativeScore{"cumulativeScore"};
inline const core::Name highestScore{"highestScore"};
inline const core::Name miceFound{"miceFound"};
inline const core::Name hasCompletedChallenge{"hasCompletedChallenge"};
inline const core::Name numbersOfTimesFinished{"numbersOfTimesFinished"};
inline const core::Name seenStarAnimation{"seenStarAnimation"};
}  // namespace atelier::host::names
