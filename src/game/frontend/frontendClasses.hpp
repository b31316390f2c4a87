#pragma once

namespace atelier::host {
class Engine;
}

namespace atelier::game {

// The front end: the UI tutorial runner `UITutorial` with its tutorials, the scene entries of
// the splash and the loading transition, the title screen and the menus.
void registerFrontendClasses(host::Engine& engine);

}  // namespace atelier::game
