/*
 * Finds a sprite through the level's own named method, giving back an empty value when it cannot
 * ask.
 */
#include "game/products/timerHelpers.hpp"

#include "game/products/productNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

core::Value levelSprite(core::Runtime& rt, const core::Value& id) {
    host::Level* lv = host::Level::current(rt);
    if (!lv || !id.isString()) return {};
    return core::first(lv->call(productNames::getSpriteExt, {id}));
}

}  // namespace atelier::game
