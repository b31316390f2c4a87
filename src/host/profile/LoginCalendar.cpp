/*
 * Counts the days claimed and keeps the current week's amounts, in seven places indexed by
 * (counter_ - 1) % 7. addRewardCounter has to run before addQuantity: the first moves to the day
 * and empties the places when a week starts, the second writes into the day the counter then
 * points at. save and restore carry the counter, the next claim time and the week through a table.
 */
#include "host/profile/LoginCalendar.hpp"

#include "core/Error.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/saveFields.hpp"

namespace atelier::host {

LoginCalendar::LoginCalendar(Clock now, const ProfileSettings* settings) : now_(std::move(now)), settings_(settings) {}

bool LoginCalendar::canBeClaimed() const { return nextRewardAt_ == 0 || now_() >= nextRewardAt_; }

void LoginCalendar::initNewTimeToNextReward(double offsetSeconds) {
    const ProfileSettings defaults;
    nextRewardAt_ = now_() + (settings_ ? settings_ : &defaults)->loginRewardPeriodSeconds + offsetSeconds;
}

void LoginCalendar::addRewardCounter(std::int64_t n) {
    if (n <= 0) return;
    counter_ += n;
    // The first day of a week: last week's amounts are gone.
    if ((counter_ - 1) % 7 == 0) week_.fill(0);
}

std::int64_t LoginCalendar::getIntQuantity(std::int64_t dayIndex) const {
    return dayIndex >= 0 && dayIndex < 7 ? week_[static_cast<std::size_t>(dayIndex)] : 0;
}

void LoginCalendar::addQuantity(std::int64_t amount) {
    if (counter_ <= 0) return;
    // The counter is one ahead of the index: at counter 9, (9 - 1) % 7 = 1, the second day. A
    // second call for the same day replaces the amount.
    week_[static_cast<std::size_t>((counter_ - 1) % 7)] = amount;
}

core::TablePtr LoginCalendar::save() const {
    core::TablePtr week = core::Table::make();
    for (std::int64_t amount : week_) week->append(static_cast<double>(amount));
    return core::Table::of({{"counter", static_cast<double>(counter_)}, {"nextRewardAt", nextRewardAt_}, {"week", week}});
}

void LoginCalendar::restore(const core::TablePtr& saved) {
    counter_ = readWhole(saved, "counter", 0);
    nextRewardAt_ = readNumber(saved, "nextRewardAt", 0);
    if (counter_ < 0) throw core::Error("the login calendar's counter cannot be negative");
    week_.fill(0);
    if (const core::TablePtr week = readTable(saved, "week")) {
        for (std::size_t i = 0; i < week_.size(); ++i) {
            // Table entries count from 1, so day index 0 comes from entry 1; a missing entry keeps
            // the 0 filled in above.
            const core::Value v = week->get(static_cast<std::int64_t>(i + 1));
            if (v.isNil()) continue;
            if (!v.isInteger() || v.asInt() < 0) throw core::Error("a login calendar amount should be a whole number, got " + v.describe());
            week_[i] = v.asInt();
        }
    }
}

}  // namespace atelier::host
