#include "game/decor/decorNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::decorNames {

[[gnu::init_priority(1000)]] const Name emitterEnabled{"emitterEnabled"};
[[gnu::init_priority(1000)]] const Name rotationSpeed{"rotationSpeed"};
[[gnu::init_priority(1000)]] const Name sinBase{"sinBase"};
[[gnu::init_priority(1000)]] const Name Sinus{"Sinus"};
[[gnu::init_priority(1000)]] const Name Perlin{"Perlin"};
[[gnu::init_priority(1000)]] const Name scaleXAmount{"scaleXAmount"};
[[gnu::init_priority(1000)]] const Name scaleYAmount{"scaleYAmount"};
[[gnu::init_priority(1000)]] const Name motionXAmount{"motionXAmount"};
[[gnu::init_priority(1000)]] const Name motionYAmount{"motionYAmount"};
[[gnu::init_priority(1000)]] const Name rotationAmount{"rotationAmount"};
[[gnu::init_priority(1000)]] const Name alphaAmount{"alphaAmount"};
[[gnu::init_priority(1000)]] const Name scaleXSpeed{"scaleXSpeed"};
[[gnu::init_priority(1000)]] const Name scaleYSpeed{"scaleYSpeed"};
[[gnu::init_priority(1000)]] const Name motionXSpeed{"motionXSpeed"};
[[gnu::init_priority(1000)]] const Name motionYSpeed{"motionYSpeed"};
[[gnu::init_priority(1000)]] const Name alphaSpeed{"alphaSpeed"};
[[gnu::init_priority(1000)]] const Name startScaleX{"startScaleX"};
[[gnu::init_priority(1000)]] const Name startScaleY{"startScaleY"};
[[gnu::init_priority(1000)]] const Name startRotation{"startRotation"};

}  // namespace atelier::game::decorNames
