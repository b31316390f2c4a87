#pragma once

#include "host/texts/Texts.hpp"

namespace atelier::host {

class ModuleLoader;

// Reads a locale's texts from the content module "texts/<locale>", which assigns
// `texts = { ... }` or single `texts.ID = "..."`; null when the locale has no module. The
// module runs against a fresh `texts`, and the global is given back afterwards.
Texts::Loader contentTextLoader(core::Runtime& rt, ModuleLoader& modules);

}  // namespace atelier::host
