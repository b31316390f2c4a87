/*
 * Turns script-style animation descriptions into steps on a node's modifier root, and publishes
 * these calls to the runtime. animate sorts its arguments into a name, single steps and groups,
 * then hands them to the node in order. doEvery builds a repetition out of ordinary steps: each
 * round adds a pause and a call, and that call adds the next round. registerAnimationProtocol
 * attaches the functions to their classes, so GameNode, Sprite and the modifier classes must be in
 * the registry before it runs.
 */
#include "game/foundation/animationProtocol.hpp"

#include "game/foundation/nodeModuleNames.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/nodes/NodeWorld.hpp"

namespace atelier::game {

namespace nn = nodeModuleNames;
namespace {

using core::Value;
using core::Values;

const char* const kNotATable = "Must specify each animation as a table";

core::TablePtr stepTable(const Value& v) {
    core::TablePtr t = v.asTable();
    if (!t) throw core::Error(kNotATable);
    return t;
}

// Picks the node to animate under: the given parent if it is a GameNode, else the global scene,
// else the stage of the NodeWorld service. A parent of another type is passed over without an
// error.
host::GameNode& sceneOr(core::Runtime& rt, const Value& parent) {
    if (auto* node = parent.as<host::GameNode>()) return *node;
    if (auto* scene = rt.global(nn::scene).as<host::GameNode>()) return *scene;
    return rt.service<host::NodeWorld>().stage();
}

void scheduleEvery(host::ModifierRoot& root, double ms, const Value& fn);

void checkInterval(double ms) {
    if (ms < 0) throw core::Error("doEvery time can't be negative (" + core::numberToString(ms) + ")");
}

// One repetition: a pause, then a step whose call runs fn and decides on the next one.
void scheduleEvery(host::ModifierRoot& root, double ms, const Value& fn) {
    // The call runs later, when the root may be gone, so it keeps an ObjectRef and looks the root
    // up again after fn has run.
    const core::ObjectRef rootRef = root.ref();
    const double interval = ms;
    core::Runtime& rt = root.runtime();
    auto pause = core::Table::of({{nn::delay, ms}});
    if (ms == 0) {
        root.addFrameStep(pause);  // every 0 ms: once a frame, never a loop within one
    } else {
        root.addStep(pause);
    }
    auto call = core::makeFunction(nn::doEvery, [&rt, rootRef, interval, fn](const Values&) -> Values {
        // An error inside fn goes on up with its own message; the repetition ends there.
        const Value answer = core::first(rt.call(fn, {}));
        auto* r = rootRef.as<host::ModifierRoot>();
        if (!r || answer.isFalse()) return {};
        // A number becomes the interval for the later rounds too, because it is passed on as the
        // next `ms`. Starting at 100, an answer of 50 followed by no answer gives pauses of 100,
        // 50 and 50.
        const double next = answer.isNumber() ? answer.asNumber() : interval;
        checkInterval(next);
        scheduleEvery(*r, next, fn);
        return {};
    });
    root.addStep(core::Table::of({{nn::call, call}}));
}

// Copies one level deep, so nested tables stay shared with the original. The class is set last and
// replaces one the caller gave; without a table the copy holds just the class.
core::TablePtr setupCopy(const core::TablePtr& t, const Value& className) {
    auto copy = core::Table::make();
    if (t) t->forEach([&](const Value& k, const Value& v) { copy->set(k, v); });
    copy->set(nn::class_, className);
    return copy;
}

}  // namespace

host::ModifierRoot& animate(host::GameNode& node, Values args) {
    while (!args.empty() && args.back().isNil()) args.pop_back();
    // Only the list's own elements are spread: padding nils of a fixed-width spread would
    // count as steps that are not tables and refuse a list of two.
    if (args.size() == 1) {
        // Index 1 is the first element. A lone {{a}, {b}} is read as the argument list, so a and b
        // run one after the other; with a name in front the same table stays one step and its
        // members run together.
        if (const core::TablePtr list = args[0].asTable(); list && list->get(1).isTable()) {
            return animate(node, Values(list->array().begin(), list->array().end()));
        }
    }
    std::size_t first = 0;
    core::Str name;
    if (!args.empty() && args[0].isString()) {
        name = args[0].asStr();
        first = 1;
    }
    std::vector<core::TablePtr> steps;
    // Top-level steps are checked before beginAnimation, so an argument that is not a table throws
    // before an animation has been started.
    for (std::size_t i = first; i < args.size(); ++i) steps.push_back(stepTable(args[i]));
    host::ModifierRoot& root = node.beginAnimation(name);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const core::TablePtr& step = steps[i];
        if (step->length() == 0) {
            // Passes the step's position among the arguments, counted from 1 and including the
            // name: the first step gets 1 without a name and 2 with one. Members of a group get 0.
            node.addSequentialAnimation(static_cast<double>(first + i + 1), step);
            continue;
        }
        node.beginSimultaneousAnimation();
        for (const Value& member : step->array()) node.addSequentialAnimation(0, stepTable(member));
        node.endSimultaneousAnimation();
    }
    return root;
}

