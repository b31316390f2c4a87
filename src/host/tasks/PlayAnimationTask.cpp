/*
 * Starts an animation on the actor and then only waits, leaving the inherited timer to end the
 * task.
 */
#include "host/tasks/PlayAnimationTask.hpp"

#include "core/Runtime.hpp"
#include "host/tasks/ActorView.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

core::Value PlayAnimationTask::start() {
    core::Object* player = actor();
    if (!player) {
        runtime().assertion(false, "PlayAnimationTask without an actor: " + runtime().toText(actorId()));
        return core::Value(false);
    }
    const core::Value name = get(n::animation);
    const core::Value cyclesSetting = get(n::cycles);
    const double cycles = cyclesSetting.isNumber() ? cyclesSetting.asNumber() : 1;
    const bool loops = cycles <= 0;
    const double frameTime = get(n::frameTime).asNumber(0);
    ActorView view(*player);
    view.setFlipped(get(n::flipHorizontal).truthy());
    view.playAnimation(name, loops ? -1 : cycles, frameTime);
    // A given duration above 0 wins, so the run length is not even asked for.
    if (hasDurationSetting() && duration() > 0) return {};
    if (loops) return core::Value(false);
    const std::optional<double> run = view.animationDuration(name, frameTime);
    // Three cycles of a 400 ms run give 1200 ms; an unknown run length gives 0, which ends at the
    // first update.
    setDuration(run ? *run * cycles : 0);
    return {};
}

}  // namespace atelier::host
