#pragma once

#include "game/tasks/ObjectChallengeTask.hpp"

namespace atelier::game {

// A request over a level object (the task's actor) that the player answers by clicking it or
// sending the heroine to it. Timed (`attentionBarTime` ms): a click stops the bar and sends the
// worker, and the work start passes one step of the running event; when the time runs out the
// failed animation plays instead (and, with `failAttentionBarTimeTaskFailStep`, one step fails).
// Without a time (click mode) the task waits for the click, or with `onClickEventWorks` for the
// click alone, and reports nothing.
class AttentionBarTask : public ObjectChallengeTask {
public:
    using ObjectChallengeTask::ObjectChallengeTask;

    void init(const core::TablePtr& setup) override;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    core::Value getRequestClick() const override;

    // A balloon child of the object with one slot showing `requestIcon`, shown over it.
    core::Value addBalloonForAttentionBar(const core::Value& object);

    double attentionBarTime = 0;
    bool showGreenRect = false;
    bool onlyFinishOnClick = false;
    bool onClickEventWorks = false;
    bool failAttentionBarTimeTaskFailStep = false;
    core::Value onPassedAnimation;
    core::Value onFailedAnimation;
    core::Value requestIcon;

    double timeAttentionBarTaskTotal = 0;
    double timeAttentioBarTask = 0;
    bool stopCounter = false;

    static void bind(core::ClassBuilder<AttentionBarTask>& b);

protected:
    core::Values clicked(const core::Values& args) override;
    core::Values workStarted(const core::Values& args) override;
};

}  // namespace atelier::game
