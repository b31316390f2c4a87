#include "game/events/WalkingChallengeEvent.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void WalkingChallengeEvent::init(const core::TablePtr& desc) {
    defaultUndecidedSteps(desc, host::UndecidedSteps::Pass);
    bar_.setDepth(secondsToLose);
    setProgress(bar_.fraction());
}

std::optional<host::Point> WalkingChallengeEvent::heroAt() const {
    const auto* hero = runtime().global(n::hero).as<host::GameNode>();
    return hero ? std::optional<host::Point>(hero->position()) : std::nullopt;
}

void WalkingChallengeEvent::UpdateProgress(double seconds, double dt) {
    const int failed = bar_.advance(seconds, dt);
    if (failed > 0) failStep(failed);
    setProgress(bar_.fraction());
}

void WalkingChallengeEvent::onEventStart() { last_ = heroAt(); }

void WalkingChallengeEvent::onEventTick(double dt) {
    const std::optional<host::Point> at = heroAt();
    if (!at) return;
    if (last_ && (at->x != last_->x || at->y != last_->y)) {
        const double distance = std::abs(at->x - last_->x) + std::abs(at->y - last_->y);
        UpdateProgress(dt / 1000 * secondsGainedPerSecondMoving + distance * secondsGainedPerPixelMoved, dt);
    } else {
        UpdateProgress(dt / 1000 * secondsGainedPerSecondStanding, dt);
    }
    last_ = at;
}

namespace {

core::Values updateFromData(WalkingChallengeEvent& e, const core::Values& a) {
    e.UpdateProgress(core::arg(a, 0).asNumber(0));
    return {};
}

}  // namespace

void WalkingChallengeEvent::bind(core::ClassBuilder<WalkingChallengeEvent>& b) {
    using T = WalkingChallengeEvent;
    b.field<&T::secondsToLose>("secondsToLose");
    b.field<&T::secondsGainedPerSecondStanding>("secondsGainedPerSecondStanding");
    b.field<&T::secondsGainedPerSecondMoving>("secondsGainedPerSecondMoving");
    b.field<&T::secondsGainedPerPixelMoved>("secondsGainedPerPixelMoved");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventTick>("onEventTick");
    b.rawMethod<&updateFromData>("UpdateProgress");
}

}  // namespace atelier::game
