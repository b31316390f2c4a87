/*
 * Creates a particle effect node from the task's settings and optionally waits for it. start()
 * finds a parent, turns the level position into one relative to that parent, adds the effect and
 * keeps a reference to it in `effect_`. update() and finish() go through that reference, because
 * the effect can disappear before the task does.
 */
#include "game/tasks/ParticleTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

namespace {

// The level's node for particles, made the first time a particle task needs it.
host::GameNode& particleNode(host::Level& level) {
    // The node is stored on the level under `particleNode`, so later tasks share it instead of
    // adding another.
    if (auto* node = level.get(n::particleNode).as<host::GameNode>()) return *node;
    host::GameNode& made = level.gameLayer().newChild(core::Table::of({{n::class_, n::SpriteExt}, {n::name, n::particleNode}}));
    level.set(n::particleNode, Value(&made));
    return made;
}

}  // namespace

// A node given directly works even without a level; the other forms need one. A sprite name that
// finds nothing falls back to the level's particle node, so null comes back only when there is no
// level.
host::GameNode* ParticleTask::parentNode() const {
    host::Level* level = host::Level::current(runtime());
    const Value parent = get(n::parent);
    if (auto* node = parent.as<host::GameNode>()) return node;
    if (!level) return nullptr;
    if (parent == Value(n::topLayer)) return &level->topLayer();
    if (parent.isString() && parent != Value(n::level)) {
        if (auto* node = resolveSprite(runtime(), parent).as<host::GameNode>()) return node;
    }
    return &particleNode(*level);
}

core::Value ParticleTask::start() {
    if (system() && system()->skipping()) return Value(false);
    const Value emitter = get(n::effect);
    if (!emitter.isString() || emitter.asString().empty()) {
        runtime().assertion(false, "ParticleTask needs an effect, got " + runtime().toText(emitter));
        return Value(false);
    }
    host::GameNode* parent = parentNode();
    if (!parent) return Value(false);
    // The effect is a child of `parent`, so the parent's own position is subtracted below: a level
    // position of {300, 200} under a parent at {100, 50} becomes x 200, y 150.
    const host::Point at = host::readPoint(get(n::position)).value_or(parent->floaterPosition());
    const Value name = get(n::name);
    const Value library = get(n::library);
    core::TablePtr setup = core::Table::of({{n::class_, n::ParticleEffect},
                                            {n::name, name.isString() ? name : Value(n::unnamedParticleTaskEffect)},
                                            {n::x, at.x - parent->x()},
                                            {n::y, at.y - parent->y()},
                                            {n::library, library.isString() ? library : Value(n::particlesEffects)},
                                            {n::emitter, emitter},
                                            {n::scale, get(n::scale).isNumber() ? get(n::scale) : Value(1)},
                                            {n::removeWhenFinished, !get(n::removeWhenFinished).isFalse()}});
    // These settings are copied only when given, so a nil never takes the place of the effect's
    // own default.
    for (const core::Str* key : {&n::alpha, &n::maxIdleTime, &n::loop, &n::speedMultiplier}) {
        if (const Value v = get(*key); !v.isNil()) setup->set(*key, v);
    }
    auto& effect = dynamic_cast<host::ParticleEffect&>(parent->newChild(setup));
    effect_ = effect.ref();
    if (!get(n::play).isFalse()) effect.play();
    if (const Value initial = get(n::initialTime); initial.isNumber()) effect.addInitialTime(initial.asNumber());
    if (get(n::neverIdle).truthy()) effect.neverMaxIdleTime();
    // False ends the task in start() while the effect plays on; true hands the waiting to
    // update().
    return Value(get(n::wait).truthy());
}

bool ParticleTask::update(double dt) {
    // With `wait` and no time of its own, the task lasts while its effect plays.
    if (duration() <= 0) {
        const auto* effect = effect_.as<host::ParticleEffect>();
        return !effect || !effect->playing() || effect->obsolete();
    }
    return host::LuaTask::update(dt);
}

void ParticleTask::finish() {
    host::LuaTask::finish();
    // Here the effect goes together with the task, even if it is still playing.
    if (get(n::removeWhenFinished).asBool()) {
        if (host::GameNode* node = effect()) node->setObsolete(true);
    }
}

host::GameNode* ParticleTask::effect() const { return effect_.as<host::GameNode>(); }

void ParticleTask::bind(core::ClassBuilder<ParticleTask>& b) { b.getter<&ParticleTask::effect>("effect"); }

}  // namespace atelier::game
