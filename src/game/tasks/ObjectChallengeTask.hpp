#pragma once

#include "core/Object.hpp"
#include "host/tasks/LuaTask.hpp"

namespace atelier::host {
class GameNode;
class OrderBalloon;
}  // namespace atelier::host

namespace atelier::game {

// The base of the event tasks that make a level object (the task's actor) a small challenge
// for as long as they run: they take over its click, its work start and its consent to work,
// make it clickable, show a balloon over it, and give all of it back when they finish, however
// they end (answered, timed out, cancelled, skipped).
class ObjectChallengeTask : public host::LuaTask {
public:
    using LuaTask::LuaTask;

    void finish() override;

    // What the player is asked to click now, and the product to bring it first (nil for none):
    // the automatic player answers the task through them.
    virtual core::Value getRequestClick() const;
    virtual core::Value getRequestProduct() const { return {}; }

    // The animation `id`, unless an animation this task started still runs.
    virtual void triggerAnimation(const core::Value& id);

    core::Value customer;  // the object asked about
    core::Value orderBalloon;
    bool playingAnimation = false;

protected:
    // The task's handlers of the object; `args` are the object's call arguments, object first.
    virtual core::Values clicked(const core::Values& args) = 0;
    virtual core::Values workStarted(const core::Values& args) = 0;

    // Saves the object's click, work start, consent to work and clickability, puts the task's
    // handlers in their place (its consent always allows work) and makes the object clickable.
    void takeOver(host::GameNode& object);
    void giveBack();
    // The object's own click and work start, as they were before the task took it over.
    core::Values ownClick(const core::Values& args);
    core::Values ownWorkStart(const core::Values& args);
    // A balloon child of the object, shown over it.
    host::OrderBalloon* addBalloon(host::GameNode& object);
    host::OrderBalloon* balloon() const;
    host::GameNode* object() const;
    // The step reports of the running animation-playing event; nothing without one.
    void passEventStep();
    void failEventStep();

    core::SavedMember previous_onClick, previous_onWorkStart, previous_allowWork;
    bool orig_clickable = false;

private:
    bool taken_ = false;
};

}  // namespace atelier::game
