/*
 * Owns the modifiers and runs them once per frame. `store_` holds the objects, while the sets
 * being run and the `next_` lists hold plain pointers into it. `advance` runs the top set through
 * `runSet`, which hands the time a finished modifier did not use to its followers, and then
 * `sweep` destroys what has ended and is linked nowhere. Descriptions from data become modifiers
 * in `modifierFor`, and `startTask` starts tasks and reports whether they still run.
 */
#include "host/anim/AnimationEngine.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/anim/Modifier.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/anim/TaskModifier.hpp"
#include "host/anim/animNames.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {

namespace an = animNames;
using core::Value;

AnimationEngine::AnimationEngine(core::Runtime& rt) : rt_(rt) {}

AnimationEngine::~AnimationEngine() = default;

Modifier& AnimationEngine::store(std::unique_ptr<Modifier> m) {
    store_.push_back(std::move(m));
    return *store_.back();
}

ModifierRoot& AnimationEngine::newRoot(GameNode* node, const core::Str& name) {
    std::unique_ptr<core::Object> made = rt_.registry().require(an::ModifierRoot).create();
    auto* root = core::objectCast<ModifierRoot>(made.get());
    if (!root) throw core::Error("the class ModifierRoot does not make animation roots");
    // Released only after the cast succeeded; until then `made` frees the object if the error is
    // thrown.
    made.release();
    store(std::unique_ptr<Modifier>(root));
    root->setNode(node);
    root->setName(name);
    // A null holder with `Link::Top` is the pair `advance` passes to `runSet` for the top set.
    root->linkTo(nullptr, Modifier::Link::Top);
    return *root;
}

Modifier& AnimationEngine::modifierFor(const Value& handleOrDesc) {
    // An existing animation is returned as it is and not stored again.
    if (auto* m = handleOrDesc.as<Modifier>()) return *m;
    const core::TablePtr& desc = handleOrDesc.asTable();
    if (!desc) throw core::Error("expected an animation or a task description, got " + handleOrDesc.describe());
    const Value cls = desc->get(core::names::class_);
    core::ClassInfo* info = cls.isString() ? rt_.registry().getClass(cls.asStr()) : nullptr;
    if (info && info->derivesFrom(rt_.registry().require(an::Modifier))) {
        std::unique_ptr<core::Object> built = rt_.registry().build(cls.asStr(), desc);
        auto* m = core::objectCast<Modifier>(built.get());
        if (!m) throw core::Error("class '" + cls.asString() + "' does not make animations");
        built.release();
        return store(std::unique_ptr<Modifier>(m));
    }
    // A table whose class is missing, unknown or no animation is wrapped, so that a task can stand
    // among animations.
    auto task = std::make_unique<TaskModifier>(rt_, &rt_.registry().require(an::Modifier));
    task->setDesc(desc);
    return store(std::move(task));
}

// Runs a set for `dt` ms from time `at`. While something in it remains, the result is empty; once
// all have ended, it is the smallest time left over. An empty set gives back the whole `dt`.
std::optional<double> AnimationEngine::runSet(std::vector<Modifier*>& set, double dt, double at, Modifier* holder, int link) {
    const auto kind = static_cast<Modifier::Link>(link);
    // A separate list, because running a modifier may change `set`. It grows as followers join, so
    // it is walked by index and each pair is copied out.
    std::vector<std::pair<Modifier*, double>> work;
    work.reserve(set.size());
    for (Modifier* m : set) work.emplace_back(m, dt);
    double least = dt;
    for (std::size_t i = 0; i < work.size(); ++i) {
        auto [m, budget] = work[i];
        // Moved elsewhere or removed by what ran before it in this frame.
        if (m->removed_ || m->holder_ != holder || m->link_ != kind) continue;
        // The start time moves on by what was already used: with `dt` 16 and `at` 100, a follower
        // given 10 ms starts at 106.
        const std::optional<double> left = m->advance(budget, at + (dt - budget));
        // An empty result means it is still running, so its followers wait.
        if (!left || m->removed_) continue;
        least = std::min(least, *left);
        std::vector<Modifier*> followers;
        followers.swap(m->next_);
        // Leaves the set below, with every other modifier that ended in this pass.
        m->holder_ = nullptr;
        m->link_ = Modifier::Link::None;
        for (Modifier* n : followers) {
            n->holder_ = nullptr;
            n->link_ = Modifier::Link::None;
            n->linkTo(holder, kind);
            // The follower runs in this same pass with the leftover time, so a chain loses no time
            // at a frame's end.
            work.emplace_back(n, *left);
        }
    }
    std::erase_if(set, [](const Modifier* m) { return m->removed_ || m->isDone(); });
    if (!set.empty()) return std::nullopt;
    return least;
}

void AnimationEngine::advance(double dt, double startTime) {
    // Clears the flag even when a modifier throws.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(advancing_);
    ++advances_;
    now_ = startTime;
    if (!top_.empty()) runSet(top_, dt, startTime, nullptr, static_cast<int>(Modifier::Link::Top));
    // Only after the run: `runSet` works with plain pointers, which destroying a modifier midway
    // would leave dangling.
    sweep();
    now_ = startTime + dt;
}

void AnimationEngine::sweep() {
    std::erase_if(store_, [](const std::unique_ptr<Modifier>& m) {
        // Having ended is not enough: a modifier that is still linked may still be pointed to by a
        // set.
        return (m->removed_ || m->isDone()) && m->link_ == Modifier::Link::None;
    });
}

void AnimationEngine::cancelFor(const GameNode& node) {
    const core::ObjectRef ref = node.ref();
    // Goes through all stored modifiers, not just the top set, so those held by others are
    // cancelled too.
    for (const auto& m : store_) {
        if (m->hasNode_ && m->node_ == ref) m->remove();
    }
}

std::size_t AnimationEngine::runningCount() const {
    return static_cast<std::size_t>(std::count_if(store_.begin(), store_.end(), [](const auto& m) {
        return !m->removed_ && !m->isDone() && m->link_ != Modifier::Link::None;
    }));
}

// Returns a function that tells whether the task still runs, or an empty one when there is nothing
// to wait for. A `taskStarter_`, when set, takes over entirely.
std::function<bool()> AnimationEngine::startTask(const core::TablePtr& desc) {
    if (taskStarter_) return taskStarter_(desc);
    const Value cls = desc->get(core::names::class_);
    core::Registry& reg = rt_.registry();
    core::ClassInfo* info = cls.isString() ? reg.getClass(cls.asStr()) : nullptr;
    core::ClassInfo* callTask = reg.getClass(an::CallTask);
    // A call runs the moment its turn comes, not a frame later behind some actor's queue.
    if (info && callTask && info->derivesFrom(*callTask)) {
        std::unique_ptr<core::Object> task = reg.build(cls.asStr(), desc);
        task->call(an::start);
        return {};
    }
    if (info) {
        if (TaskSystem* system = TaskSystem::of(rt_)) {
            Task* task = system->addTask(desc);
            const core::ObjectRef ref = task ? task->ref() : core::ObjectRef();
            // Holds a reference and not the pointer, so a task that no longer exists reads as
            // ended.
            return [ref] {
                auto* t = ref.as<Task>();
                return t && !t->hasEnded();
            };
        }
    }
    rt_.assertion(false, "no task runner to start a task of class " + cls.describe());
    return {};
}

}  // namespace atelier::host
