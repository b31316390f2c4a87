/*
 * Defines the names that taskNames.hpp declares, each with the text of its own identifier, for the
 * tasks to use as keys, hook names and class names. The header must stay included: its extern
 * declarations give these constants external linkage, which a const at namespace scope otherwise
 * lacks.
 */
#include "host/tasks/taskNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::taskNames {

// Objects with a lower init_priority are built earlier, and those without one come after all that
// have it. Between files that use the same number the order is not fixed, so another static of
// priority 1000 must not rely on these names.
[[gnu::init_priority(1000)]] const Name onWorkUpdate{"onWorkUpdate"};
[[gnu::init_priority(1000)]] const Name onOrderTaskStart{"onOrderTaskStart"};
[[gnu::init_priority(1000)]] const Name createWorkMiniGame{"createWorkMiniGame"};
[[gnu::init_priority(1000)]] const Name hasActiveWorkMiniGame{"hasActiveWorkMiniGame"};
[[gnu::init_priority(1000)]] const Name miniGameFailed{"miniGameFailed"};
[[gnu::init_priority(1000)]] const Name overriddenWalkSpeed{"overriddenWalkSpeed"};
[[gnu::init_priority(1000)]] const Name walkAnimation{"walkAnimation"};
[[gnu::init_priority(1000)]] const Name walk{"walk"};
[[gnu::init_priority(1000)]] const Name walkedBy{"walkedBy"};
[[gnu::init_priority(1000)]] const Name up{"up"};
[[gnu::init_priority(1000)]] const Name down{"down"};
[[gnu::init_priority(1000)]] const Name animation{"animation"};
[[gnu::init_priority(1000)]] const Name directionOnFinish{"directionOnFinish"};
[[gnu::init_priority(1000)]] const Name newAnimationWalkSpeed{"newAnimationWalkSpeed"};
[[gnu::init_priority(1000)]] const Name cycles{"cycles"};
[[gnu::init_priority(1000)]] const Name slotId{"slotId"};
[[gnu::init_priority(1000)]] const Name slideDurationMs{"slideDurationMs"};
[[gnu::init_priority(1000)]] const Name startOffset{"startOffset"};
[[gnu::init_priority(1000)]] const Name endOffset{"endOffset"};
[[gnu::init_priority(1000)]] const Name alphaFade{"alphaFade"};
[[gnu::init_priority(1000)]] const Name evaluateActorSetting{"evaluateActorSetting"};
// Class names such as Task and WorkTask are not defined here; they reach taskNames through the
// header's using-directive for host::keys.
[[gnu::init_priority(1000)]] const Name TaskNode{"TaskNode"};
[[gnu::init_priority(1000)]] const Name LuaTask{"LuaTask"};
[[gnu::init_priority(1000)]] const Name UpdateFuncTask{"UpdateFuncTask"};
[[gnu::init_priority(1000)]] const Name PlayAnimationTask{"PlayAnimationTask"};
[[gnu::init_priority(1000)]] const Name SlideTask{"SlideTask"};
[[gnu::init_priority(1000)]] const Name TaskGroup{"TaskGroup"};
[[gnu::init_priority(1000)]] const Name TaskSystem{"TaskSystem"};

}  // namespace atelier::host::taskNames
