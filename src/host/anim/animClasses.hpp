#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Registers the animation classes: the modifier and the kinds of work it does.
void registerAnimClasses(core::Runtime& rt);

}  // namespace atelier::host
