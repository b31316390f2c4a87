#include "game/foundation/nodeModuleNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::nodeModuleNames {

[[gnu::init_priority(1000)]] const Name Brim{"Brim"};
[[gnu::init_priority(1000)]] const Name DO_PR{"DO_PR"};
[[gnu::init_priority(1000)]] const Name Dialog{"Dialog"};
[[gnu::init_priority(1000)]] const Name LuaObject{"LuaObject"};
[[gnu::init_priority(1000)]] const Name Modifier{"Modifier"};
[[gnu::init_priority(1000)]] const Name ModifierDelay{"ModifierDelay"};
[[gnu::init_priority(1000)]] const Name ModifierFraction{"ModifierFraction"};
[[gnu::init_priority(1000)]] const Name ModifierGroup{"ModifierGroup"};
[[gnu::init_priority(1000)]] const Name ModifierRoot{"ModifierRoot"};
[[gnu::init_priority(1000)]] const Name animate{"animate"};
[[gnu::init_priority(1000)]] const Name back{"back"};
[[gnu::init_priority(1000)]] const Name doEvery{"doEvery"};
[[gnu::init_priority(1000)]] const Name finish{"finish"};
[[gnu::init_priority(1000)]] const Name front{"front"};
[[gnu::init_priority(1000)]] const Name kInitialized{"kInitialized"};
[[gnu::init_priority(1000)]] const Name kIsDone{"kIsDone"};
[[gnu::init_priority(1000)]] const Name maxPercentage{"maxPercentage"};
[[gnu::init_priority(1000)]] const Name pppn{"pppn"};
[[gnu::init_priority(1000)]] const Name pppp{"pppp"};
[[gnu::init_priority(1000)]] const Name print{"print"};
[[gnu::init_priority(1000)]] const Name traverse{"traverse"};

}  // namespace atelier::game::nodeModuleNames
