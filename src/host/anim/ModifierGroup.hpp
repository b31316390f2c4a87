#pragma once

#include "host/anim/Modifier.hpp"

namespace atelier::host {

// A modifier with no work of its own: its parts run side by side and it ends with the last.
class ModifierGroup : public Modifier {
public:
    using Modifier::Modifier;
    static void bind(core::ClassBuilder<ModifierGroup>&) {}
};

}  // namespace atelier::host
