/*
 * Scales the mood drop speed of the level's stations while active and marks the customers with a
 * lock icon. Activation records each station's speed before and after the change, and deactivation
 * uses both to decide how to undo it. The stations are fixed at activation, whereas onTick goes on
 * adding icons for new customers. An icon is made once per customer, then only shown and hidden.
 */
#include "game/boosts/StationMoodDropBoost.hpp"

#include "core/Runtime.hpp"
#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "host/customers/Customer.hpp"
#include "host/level/Level.hpp"
#include "host/level/Station.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Table;
using core::Value;

namespace {

// Null until attachMoodLockIcon has stored an icon on the customer.
host::GameNode* lockOf(host::Customer& customer) { return customer.get(n::moodLockIcon).as<host::GameNode>(); }

void sparkleAt(host::GameNode& lock) {
    boostHelpers::burst(lock, {n::particlesEffects, n::product_unlock, 100, std::nullopt, std::nullopt});
}

std::vector<host::Customer*> customers(host::Level& level) {
    std::vector<host::Customer*> out;
    for (host::GameNode* node : boostHelpers::ofClass(level.getCharacters(), n::Customer)) {
        if (auto* c = dynamic_cast<host::Customer*>(node)) out.push_back(c);
    }
    return out;
}

}  // namespace

// Returns the existing icon when there is one, so repeated calls add no second child. It does not
// change the visibility of an icon already there.
host::GameNode& StationMoodDropBoost::attachMoodLockIcon(host::Customer& customer) {
    if (host::GameNode* made = lockOf(customer)) return *made;
    const host::Point mood = customer.getMoodPos();
    host::GameNode& lock = customer.newChild(Table::of({{n::class_, n::Sprite},
                                                        {n::name, n::mood_lock},
                                                        {n::image, n::moodLockImage},
                                                        {n::scale, 0.8},
                                                        {n::anchor, n::center},
                                                        {n::x, -mood.x - 20},
                                                        {n::y, mood.y}}));
    customer.rawset(n::moodLockIcon, Value(&lock));
    return lock;
}

void StationMoodDropBoost::activationEffect() {
    stations_.clear();
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    factor_ = boostValue;
    const core::TablePtr stations = level->getStations();
    for (const Value& v : stations->array()) {
        auto* station = v.as<host::Station>();
        if (!station) continue;
        const double before = station->moodDropSpeed;
        station->rawset(n::defaultMoodDropSpeed, before);
        station->moodDropSpeed = before * factor_;
        // Both speeds are kept, the second so that the end step can tell whether anything else has
        // changed the station since.
        stations_.push_back(Slowed{station->ref(), before, station->moodDropSpeed});
    }
    for (host::Customer* c : customers(*level)) {
        host::GameNode& lock = attachMoodLockIcon(*c);
        lock.setVisible(true);
        sparkleAt(lock);
    }
}

void StationMoodDropBoost::onTick() {
    // Without this test customers would get a lock while the booster is idle.
    if (!isActive()) return;
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    // Customers who came in meanwhile get their lock too.
    for (host::Customer* c : customers(*level)) {
        if (!lockOf(*c)) attachMoodLockIcon(*c);
    }
}

void StationMoodDropBoost::deactivationEffect() {
    for (const Slowed& s : stations_) {
        auto* station = s.station.as<host::Station>();
        if (!station) continue;
        // The exact comparison works because the stored value was copied from the station, not
        // calculated again.
        if (station->moodDropSpeed == s.set) {
            // Putting the old speed back avoids a division, so it also works for a factor of 0.
            station->moodDropSpeed = s.before;
        } else if (factor_ != 0) {
            // Changed by something else while frozen: that change stands, without the factor.
            station->moodDropSpeed /= factor_;
        }
    }
    stations_.clear();
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    for (host::Customer* c : customers(*level)) {
        // Only icons still showing are hidden, so a customer whose lock is already hidden gets no
        // sparkle.
        if (host::GameNode* lock = lockOf(*c); lock && lock->visible()) {
            lock->setVisible(false);
            sparkleAt(*lock);
        }
    }
}

}  // namespace atelier::game
