#include "game/scenes/sceneNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::sceneNames {

[[gnu::init_priority(1000)]] const Name txt_outline_number{"txt_outline_number"};

}  // namespace atelier::game::sceneNames
