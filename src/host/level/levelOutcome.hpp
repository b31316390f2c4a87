#pragma once

namespace atelier::host {

class Level;
struct LevelResult;

// Settles the end of a level with the player. A won shift finishes the level: its score joins
// the level's statistics, the goals reached are counted (never fewer than before), newly
// reached stars are added, and on the first finish the level spec's reward entry is granted.
// A lost shift changes nothing. Fills the result's statistics and rewards.
void recordLevelOutcome(Level& level, LevelResult& result);

}  // namespace atelier::host
