/*
 * Supplies the built-in side of stations and customer groups. A customer's visit asks its station
 * through stationHook, which runs the station's own method if it has one and engineDefault
 * otherwise; both work on the station's occupants table, which also drives capacity, standing
 * places and checkout. spawnGroup starts the flow by turning a trigger entry into one setup table
 * with its members inside and adding it to the system layer. State changes that matter to the
 * level, such as a checkout or a station turning dirty, are logged and then sent on as event
 * triggers.
 */
#include "host/customers/customerSim.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"
#include "host/customers/Customer.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/customers/customerNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/Station.hpp"
#include "host/level/levelLog.hpp"
#include "core/protocol.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host::customerSim {
namespace n = customerNames;
using core::Value;

namespace {

// Where the way in starts: a spawn position of the first visit's station, else where it sends customers.
Value spawnPoint(const Level& level, const Value& behaviourID) {
    const core::TablePtr behaviours = level.get(n::customerBehaviours).asTable();
    const core::TablePtr steps = behaviours ? behaviours->get(behaviourID).asTable() : nullptr;
    const core::TablePtr first = steps ? steps->get(1).asTable() : nullptr;
    // A missing behaviour, a behaviour without steps or a station name that matches nothing all
    // end in an empty list, so the result is an empty Value and spawnGroup sets no x and y from
    // it.
    const std::vector<Station*> found = first ? stationsFor(level, first->get(n::station)) : std::vector<Station*>{};
    if (found.empty()) return {};
    const Station& st = *found.front();
    if (const core::TablePtr spots = st.get(n::spawnPositions).asTable(); spots && spots->length() > 0) return spots->get(1);
    if (readPoint(st.defaultEntrancePosition)) return st.defaultEntrancePosition;
    return Value(pointTable(Point{st.x(), st.y()}));
}

// Steps count from 1, so in a visit of 4 steps this holds for index 1 and 4 and not for 2 and 3.
// An index still at 0 counts as the way in.
bool atWayInOrOut(const Customer& c) {
    const int count = c.stepCount();
    return c.currentBehaviourIndex <= 1 || c.currentBehaviourIndex >= count;
}

// Obsolete customers can still be in the list but no longer take up room, so the list's length
// would overstate how full the station is.
int liveOccupants(const Station& st) {
    int count = 0;
    for (const Value& v : st.occupants()->array()) {
        if (const auto* c = v.as<Customer>(); c && !c->obsolete()) ++count;
    }
    return count;
}

void removeOccupant(Station& st, const Customer& c) {
    const core::TablePtr& list = st.occupants();
    // The remaining occupants are gathered before the clear, in their old order, and put back into
    // the same table, so whoever holds that table keeps seeing the current list. Entries that are
    // not objects are dropped as well.
    std::vector<Value> kept;
    for (const Value& v : list->array()) {
        if (v.asObject() && v.asObject() != &c) kept.push_back(v);
    }
    list->clear();
    for (const Value& v : kept) list->append(v);
}

Value engineDefault(Station& st, const core::Str& hook, Customer& c) {
    if (hook == n::mayOccupy) {
        // A hidden or dirty station turns away everyone, even customers on their first or last
        // step.
        if (!st.visible() || isDirty(st)) return Value(false);
        // The first and last steps ignore the limit. With maxOccupants 2 and two live occupants, a
        // customer on step 2 of 4 is refused while one on step 4 gets in.
        return Value(atWayInOrOut(c) || liveOccupants(st) < st.maxOccupants);
    }
    if (hook == n::behaviourOccupyTasks) {
        // The members of a group set off from their first station one after another.
        if (c.currentBehaviourIndex <= 1 && c.customerIndex > 0) {
            // Member 0 skips this branch and starts its visit at once; member 2 gets a task
            // lasting twice kMemberDelay, and beginDefaultVisit is not called for it here.
            return core::Table::of({{n::class_, n::Task}, {n::duration, CustomerGroup::kMemberDelay * c.customerIndex}});
        }
        c.beginDefaultVisit(st);
        return {};
    }
    if (hook == n::behaviourLeaveTasks) {
        const int count = c.stepCount();
        // Leaving the last step ends the visit: the customer is marked obsolete, and from then on
        // liveOccupants passes over it.
        if (c.currentBehaviourIndex >= count) c.setObsolete(true);
        return {};
    }
    return {};  // getEntranceOverride, behaviourComeInTasks, onStationLeave: nothing of their own
}

}  // namespace

Value stationHook(Station& st, const core::Str& hook, Customer& c) {
    Value out;
    if (core::respondsTo(st, hook)) {
        out = core::first(st.call(hook, {&c}));
    } else {
        out = engineDefault(st, hook, c);
    }
    // Runs after the hook, whoever answered it, so a station's own onStationLeave still finds the
    // customer among the occupants and need not remove it itself.
    if (hook == n::onStationLeave) removeOccupant(st, c);
    return out;
}

std::vector<Station*> stationsFor(const Level& level, const Value& name) {
    std::vector<Station*> out;
    if (!name.isString()) return out;
    for (GameNode* node : level.stationNodes()) {
        auto* st = core::objectCast<Station>(node);
        // One test covers both matches, so a station whose name and type are equal is listed once.
        // A type shared by several stations returns them all.
        if (st && (st->name() == name.asStr() || st->stationType == name.asStr())) out.push_back(st);
    }
    return out;
}

