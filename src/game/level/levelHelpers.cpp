#include "game/level/levelHelpers.hpp"

namespace atelier::game {

core::Value fieldOf(const core::Value& v, const core::Str& name) {
    if (const core::TablePtr& t = v.asTable()) return t->get(name);
    if (core::Object* o = v.asObject()) return o->get(name);
    return {};
}

}  // namespace atelier::game
