#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Registers the level's event, its bar and the event-trigger bus, and installs `eventManager`
// and the floater description `FloaterEventScore`.
void registerEventClasses(core::Runtime& rt);

}  // namespace atelier::host