Value defaultPosition(Station& st, Customer& c) {
    if (c.isAngry && readPoint(st.get(n::angryLeavePosition))) return st.get(n::angryLeavePosition);
    if (const core::TablePtr spots = st.get(n::customerPositions).asTable(); spots && spots->length() > 0) {
        // A customer that is not among the occupants keeps 0 and so gets the first position.
        std::size_t at = 0;
        const std::vector<Value> list = st.occupants()->array();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].asObject() == &c) at = i;
        }
        // Places wrap around and are shared when the station is crowded: with 3 positions, the
        // occupant at index 4 gets 4 % 3 + 1 = 2. A spot that cannot be read as a point falls
        // through to the entrance position.
        const Value spot = spots->get(static_cast<std::int64_t>(at % spots->length() + 1));
        if (readPoint(spot)) return spot;
    }
    if (readPoint(st.defaultEntrancePosition)) return st.defaultEntrancePosition;
    return Value(pointTable(Point{st.x(), st.y()}));
}

bool hasCustomersToCheckOut(const Station& st) {
    for (const Value& v : st.occupants()->array()) {
        if (const auto* c = v.as<Customer>(); c && c->isWaitingForCheckout()) return true;
    }
    return false;
}

int checkout(Station& st) {
    // The payers are collected before the first pay(), so a change to the occupants made while
    // paying cannot disturb the walk over that list.
    std::vector<Customer*> paying;
    for (const Value& v : st.occupants()->array()) {
        if (auto* c = v.as<Customer>(); c && c->isWaitingForCheckout()) paying.push_back(c);
    }
    for (Customer* c : paying) c->pay();
    if (!paying.empty()) {
        levelLog(st.runtime(), "station", "checkout", st.name().str() + ": " + std::to_string(paying.size()) + " paid");
        // One trigger stands for the whole checkout: three customers paying together send a single
        // CheckoutCustomer with the value 3, and none is sent when nobody paid.
        if (Level* lv = Level::current(st.runtime())) lv->eventTrigger(n::CheckoutCustomer, Value(static_cast<double>(paying.size())));
    }
    return static_cast<int>(paying.size());
}

bool isDirty(const Station& st) { return st.get(n::isDirty).truthy(); }

void setDirty(Station& st, bool dirty) {
    // Setting the state it already has does nothing, so cleaning a clean station neither repeats
    // the trigger nor extends the clean chain. The flag is stored before the trigger goes out, so
    // listeners read the new state.
    if (isDirty(st) == dirty) return;
    st.set(n::isDirty, dirty);
    Level* lv = Level::current(st.runtime());
    levelLog(st.runtime(), "station", dirty ? "dirty" : "clean", st.name().str());
    if (!lv) return;
    lv->eventTrigger(dirty ? n::DirtyStation : n::CleanStation, Value(&st));
    if (!dirty) lv->incCleanChain(Value(&st));
}

void countOnLevel(core::Runtime& rt, const core::Str& key, int count) {
    Level* lv = Level::current(rt);
    if (!lv) return;
    lv->set(key, lv->get(key).asNumber(0) + count);
}

Value spawnGroup(Level& level, const core::TablePtr& entry) {
    const int id = static_cast<int>(level.get(n::customerGroupId).asNumber(0)) + 1;
    level.set(n::customerGroupId, id);
    const core::TablePtr types = level.get(n::characterTypes).asTable();
    const core::TablePtr fallback = types ? types->get(n::default_).asTable() : nullptr;
    const Value traits = entry->get(n::traits);
    // Fractions are cut off and the group has at least one member: 2.9 gives 2, while 0 or a
    // negative size gives 1.
    const int size = std::max(1, static_cast<int>(entry->get(n::groupSize).asNumber(1)));

    const Value spawnAt = spawnPoint(level, entry->get(n::behaviourID));

    core::TablePtr members = core::Table::make();
    const core::TablePtr traitList = traits.asTable();
    for (int i = 0; i < size; ++i) {
        Value traitId = traits;
        // A list of traits is dealt out in turn: with two entries and a size of 3, the members get
        // entries 1, 2 and 1. An empty list stays a table, so the type lookup below is skipped.
        if (traitList && traitList->length() > 0) traitId = traitList->get(static_cast<std::int64_t>(static_cast<std::size_t>(i) % traitList->length() + 1));
        core::TablePtr member = core::Table::of({
            {n::class_, n::Customer},
            {n::name, "Group " + std::to_string(id) + ", Customer #" + std::to_string(i + 1)},
            {n::traits, traitId},
            {n::behaviourID, entry->get(n::behaviourID)},
        });
        if (!entry->get(n::orderSize).isNil()) member->set(n::orderSize, entry->get(n::orderSize));
        if (!entry->get(n::orderProducts).isNil()) member->set(n::orderProducts, entry->get(n::orderProducts));
        if (const core::TablePtr type = types && traitId.isString() ? types->get(traitId).asTable() : nullptr) {
            core::copy_into(member, type, 4, false);
        }
        if (fallback) core::copy_into(member, fallback, 4, false);
        // Set after the type tables are copied in, so the spawn point replaces any x and y they
        // brought along.
        if (const std::optional<Point> p = readPoint(spawnAt)) {
            member->set(n::x, p->x);
            member->set(n::y, p->y);
        }
        members->append(member);
    }
    const Value startMood = entry->get(n::startMood).isNumber() ? entry->get(n::startMood) : Value(static_cast<double>(level.calcValueI(n::startMood)));
    // Only a missing quickBonus turns into true; an explicit false in the entry is kept.
    core::TablePtr setup = core::Table::of({
        {n::class_, n::CustomerGroup},
        {n::name, "CustomerGroup " + std::to_string(id)},
        {n::quickBonus, entry->get(n::quickBonus).isNil() ? Value(true) : entry->get(n::quickBonus)},
        {n::customers, members},
        {n::startMood, startMood},
        {n::size, size},
        {n::behaviourID, entry->get(n::behaviourID)},
    });
    return Value(&level.systemLayer().newChild(setup));
}

}  // namespace atelier::host::customerSim
