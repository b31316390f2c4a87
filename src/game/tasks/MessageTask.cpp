/*
 * Has the actor show a balloon and keeps the task running while that balloon is visible. `init`
 * settles whether the message asks for an answer, `start` picks the actor's show method and stores
 * the balloon, and `update` hides it when time runs out and ends the task once it is gone. The
 * click prompt belongs to the level and is shared by running messages, so it is taken down through
 * `hidePrompt`.
 */
#include "game/tasks/MessageTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

namespace {

// Balloon kinds that wait for the player's answer.
bool asksForInput(const Value& type) {
    for (const core::Str* kind : {&n::ok, &n::yesno, &n::optionList, &n::option, &n::input}) {
        if (type == Value(*kind)) return true;
    }
    return false;
}

}  // namespace

void MessageTask::init(const core::TablePtr& setup) {
    host::LuaTask::init(setup);
    if (get(n::msgType).isNil()) set(n::msgType, n::message);
    // Fixed here for the task's life: changing `msgType` afterwards affects which balloon `start`
    // shows, but not how the task waits.
    questions_ = asksForInput(get(n::msgType));
    if (questions_) {
        set(n::needsUserInput, true);
        set(n::skippable, false);
        setDuration(-1);
    }
    // Comes after the question block, so a question with `keepOpen` ends up skippable.
    if (keepOpen()) set(n::skippable, true);
    set(n::task, Value(this));
}

// A missing `needsClick` counts as true, so a message waits for a click unless told otherwise;
// `keepOpen` has to be switched on.
bool MessageTask::needsClick() const { return !get(n::needsClick).isFalse(); }
bool MessageTask::keepOpen() const { return get(n::keepOpen).truthy(); }

Value MessageTask::start() {
    core::Runtime& rt = runtime();
    core::Object* speaker = actor();
    if (!speaker) return Value(false);
    if (system() && system()->skipping() && !keepOpen() && !needsClick() && get(n::skippable).truthy()) return Value(false);
    const Value type = get(n::msgType);
    // Option kinds have no case of their own and share the general message dialog.
    const core::Str& show = type == Value(n::ok) ? n::showOkMessage : type == Value(n::yesno) ? n::showYesNoMessage
                            : type == Value(n::input)                    ? n::showInputMessage
                                                                          : n::showMessageDialog;
    const Value made = core::askIfBound(speaker, show, {Value(this)});
    balloon_ = made.asObjectRef();
    set(n::dlg, made);
    // What a skipped story says is not heard.
    if (!skipped()) host::levelLog(rt, "speech", host::logName(rt, actorValue()) + ":", rt.toText(get(n::textId)));
    if (needsClick() && !(system() && system()->skipping())) {
        core::callIfBound(host::Level::current(rt), n::showClickToContinue, {1500});
    }
    return {};
}

// A balloon that is merely hidden counts as gone, which is how hiding it ends the task.
bool MessageTask::hasBalloon() const {
    const auto* balloon = balloon_.as<host::GameNode>();
    return balloon && !balloon->isDeleted() && !balloon->obsolete() && balloon->visible();
}

void MessageTask::hideBalloon() {
    // Without a stored balloon the actor is given the text id to find it by.
    const Value which = balloon_.get() ? Value(balloon_) : get(n::textId);
    core::callIfBound(actor(), n::hideMessageDialog, {which});
}

void MessageTask::hidePrompt() {
    // Two balloons may wait for clicks side by side (one line said by two at once): the prompt
    // stays while another still waits.
    if (host::TaskSystem* tasks = system()) {
        for (host::Task* other : tasks->runningTasks()) {
            const auto* message = dynamic_cast<const MessageTask*>(other);
            if (message && message != this && message->needsClick() && !message->questions_ && message->hasBalloon()) return;
        }
    }
    core::callIfBound(host::Level::current(runtime()), n::hideClickToContinue);
}

bool MessageTask::update(double dt) {
    if (get(n::followActor).truthy()) core::callIfBound(actor(), n::calcMessagePosition);
    // A balloon that waits for a click or an answer has no time limit.
    const bool timeUp = !needsClick() && !questions_ && host::LuaTask::update(dt);
    // Hiding comes before the check: a balloon that vanishes at once ends the task in this update,
    // one that takes longer keeps it running. With `keepOpen` the task is done at its first
    // update.
    if (timeUp && !keepOpen()) hideBalloon();
    const bool done = keepOpen() || !hasBalloon();
    if (done || timeUp) hidePrompt();
    return done;
}

void MessageTask::finish() {
    host::LuaTask::finish();
    hidePrompt();
    // A balloon that is hidden by now is let go, and so is one shown while a story was skipped;
    // one that stays open stays.
    if (!keepOpen() && balloon_.get() && (!hasBalloon() || skipped())) core::callIfBound(actor(), n::removeMessageDialog, {Value(balloon_)});
}

void MessageTask::skip() {
    if (keepOpen()) return;
    if (core::Object* balloon = balloon_.get()) core::callIfBound(balloon, n::onTaskSkip);
    // Looked up again, since `onTaskSkip` may have let the balloon go.
    if (balloon_.get()) core::callIfBound(actor(), n::removeMessageDialog, {Value(balloon_)});
    hidePrompt();
}

bool MessageTask::click() {
    if (!needsClick() || questions_) return false;
    host::Level* level = host::Level::current(runtime());
    // The level hears of the click before the balloon is hidden. The task itself ends in a later
    // `update`.
    if (core::respondsTo(level, n::BM_onMessageDialogClicked)) level->call(n::BM_onMessageDialogClicked, {Value(balloon_)});
    core::callIfBound(actor(), n::hideMessageDialog, {get(n::textId)});
    return true;
}

}  // namespace atelier::game
