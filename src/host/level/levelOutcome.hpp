#pragma once

namespace atelier::host {

class Level;
struct LevelResult;

// Settles the end of a level with the player: the shift's score joins the level's statistics,
// the goals reached are counted (never fewer than before), and on the first won finish the
// spec's reward entry is granted. Fills the result's statistics and rewards. Without a player
// the result is counted from this shift alone.
void recordLevelOutcome(Level& level, LevelResult& result);

}  // namespace atelier::host
