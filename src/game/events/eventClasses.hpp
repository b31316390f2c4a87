#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::game {

// Declares the challenge event classes on the engine's `Event`, the event bar on its
// `EventBar`, and files the bar's blueprints.
void registerEventClasses(core::Runtime& rt);

}  // namespace atelier::game
