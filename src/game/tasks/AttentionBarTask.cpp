/*
 * Shows a request balloon on an actor and waits for the player to answer it, with or without a
 * time limit. In timed mode a click stops the countdown and the start of work passes the step,
 * while update ends the task when time runs out. In click-only mode there is no countdown, and a
 * click or the start of work finishes the task. Every ending goes through finish, which puts the
 * balloon away.
 */
#include "game/tasks/AttentionBarTask.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/level/LevelObject.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;
using core::Values;

void AttentionBarTask::init(const core::TablePtr& setup) {
    ObjectChallengeTask::init(setup);
    // Written as a negated test so that NaN is caught along with zero and negative times. Such a
    // task can only end by an answer, and update never divides by this zero because it returns
    // early in click-only mode.
    if (!(attentionBarTime > 0)) {
        attentionBarTime = 0;
        onlyFinishOnClick = true;
    }
    if (!requestIcon.isString()) requestIcon = Value(n::exclamationIcon);
}

// Gives nil when the target is not a node or no balloon could be made.
Value AttentionBarTask::addBalloonForAttentionBar(const Value& target) {
    auto* node = target.as<host::GameNode>();
    if (!node) return {};
    host::OrderBalloon* made = addBalloon(*node);
    if (!made) return {};
    made->addSlot(requestIcon);
    made->update(1, false);
    return Value(made);
}

// Returns false when the actor is not a game node, and nil once the task is set up.
Value AttentionBarTask::start() {
    auto* node = dynamic_cast<host::GameNode*>(actor());
    if (!node) return Value(false);
    addBalloonForAttentionBar(Value(node));
    if (host::OrderBalloon* b = balloon(); b && showGreenRect) b->showTimeBar();
    takeOver(*node);
    // The total stays fixed as the divisor for the bar, while the second value counts down.
    timeAttentionBarTaskTotal = attentionBarTime;
    timeAttentioBarTask = attentionBarTime;
    host::levelLog(runtime(), "event", "attention", host::logName(runtime(), customer) + (onlyFinishOnClick ? "" : " for " + core::numberToString(attentionBarTime) + " ms"));
    return {};
}

Values AttentionBarTask::clicked(const Values& args) {
    if (onlyFinishOnClick) {
        // Here the click goes to the object's own handler and the task stays open.
        if (!onClickEventWorks) return ownClick(args);
        triggerAnimation(onPassedAnimation);
        finish();
        return {true};
    }
    // A timed task is answered but not finished by the click; workStarted does that. Until then
    // the countdown rests, and the object takes no second click.
    stopCounter = true;
    triggerAnimation(onPassedAnimation);
    ownClick(args);
    if (host::GameNode* node = object()) node->setClickable(false);
    return {true};
}

Values AttentionBarTask::workStarted(const Values& args) {
    if (onlyFinishOnClick) {
        triggerAnimation(onPassedAnimation);
        finish();
        return {};
    }
    // The default work start runs once: the class's own work start runs it already where it has one.
    auto* node = customer.as<host::LevelObject>();
    if (node) {
        const Value task = core::arg(args, 1);
        node->call(n::defaultOnWorkStart, {task});
        const core::SavedMember before = core::saveMember(*node, n::defaultOnWorkStart);
        node->set(n::defaultOnWorkStart, core::makeFunction(n::defaultOnWorkStart, [](const Values&) -> Values { return {}; }));
        ownWorkStart(args);
        core::restoreMember(*node, n::defaultOnWorkStart, before);
    }
    triggerAnimation(onPassedAnimation);
    finish();
    host::levelLog(runtime(), "event", "attentionAnswered", host::logName(runtime(), customer));
    passEventStep();
    return {true};
}

bool AttentionBarTask::update(double dt) {
    if (onlyFinishOnClick || stopCounter || finishCalled()) return false;
    timeAttentioBarTask -= dt;
    // The last step can take the time below zero, so the fraction is held at 0. With 6000 of 8000
    // ms left the bar shows 0.75.
    if (host::OrderBalloon* b = balloon(); b && showGreenRect) b->SetFraction(std::max(0.0, timeAttentioBarTask / timeAttentionBarTaskTotal));
    // Exactly 0 is not yet a miss; the task fails on the next tick that takes time away.
    if (timeAttentioBarTask < 0) {
        host::levelLog(runtime(), "event", "attentionMissed", host::logName(runtime(), customer));
        triggerAnimation(onFailedAnimation);
        finish();
        // A miss always finishes the task, but it fails the event step only when this flag is set.
        if (failAttentionBarTimeTaskFailStep) failEventStep();
    }
    return false;
}

void AttentionBarTask::finish() {
    ObjectChallengeTask::finish();
    if (host::OrderBalloon* b = balloon()) {
        b->SetFraction(0);
        b->hide();
    }
}

// Once the click has been taken the task asks for no further one.
Value AttentionBarTask::getRequestClick() const { return stopCounter ? Value() : ObjectChallengeTask::getRequestClick(); }

// Lookups by name use these exact strings, so timeAttentioBarTask must keep its spelling.
void AttentionBarTask::bind(core::ClassBuilder<AttentionBarTask>& b) {
    using T = AttentionBarTask;
    b.field<&T::attentionBarTime>("attentionBarTime");
    b.field<&T::showGreenRect>("showGreenRect");
    b.field<&T::onlyFinishOnClick>("onlyFinishOnClick");
    b.field<&T::onClickEventWorks>("onClickEventWorks");
    b.field<&T::failAttentionBarTimeTaskFailStep>("failAttentionBarTimeTaskFailStep");
    b.field<&T::onPassedAnimation>("onPassedAnimation");
    b.field<&T::onFailedAnimation>("onFailedAnimation");
    b.field<&T::requestIcon>("requestIcon");
    b.field<&T::timeAttentionBarTaskTotal>("timeAttentionBarTaskTotal");
    b.field<&T::timeAttentioBarTask>("timeAttentioBarTask");
    b.field<&T::stopCounter>("stopCounter");
    b.field<&T::customer>("customer");
    b.field<&T::orderBalloon>("orderBalloon");
    b.field<&T::playingAnimation>("playingAnimation");
    b.method<&T::addBalloonForAttentionBar>("addBalloonForAttentionBar");
    b.method<&T::triggerAnimation>("triggerAnimation");
    b.method<&T::getRequestClick>("getRequestClick");
    b.method<&T::getRequestProduct>("getRequestProduct");
}

}  // namespace atelier::game
