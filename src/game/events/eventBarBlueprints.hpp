#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::game {

// Files the event bar's two blueprints in `blueprints`: "event_bar_circle", with the fill and
// the step marks, and "event_bar_circle_no_progress", whose bar is hidden.
void registerEventBarBlueprints(core::Runtime& rt);

}  // namespace atelier::game