Value traverse(host::GameNode& node, const std::function<Value(host::GameNode&, host::GameNode&)>& fn) {
    // The next node is looked up after fn has returned, so the walk follows the tree as fn left
    // it. Passing the start node to getNext keeps the walk inside its subtree.
    for (host::GameNode* cur = &node; cur; cur = cur->getNext(&node)) {
        Value answer = fn(node, *cur);
        if (answer.truthy()) return answer;
    }
    return {};
}

host::ModifierRoot& doEvery(host::Sprite& sprite, double ms, Value fn) {
    // Checked before beginAnimation, so a negative interval reaches the caller as an error and
    // leaves no animation begun.
    checkInterval(ms);
    host::ModifierRoot& root = sprite.beginAnimation(nn::doEvery);
    scheduleEvery(root, ms, fn);
    return root;
}

void registerAnimationProtocol(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    core::ClassInfo& gameNode = reg.require(nn::GameNode);
    gameNode.setRaw(nn::animate, Value(core::makeFunction(nn::animate, [](const Values& a) -> Values {
        auto* node = core::arg(a, 0).as<host::GameNode>();
        if (!node) throw core::Error("animate: bad self " + core::arg(a, 0).describe());
        // Skipping the first argument is sound because the check above has shown that it exists
        // and is the node.
        return {Value(&animate(*node, Values(a.begin() + 1, a.end())))};
    })));
    gameNode.setRaw(nn::traverse, Value(core::makeFunction(nn::traverse, [&rt](const Values& a) -> Values {
        auto* node = core::arg(a, 0).as<host::GameNode>();
        if (!node) throw core::Error("traverse: bad self " + core::arg(a, 0).describe());
        const Value fn = core::arg(a, 1);
        return {traverse(*node, [&](host::GameNode& root, host::GameNode& cur) {
            return core::first(rt.call(fn, {&root, &cur}));
        })};
    })));
    reg.require(nn::Sprite).setRaw(nn::doEvery, Value(core::makeFunction(nn::doEvery, [](const Values& a) -> Values {
        auto* sprite = core::arg(a, 0).as<host::Sprite>();
        if (!sprite) throw core::Error("doEvery: bad self " + core::arg(a, 0).describe());
        return {Value(&doEvery(*sprite, core::arg(a, 1).asNumber(), core::arg(a, 2)))};
    })));

    rt.defineFunction("Brim.anim.animation", [&rt](const Values& a) -> Values {
        host::GameNode& parent = sceneOr(rt, core::arg(a, 0));
        return {Value(&rt.service<host::AnimationEngine>().newRoot(&parent, core::fromValue<core::Str>(core::arg(a, 1))))};
    });
    rt.defineFunction("Brim.anim.run", [&rt](const Values& a) -> Values {
        // Arguments are told apart by type, not position. The first text is the name, the first
        // table or object the client, and a later table or object the parent, the last one
        // winning. A single object is thus the client, and the parent falls back as in sceneOr.
        Value client, name, parent;
        for (const Value& v : a) {
            if (v.isString() && name.isNil()) {
                name = v;
            } else if (v.isTable() || v.isObject()) {
                (client.isNil() ? client : parent) = v;
            }
        }
        host::GameNode& where = sceneOr(rt, parent);
        host::ModifierRoot& root = rt.service<host::AnimationEngine>().newRoot(&where, core::fromValue<core::Str>(name));
        if (!client.isNil()) root.setClient(client);
        return {Value(&root)};
    });
    rt.defineFunction("Brim.anim.setup", [](const Values& a) -> Values {
        return {Value(setupCopy(core::arg(a, 0).asTable(), core::arg(a, 1)))};
    });
    rt.defineFunction("Brim.anim.alpha", [](const Values& a) -> Values {
        return {Value(setupCopy(core::arg(a, 0).asTable(), Value(nn::ModifierAlpha)))};
    });

    for (const core::Name* cls : {&nn::Modifier, &nn::ModifierRoot, &nn::ModifierGroup, &nn::ModifierFraction,
                                  &nn::ModifierAlpha, &nn::ModifierDelay}) {
        rt.setPath("Brim." + cls->str(), Value(&reg.require(*cls)));
    }
    core::ClassInfo& modifier = reg.require(nn::Modifier);
    // The script's bit values win when they are numbers, otherwise the host's constants are used.
    // They are read once, here, so Brim.bit1 and Brim.bit2 must be set before this call to count.
    const Value bit1 = rt.path("Brim.bit1"), bit2 = rt.path("Brim.bit2");
    modifier.setRaw(nn::kInitialized, bit1.isNumber() ? bit1 : Value(host::Modifier::kInitialized));
    modifier.setRaw(nn::kIsDone, bit2.isNumber() ? bit2 : Value(host::Modifier::kIsDone));
}

}  // namespace atelier::game
