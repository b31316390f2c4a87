/*
 * Moves an actor along a straight line near a story slot and can fade it on the way. start() works
 * out both end points and the fade once; after that place() turns the timer's fraction into a
 * position and an alpha, so each update sets absolute values instead of adding steps. finish()
 * puts the actor at the end point, also when the task is ended early.
 */
#include "host/tasks/SlideTask.hpp"

#include <cstdlib>

#include "core/Runtime.hpp"
#include "host/tasks/ActorView.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

namespace {

// Slot ids come as texts ("1") or numbers; either finds the slot.
core::Value slotAt(const core::TablePtr& slots, const core::Value& id) {
    core::Value slot = slots->get(id);
    if (slot.isNil() && id.isString()) {
        char* end = nullptr;
        const double number = std::strtod(id.asString().c_str(), &end);
        // The whole text must parse: "12" is tried again as the number 12, while "12a" stays
        // unfound.
        if (end && *end == '\0' && !id.asString().empty()) slot = slots->get(core::Value(number));
    }
    if (slot.isNil() && id.isNumber()) slot = slots->get(core::Value(id.describe()));
    return slot;
}

}  // namespace

core::Value SlideTask::start() {
    core::Object* slider = actor();
    if (!slider) {
        runtime().assertion(false, "SlideTask without an actor: " + runtime().toText(actorId()));
        return core::Value(false);
    }
    const core::Value id = get(n::slotId);
    const std::optional<Point> slot = system() ? readPoint(slotAt(system()->storySlots(), id)) : std::nullopt;
    if (!slot) {
        runtime().assertion(false, "unknown story slot: " + runtime().toText(id));
        return core::Value(false);
    }
    const Point start = readPoint(get(n::startOffset)).value_or(Point{});
    const Point end = readPoint(get(n::endOffset)).value_or(Point{});
    from_ = {slot->x + start.x, slot->y + start.y};
    to_ = {slot->x + end.x, slot->y + end.y};
    const core::Value fade = get(n::alphaFade);
    fades_ = fade.isString() && (fade.asString() == "fadeOut" || fade.asString() == "fadeIn");
    if (fades_) {
        alphaFrom_ = fade.asString() == "fadeOut" ? 1 : 0;
        alphaTo_ = 1 - alphaFrom_;
    }
    // finish() also runs after a start() that returned false; without this flag an unknown slot
    // would send the actor to a to_ that was never worked out.
    sliding_ = true;
    const double ms = get(n::slideDurationMs).asNumber(0);
    if (ms <= 0) {
        place(1);
        return core::Value(false);
    }
    setDuration(ms);
    place(0);
    return {};
}

bool SlideTask::update(double dt) {
    const bool done = advanceTimer(dt);
    // The timer has to advance first, since fraction() reads the time it adds: 250 of 1000 ms
    // places the actor a quarter of the way.
    place(fraction());
    return done;
}

void SlideTask::finish() {
    Task::finish();
    if (sliding_) place(1);
}

void SlideTask::place(double f) {
    core::Object* slider = actor();
    if (!slider) return;
    ActorView view(*slider);
    view.moveTo({from_.x + (to_.x - from_.x) * f, from_.y + (to_.y - from_.y) * f});
    if (fades_) view.setAlpha(alphaFrom_ + (alphaTo_ - alphaFrom_) * f);
}

}  // namespace atelier::host
