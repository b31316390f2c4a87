/*
 * Plays a list of delayed entries against a running clock. `untilNext_` counts down to list place
 * `next_ + 1`; `advance` lets it run out and `fireNext` cuts it short. Both move on to the
 * following entry before calling out, so a callback finds the schedule already past the entry it
 * is given.
 */
#include "host/level/TriggerSchedule.hpp"

#include <algorithm>

#include "host/level/levelNames.hpp"

namespace atelier::host {
namespace n = levelNames;

TriggerSchedule::TriggerSchedule(core::TablePtr triggers) : triggers_(std::move(triggers)) {
    if (!done()) untilNext_ = delayOf(triggers_->get(1));
}

double TriggerSchedule::delayOf(const core::Value& entry) {
    const core::TablePtr t = entry.asTable();
    if (!t) return 0;
    // A negative delay counts as 0, so due times never run backwards.
    return std::max(0.0, t->get(n::delay).asNumber(0));
}

std::size_t TriggerSchedule::count() const { return triggers_ ? triggers_->length() : 0; }

double TriggerSchedule::length() const {
    double sum = 0;
    for (std::size_t i = 1; i <= count(); ++i) sum += delayOf(triggers_->get(static_cast<std::int64_t>(i)));
    return sum;
}

core::TablePtr TriggerSchedule::upcoming() const {
    if (done()) return nullptr;
    return triggers_->get(static_cast<std::int64_t>(next_ + 1)).asTable();
}

void TriggerSchedule::advance(double dt, const Fire& fire) {
    const double end = now_ + dt;
    untilNext_ -= dt;
    while (!done() && untilNext_ <= 0) {
        const core::Value entry = triggers_->get(static_cast<std::int64_t>(next_ + 1));
        ++next_;
        // With delays 100 and 50 and a first tick of 170, `untilNext_` is -70 and the first entry
        // is due at 100; adding 50 gives -20, so the second is due at 150.
        const double due = end + untilNext_;
        if (!done()) untilNext_ += delayOf(triggers_->get(static_cast<std::int64_t>(next_ + 1)));
        now_ = due;
        if (const core::TablePtr t = entry.asTable()) fire(t, due);
    }
    now_ = end;
}

double TriggerSchedule::fireNext(const Fire& fire) {
    if (done()) return 0;
    const double skipped = std::max(0.0, untilNext_);
    now_ += skipped;
    const core::Value entry = triggers_->get(static_cast<std::int64_t>(next_ + 1));
    ++next_;
    untilNext_ = done() ? 0 : delayOf(triggers_->get(static_cast<std::int64_t>(next_ + 1)));
    if (const core::TablePtr t = entry.asTable()) fire(t, now_);
    return skipped;
}

}  // namespace atelier::host
