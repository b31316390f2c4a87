/*
 * Keeps a countdown for each time a listed station gets dirty. A trigger adds an entry to
 * entries_, ticks run the entry down and drive the time bar of its sign, and the cleaning trigger
 * removes the station's entries, turning those with time left into passed steps. Station and sign
 * are held as object references and resolved again at each use.
 */
#include "game/events/TimedTriggerEvent.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/events/eventNames.hpp"
#include "game/events/objectEventSupport.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void TimedTriggerEvent::init(const core::TablePtr& desc) {
    host::Event::init(desc);
    requireNameList(targetObjects, "TimedTriggerEvent", "targetObjects");
    // Written as a negated comparison so that NaN is refused along with 0 and negative times.
    // onEventTick divides by this value.
    if (!(eventTimer > 0)) throw core::Error("TimedTriggerEvent: eventTimer must be a time in ms above 0, got " + core::numberToString(eventTimer));
}

bool TimedTriggerEvent::isTarget(const Value& station) const {
    const Value name = core::fieldOf(station, n::name);
    if (!name.isString()) return false;
    // The list is read anew for each trigger, so a change to targetObjects counts from the next
    // one.
    const std::vector<core::Str> names = nameList(targetObjects);
    return std::find(names.begin(), names.end(), name.asStr()) != names.end();
}

void TimedTriggerEvent::onEventTrigger(const Value& type, const Value& value) {
    core::Object* station = value.asObject();
    if (!station || !isTarget(value)) return;
    if (type == Value(n::DirtyStation)) {
        auto* sign = station->get(n::orderBalloon).as<host::OrderBalloon>();
        if (sign) sign->showTimeBar();
        // A station without a sign still gets its entry; the countdown then runs without being
        // shown.
        entries_.push_back(Entry{station->ref(), eventTimer, sign ? sign->ref() : core::ObjectRef(), false});
        host::levelLog(runtime(), "event", "tableTimer", runtime().toText(core::fieldOf(value, n::name)) + " " + core::numberToString(eventTimer) + " ms");
    } else if (type == Value(n::onCharacterWorkAssigned)) {
        // A station dirtied twice before a cleaning has two entries, so the loop marks them all
        // instead of stopping at the first.
        for (Entry& e : entries_) {
            if (e.station.get() == station) e.assigned = true;
        }
    } else if (type == Value(n::CleanStation)) {
        // Passes are counted while erasing and handed on afterwards, so whatever passStep sets off
        // finds the cleaned entries already gone.
        double passes = 0;
        std::erase_if(entries_, [&](const Entry& e) {
            if (e.station.get() != station) return false;
            if (e.timeLeft > 0) {
                if (auto* sign = e.sign.as<host::OrderBalloon>()) sign->hide();
                passes += 1;
            }
            return true;
        });
        for (double i = 0; i < passes; ++i) passStep(1);
    }
}

void TimedTriggerEvent::onEventTick(double dt) {
    for (Entry& e : entries_) {
        // A run-out entry stays in the list with its negative time until the station is cleaned;
        // skipping it here keeps the time-up from being reported again at each tick.
        if (e.timeLeft <= 0 || e.assigned) continue;
        e.timeLeft -= dt;
        auto* sign = e.sign.as<host::OrderBalloon>();
        if (e.timeLeft < 0) {
            if (sign) sign->hideTimeBar();
            host::levelLog(runtime(), "event", "tableTimeUp", runtime().toText(core::fieldOf(Value(e.station), n::name)));
        } else if (sign) {
            // With an eventTimer of 20000 and 5000 ms left the bar is set to 0.25.
            sign->SetFraction(e.timeLeft / eventTimer);
        }
    }
}

void TimedTriggerEvent::bind(core::ClassBuilder<TimedTriggerEvent>& b) {
    using T = TimedTriggerEvent;
    b.field<&T::eventTimer>("eventTimer");
    b.field<&T::targetObjects>("targetObjects");
    b.method<&T::onEventTrigger>("onEventTrigger");
    b.method<&T::onEventTick>("onEventTick");
}

}  // namespace atelier::game
