/*
 * Builds the property tables for spawning a one-shot particle effect and for queueing a task on a
 * node, and hands them to the engine.
 */
#include "game/props/propHelpers.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/props/propNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = propNames;
using core::Table;
using core::Value;

void burstOnLevel(core::Runtime& rt, const Value& emitter, host::Point at) {
    host::Level* level = host::Level::current(rt);
    // Without a current level, or with an emitter that is not a string, nothing is spawned and the
    // caller is not told.
    if (!level || !emitter.isString()) return;
    // A burst, not a looping effect: it plays once and removes itself.
    host::GameNode& effect = level->newChild(Table::of({{n::class_, n::ParticleEffect},
                                                        {n::library, n::particlesEffects},
                                                        {n::emitter, emitter},
                                                        {n::location, host::pointToValue(at)},
                                                        {n::loop, false},
                                                        {n::removeWhenFinished, true}}));
    core::callIfBound(&effect, n::play);
}

Value queueOn(host::GameNode& object, const core::Str& taskClass, core::TablePtr keys) {
    // Writes into the caller's own table, replacing any class it already had; `keys` must not be
    // null.
    keys->set(n::class_, taskClass);
    return core::first(object.call(n::addTask, {keys}));
}

}  // namespace atelier::game
