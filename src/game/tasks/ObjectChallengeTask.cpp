/*
 * Lends a level object to a running task and returns it afterwards. takeOver() saves the object's
 * handlers and clickability and puts the task's own in their place, ownClick() and ownWorkStart()
 * still reach the saved behaviour in between, and giveBack(), called from finish(), restores it.
 * Derived tasks supply clicked() and workStarted(), and report to the running event through the
 * step helpers.
 */
#include "game/tasks/ObjectChallengeTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/tasks/eventAnimations.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/events/Event.hpp"
#include "host/level/Character.hpp"
#include "host/level/LevelObject.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Table;
using core::Value;
using core::Values;

host::GameNode* ObjectChallengeTask::object() const { return customer.as<host::GameNode>(); }
host::OrderBalloon* ObjectChallengeTask::balloon() const { return orderBalloon.as<host::OrderBalloon>(); }

void ObjectChallengeTask::takeOver(host::GameNode& node) {
    customer = Value(&node);
    // The members are saved before the node.set() calls below; in the other order the task's own
    // handlers would be saved, and giveBack() would restore those.
    previous_onClick = core::saveMember(node, n::onClick);
    previous_onWorkStart = core::saveMember(node, n::onWorkStart);
    previous_allowWork = core::saveMember(node, n::allowWork);
    orig_clickable = node.clickable();
    taken_ = true;
    node.setClickable(true);
    // The handlers hold a reference to the task and look it up at each call, so a call that comes
    // after the task is gone returns no values.
    const core::ObjectRef self = ref();
    auto handler = [self](const core::Str& name, Values (ObjectChallengeTask::*step)(const Values&)) {
        return core::makeFunction(name, [self, step](const Values& args) -> Values {
            auto* me = self.as<ObjectChallengeTask>();
            return me ? (me->*step)(args) : Values();
        });
    };
    node.set(n::onClick, handler(n::onClick, &ObjectChallengeTask::clicked));
    node.set(n::onWorkStart, handler(n::onWorkStart, &ObjectChallengeTask::workStarted));
    node.set(n::allowWork, core::makeFunction(n::allowWork, [](const Values&) -> Values { return {true}; }));
}

void ObjectChallengeTask::giveBack() {
    host::GameNode* node = object();
    // `taken_` lets the restore happen once per takeOver(). A second finish() leaves alone
    // whatever has been put on the object since.
    if (!taken_ || !node) return;
    taken_ = false;
    node->setClickable(orig_clickable);
    core::restoreMember(*node, n::onClick, previous_onClick);
    core::restoreMember(*node, n::onWorkStart, previous_onWorkStart);
    core::restoreMember(*node, n::allowWork, previous_allowWork);
}

Values ObjectChallengeTask::ownClick(const Values& args) {
    host::GameNode* node = object();
    if (!node) return {};
    // A callable member saved from the object goes first; without one the click falls through to
    // the class's own behaviour.
    if (previous_onClick && core::isCallable(*previous_onClick)) return runtime().call(*previous_onClick, args);
    // A figure's own click would only select it, and the selected figure would take the shift's
    // work: the worker is sent to it as to any work object.
    if (dynamic_cast<host::Character*>(node)) return node->call(n::onClickAddWorkTask);
    return {node->onClick()};
}

Values ObjectChallengeTask::ownWorkStart(const Values& args) {
    auto* node = customer.as<host::LevelObject>();
    if (!node) return {};
    if (previous_onWorkStart && core::isCallable(*previous_onWorkStart)) return runtime().call(*previous_onWorkStart, args);
    return {node->onWorkStart(core::arg(args, 1))};
}

host::OrderBalloon* ObjectChallengeTask::addBalloon(host::GameNode& node) {
    auto* made = dynamic_cast<host::OrderBalloon*>(&node.newChild(Table::of({{n::class_, n::OrderBalloon}, {n::showDuringStory, true}})));
    if (!made) return nullptr;
    orderBalloon = Value(made);
    core::callIfBound(&node, n::createOverhead, {Table::of({{1, Value(made)}, {n::parent, Value(&node)}})});
    return made;
}

// A request made while an earlier animation runs is dropped, not queued. The end callback clears
// the flag through a reference, since the animation can outlast the task that started it.
void ObjectChallengeTask::triggerAnimation(const Value& id) {
    if (id.isNil() || playingAnimation) return;
    const core::ObjectRef self = ref();
    if (startEventAnimation(runtime(), id, [self] {
            if (auto* me = self.as<ObjectChallengeTask>()) me->playingAnimation = false;
        })) {
        playingAnimation = true;
    }
}

void ObjectChallengeTask::passEventStep() {
    if (host::Event* ev = activeEvent(runtime())) ev->call(n::passStep);
}

void ObjectChallengeTask::failEventStep() {
    if (host::Event* ev = activeEvent(runtime())) ev->call(n::failStep);
}

// Nil once the task is finishing, or when the object is gone or not clickable, so no click is
// requested that could not be answered.
Value ObjectChallengeTask::getRequestClick() const {
    host::GameNode* node = object();
    if (finishCalled() || !node || !node->clickable()) return {};
    return Value(node);
}

void ObjectChallengeTask::finish() {
    host::LuaTask::finish();
    giveBack();
}

}  // namespace atelier::game
