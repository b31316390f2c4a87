#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The registry `effects`: named changes to a level, each a table whose `activate` is called as
// a method (`effects.ValueModify:activate("startMood", 2)`), and the fan-out operations
// `modify`, `modifyObject`, `modifyLevelObject` and `modifyLevelObjects` beside them. The
// description effects change `levelDesc` (values, product settings, behaviour steps) and take
// hold where the level reads it afterwards; the object, mouse and helper effects change the
// running level's objects. A list of targets or keys is taken up to its first gap; anything
// else is one target or key.
void registerEffects(core::Runtime& rt);

}  // namespace atelier::game
