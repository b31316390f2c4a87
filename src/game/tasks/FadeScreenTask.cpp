/*
 * Prepares a cover node and queues its whole fade on the node's own animation, so the task only
 * has to last as long as the phases together. `start` settles the colour and draw mode, gets the
 * node, sets its look, then queues fade in, hold, fade out and removal in that order. `cover_`
 * lets `skip` retire the node early.
 */
#include "game/tasks/FadeScreenTask.hpp"

#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"
#include "game/tasks/TaskSystem.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Table;
using core::Value;

const core::Str& FadeScreenTask::removeAtEndKey() { return n::removeAtEnd; }

host::GameNode* FadeScreenTask::cover() const { return cover_.as<host::GameNode>(); }

// A node already in the scene under `spriteName` is reused; otherwise a new child goes into the
// level's fade layer. An unknown blueprint gives the plain sprite.
host::GameNode* FadeScreenTask::makeCover() {
    core::Runtime& rt = runtime();
    if (const Value name = get(n::spriteName); name.isString()) {
        if (auto* found = resolveSprite(rt, name).as<host::GameNode>()) return found;
    }
    host::Level* level = host::Level::current(rt);
    if (!level) return nullptr;
    const core::TablePtr blueprints = rt.global(n::blueprints).asTable();
    const core::TablePtr blueprint = blueprints && get(n::blueprint).isString() ? blueprints->get(get(n::blueprint)).asTable() : nullptr;
    return &level->fadeLayer().newChild(blueprint ? blueprint : Table::of({{n::class_, n::Sprite}}));
}

Value FadeScreenTask::start() {
    core::Runtime& rt = runtime();
    // Only a cover that removes itself is left out during a skip; with `removeAtEnd` false it is
    // still made, as it outlives the task.
    if (removeAtEnd() && system() && system()->skipping()) return Value(false);
    const double in = get(n::fadeIn).asNumber(0);
    const double hold = get(n::fadeDelay).asNumber(0);
    const double out = get(n::fadeOut).asNumber(0);
    // The colour: a table, or a text read as one; a text that does not read draws an image.
    Value color = get(n::color);
    Value draw = n::color;
    if (color.isString()) {
        const std::optional<Value> read = core::expr::tryParse(rt, color);
        color = read ? *read : Value();
        if (!color.isTable()) draw = n::image;
    }
    // Text that did not read is nil by now, so it gets black as well, while `draw` stays on the
    // image.
    if (color.isNil()) color = Value(Table::of({{n::r, 0}, {n::g, 0}, {n::b, 0}}));
    if (get(n::draw).isString()) draw = get(n::draw);
    // The fade in stops at the colour's own `a`: 0.5 gives a half-transparent cover.
    const double full = color.isTable() ? color.asTable()->get(n::a).asNumber(1) : 1;

    host::GameNode* node = makeCover();
    if (!node) return Value(false);
    cover_ = node->ref();
    const Value image = get(n::image);
    const host::NodeWorld& world = rt.service<host::NodeWorld>();
    node->setName(get(n::spriteName).isString() ? get(n::spriteName).asStr() : core::Str("COVER_" + (image.isString() ? image.asString() : std::string())));
    node->setPosition({-kGuiWidth, 0});
    // The extra 300 makes up for the shift to the left: a unit width of 1000 gives a cover 1300
    // wide, placed at -300.
    node->setWidth(get(n::width).asNumber(world.unitWidth() + kGuiWidth));
    node->setHeight(get(n::height).asNumber(world.unitHeight()));
    node->setAlpha(in > 0 ? 0 : full);
    if (image.isString() && !image.asString().empty()) node->set(n::image, image);
    node->set(n::color, color);
    node->set(n::draw, draw);
    node->setVisible(true);

    node->beginAnimation(n::cover);
    if (in > 0) node->addSequentialAnimation(0, Table::of({{n::alpha, full}, {n::duration, in}}));
    if (hold > 0) node->addSequentialAnimation(0, Table::of({{n::delay, hold}}));
    if (out > 0) node->addSequentialAnimation(0, Table::of({{n::alpha, 0}, {n::duration, out}}));
    if (removeAtEnd()) {
        // Queued last, so the node goes only after the fade out has played.
        node->addSequentialAnimation(0, Table::of({{n::obsolete, true}}));
        if (auto* tasks = dynamic_cast<TaskSystem*>(system())) tasks->noteCover(*this, *node);
    }
    setDuration(in + hold + out);
    return get(n::wait);
}

void FadeScreenTask::skip() {
    if (!removeAtEnd()) return;
    if (host::GameNode* node = cover()) node->setObsolete(true);
    cover_ = {};
}

void FadeScreenTask::bind(core::ClassBuilder<FadeScreenTask>& b) { b.getter<&FadeScreenTask::cover>("cover"); }

}  // namespace atelier::game
