#pragma once

#include "core/Table.hpp"

namespace atelier::core {

class Runtime;

// The game's one way to draw: every call takes exactly one number from the runtime's
// generator, so a seed fixes every run.
double random(Runtime& rt);                      // a fraction in [0, 1)
double random(Runtime& rt, double n);            // 1..n for n >= 1, else 0..n
double random(Runtime& rt, double a, double b);  // bounds in either order

// An item drawn with chance proportional to its weight: a key of a table of numbers, or a
// value of a table of tables with a numeric `weight`. Nil when the assertions fail.
Value randomFromWeightedTable(Runtime& rt, const TablePtr& t);
// An entry of a list of tables with a numeric `weight`; with `spread` the drawn entry's
// weight is shared out among the others. Raises when there is no weight to draw from.
TablePtr getRandomItemFromWeightedList(Runtime& rt, const TablePtr& list, bool spread);

// `math.Random`, `randomFromWeightedTable`, `math.getRandomItemFromWeightedList`, `Brim.bit1`..`Brim.bit32`.
void installRandom(Runtime& rt);

}  // namespace atelier::core
