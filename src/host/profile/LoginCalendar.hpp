#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/Table.hpp"

namespace atelier::host {

struct ProfileSettings;

// The seven-day login calendar: how many days were claimed in all, the amount claimed on each
// day of the current week (0: not claimed), and the time from which the next day may be claimed
// (0: never set). A new week begins with the claim of its first day.
class LoginCalendar {
public:
    using Clock = std::function<double()>;
    LoginCalendar(Clock now, const ProfileSettings* settings);

    // True while the next day may be claimed: never set, or its time has come.
    bool canBeClaimed() const;
    // The time of the next claim, 0 when never set.
    double getTimeToNextReward() const { return nextRewardAt_; }
    // The next day may be claimed one period from now, moved by the offset in seconds.
    void initNewTimeToNextReward(double offsetSeconds);
    std::int64_t getRewardCounter() const { return counter_; }
    void addRewardCounter(std::int64_t n);
    // The amount claimed on a day of this week, from 0 (day 1).
    std::int64_t getIntQuantity(std::int64_t dayIndex) const;
    // Records the amount of the day just counted.
    void addQuantity(std::int64_t amount);

    // The timer lengths of the profile store (null: the defaults).
    void setSettings(const ProfileSettings* settings) { settings_ = settings; }

    core::TablePtr save() const;
    void restore(const core::TablePtr& saved);

private:
    Clock now_;
    const ProfileSettings* settings_;
    std::int64_t counter_ = 0;
    double nextRewardAt_ = 0;
    std::array<std::int64_t, 7> week_{};
};

}  // namespace atelier::host
