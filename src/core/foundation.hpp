#pragma once

namespace atelier::core {

class Runtime;

// Puts the shared toolbox into the globals: the random source and math helpers, the table,
// string and value helpers, and the printers and serialisers. None of them touches files.
void installFoundation(Runtime& rt);

}  // namespace atelier::core
