#pragma once

#include <cstddef>
#include <functional>

#include "core/Table.hpp"

namespace atelier::host {

// The shift's timed triggers: the entries of a `triggers` list fire in list order, each `delay`
// ms after the one before it, the first `delay` ms after the start. Time left over inside a
// tick carries to the next entry, so the firing times are exact whatever the tick length.
class TriggerSchedule {
public:
    // Called for each entry that falls due, with its due time in ms since the start.
    using Fire = std::function<void(const core::TablePtr& entry, double dueAt)>;

    TriggerSchedule() = default;
    explicit TriggerSchedule(core::TablePtr triggers);

    void advance(double dt, const Fire& fire);
    // Fires the next entry at once. Gives the wait it cut short, in ms; nothing fires (and 0 is
    // given) when no entry is left.
    double fireNext(const Fire& fire);

    bool done() const { return next_ >= count(); }
    std::size_t fired() const { return next_; }
    std::size_t count() const;
    // Time since the start, in ms.
    double now() const { return now_; }
    // The sum of every entry's delay: when the last entry fires if nothing is cut short.
    double length() const;
    // The entry that fires next, or null.
    core::TablePtr upcoming() const;

    static double delayOf(const core::Value& entry);

private:
    core::TablePtr triggers_;
    std::size_t next_ = 0;
    double untilNext_ = 0;
    double now_ = 0;
};

}  // namespace atelier::host
