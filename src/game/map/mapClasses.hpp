#pragma once

namespace atelier::host {
class Engine;
}

namespace atelier::game {

// The map's classes (`WorldDialog`, `HeroButton`, `ShopMapButton`), the page functions, the
// map's blueprints and its dialog, and the experience table `experiencePerLevel` when the
// content has one.
void registerMapClasses(host::Engine& engine);

}  // namespace atelier::game
