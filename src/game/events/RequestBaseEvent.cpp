/*
 * Runs an event in which a requester keeps asking for objects drawn from a pool. init settles the
 * number of steps and repeats, then onEventInitialize finds the requester, gives it a balloon and
 * fills the pool. After that onEventTick drives the cycle through eventState and eventTimer:
 * queueRequest picks an object, startRequest presents it, and satisfyRequest or requestFail closes
 * it by way of finishRequest, which begins the next interval or finishes. The pool, its 1-based
 * cursor and the indices of the current request are shared state and have to change together.
 */
#include "game/events/RequestBaseEvent.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/random.hpp"
#include "core/valueHelpers.hpp"
#include "game/events/TimedOrderBalloon.hpp"
#include "game/events/eventNames.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/TaskNode.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {
// Nil and other non-table values count as 0, so init treats a missing list and an empty one alike.
int idCount(const Value& ids) {
    const TablePtr& t = ids.asTable();
    return t ? static_cast<int>(t->length()) : 0;
}

std::string textOf(const Value& v) { return v.isString() ? v.asString() : v.describe(); }

// Half away from zero.
double roundHalfAway(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }
}  // namespace

const core::Str& RequestBaseEvent::eventStateFinished() { return n::finished; }

// Reads fields that must already hold the description's values, and derives steps and repeats from
// each other. With three ids, timesToRequest 2 and no eventSteps give 6 steps; eventSteps 6 and no
// timesToRequest give 2 repeats per id.
void RequestBaseEvent::init(const TablePtr& desc) {
    if (!requestObjectIDs.isNil() && !requestObjectIDs.isTable()) {
        throw core::Error(className().str() + ": requestObjectIDs must be a list of names, got " + requestObjectIDs.describe());
    }
    if (!timesToRequest.isNil() && !timesToRequest.isNumber()) {
        throw core::Error(className().str() + ": timesToRequest must be a number, got " + timesToRequest.describe());
    }
    // The negated comparison rejects NaN as well as negative numbers.
    if (!(requestTime >= 0) || !(requestInterval >= 0)) {
        throw core::Error(className().str() + ": requestTime and requestInterval must be 0 or more");
    }
    const int ids = idCount(requestObjectIDs);
    const bool givenSteps = desc && !desc->get(n::eventSteps).isNil();
    // A step count given in the description wins over the derived one. The derived count is also
    // written into desc, so the table and the field agree.
    if (!givenSteps && timesToRequest.isNumber() && ids > 0) {
        eventSteps = roundHalfAway(timesToRequest.asNumber(0)) * ids;
        if (desc) desc->set(n::eventSteps, eventSteps);
    }
    // With no ids the requester is the only object, hence the divisor of at least 1. The result is
    // rounded and raised to at least 1, so each object that is found gets an entry in the pool.
    double times = timesToRequest.asNumber(1);
    if (timesToRequest.isNil() && eventSteps > 0) times = eventSteps / std::max(ids, 1);
    timesToRequest = Value(std::max(1.0, roundHalfAway(times)));
    // A numeric global replaces the interval even when the description gave one. It must be read
    // before eventTimer is loaded on the next line.
    if (const Value interval = runtime().global(n::REQUEST_EVENT_INTERVAL); interval.isNumber()) requestInterval = interval.asNumber(0);
    eventTimer = requestInterval;
    eventState = n::waiting;
}

// init leaves a whole number of 1 or more in the field; the fallback matters only if a non-number
// is assigned to it later.
int RequestBaseEvent::timesEach() const { return static_cast<int>(timesToRequest.asNumber(1)); }

// Each assertion is followed by a plain return on the same condition, so the setup stops there
// even if the assertion itself lets execution continue.
void RequestBaseEvent::onEventInitialize() {
    const Value name = requester.isNil() ? actor : requester;
    runtime().assertion(!name.isNil(), "No requester specified for the request event!");
    if (name.isNil()) return;
    const Value found = resolveSprite(runtime(), name);
    runtime().assertion(found.asObject() != nullptr, "Requester '" + textOf(name) + "' could not be found.");
    core::Object* who = found.asObject();
    if (!who) return;
    requesterObject = found;
    addRequestBalloon(*who);
    fillPool();
    // Nothing has been asked yet, so no object needs to be kept out of the first slot.
    if (requestRandomOrder) shuffleRequestsPool(true);
}

// Appends the repeats object by object: ids A and B with two repeats give A, A, B, B. An id that
// resolves to no object is reported and skipped, so the pool can hold fewer entries than
// eventSteps; generateNewRequest makes up the difference by refilling.
void RequestBaseEvent::fillPool() {
    host::Level* level = host::Level::current(runtime());
    const int times = timesEach();
    if (const TablePtr& ids = requestObjectIDs.asTable(); ids && ids->length() > 0) {
        for (const Value& id : ids->array()) {
            const Value object = level ? core::askIfBound(level, n::getSpriteExt, {id}) : Value();
            runtime().assertion(object.asObject() != nullptr, className().str() + ": no object '" + textOf(id) + "' to request");
            if (!object.asObject()) continue;
            for (int i = 0; i < times; ++i) pool_.push_back(object.asObject()->ref());
        }
    } else if (core::Object* who = requesterObject.asObject()) {
        for (int i = 0; i < times; ++i) pool_.push_back(who->ref());
    }
}

void RequestBaseEvent::addRequestBalloon(core::Object& who) {
    auto* node = dynamic_cast<host::GameNode*>(&who);
    TimedOrderBalloon* made = node ? TimedOrderBalloon::addTo(*node) : nullptr;
    if (!made) return;
    who.set(n::orderBalloon, Value(made));
    orderBalloon = Value(made);
    // An untimed request has nothing to drain, so its fill stays hidden.
    if (auto* f = made->fill.as<host::GameNode>()) f->setVisible(requestTime > 0);
    made->setClickable(false);
    if (auto* i = made->icon.as<host::GameNode>()) i->set(n::image, requestIcon);
    // The click handler keeps a reference instead of the raw pointer and resolves it on each
    // click, so a click after the requester is gone does nothing.
    const core::ObjectRef owner = who.ref();
    made->set(n::onClick, core::makeFunction(n::onClick, [owner](const Values&) -> Values {
                  core::Object* o = owner.get();
                  return o ? o->call(n::onClick) : Values();
              }));
}

TimedOrderBalloon* RequestBaseEvent::balloon() const { return orderBalloon.as<TimedOrderBalloon>(); }

std::vector<core::Object*> RequestBaseEvent::requested() const {
    std::vector<core::Object*> out;
    for (const core::ObjectRef& r : requestedObjects_) {
        if (core::Object* o = r.get()) out.push_back(o);
    }
    return out;
}

// Keeps requestSatisfactionPending true exactly while the state is pending, which assigning
// eventState directly would not do.
void RequestBaseEvent::setState(const core::Str& state) {
    eventState = state;
    requestSatisfactionPending = state == n::pending;
}

// The branches exclude each other, so a request started in this tick begins to drain in the next
// one. With requestTime 10000 and 2500 left, the balloon shows 0.25. With requestTime 0 the timer
// still falls but never fails the request, and in requestingPending its value is irrelevant
// because startRequest sets it again.
void RequestBaseEvent::onEventTick(double dt) {
    if (finished()) return;
    if (eventState != n::pending) eventTimer -= dt;
    if (eventState == n::waiting && eventTimer <= 0) {
        queueRequest(true);
    } else if (eventState == n::requesting && requestTime > 0) {
        if (TimedOrderBalloon* b = balloon()) b->setFraction(eventTimer / requestTime);
        if (eventTimer <= 0) requestFail();
    }
}

Value RequestBaseEvent::startAnimation(const Value& id) {
    if (!id.isString()) return {};
    const Value system = runtime().global(n::taskSystem);
    return core::askIfBound(system, n::createAnimation, {id});
}

// Picks the next object and starts the request at once, or leaves the start to a task at the end
// of the pre-request animation. When withPreAnimation is false nothing starts here, and the caller
// has to call startRequest itself.
void RequestBaseEvent::queueRequest(bool withPreAnimation) {
    bool later = false;
    if (withPreAnimation && preRequestAnimationID.isString()) {
        if (auto* anim = startAnimation(preRequestAnimationID).as<host::TaskNode>()) {
            const core::ObjectRef self = ref();
            anim->atEnd(Table::of({{n::class_, n::CallTask}, {n::func, core::makeFunction(n::startRequest, [self](const Values&) -> Values {
                                                                       if (auto* me = self.as<RequestBaseEvent>()) me->startRequest();
                                                                       return {};
                                                                   })}}));
            later = true;
        }
    }
    // Both steps must come before startRequest: its guard accepts only requestingPending, and it
    // passes the chosen object on to onRequest.
    setState(n::requestingPending);
    generateNewRequest();
    if (withPreAnimation && !later) startRequest();
}

void RequestBaseEvent::startRequest() {
    // A request starts once, from its queueing, and not after the event is over.
    if (ended() || eventState != n::requestingPending) return;
    setState(n::requesting);
    eventTimer = requestTime > 0 ? requestTime : TimedOrderBalloon::kNoLimitMs;
    host::levelLog(runtime(), "event", "request", host::logName(runtime(), requestedObjects_.empty() ? Value() : Value(requestedObjects_.front().get())));
    const TablePtr objects = getRequestObjects();
    ops::onRequest(*this, Value(objects));
}

void RequestBaseEvent::onRequest(const Value& /*objects*/) {
    if (TimedOrderBalloon* b = balloon()) {
        b->show();
        // Refills the balloon, which may still show the drained level of the previous request.
        b->setFraction(1);
        b->setClickable(true);
    }
    startAnimation(requestStartAnimationID);
    if (requestSound.isString()) playSample(requestSound);
}

void RequestBaseEvent::removeRequest() {
    if (TimedOrderBalloon* b = balloon()) {
        b->hide();
        b->setClickable(false);
    }
}

// The missed object stays in the pool in either case. Only with failWhenMiss does the miss count
// in requestsMade and so bring the event closer to its last step.
void RequestBaseEvent::requestFail() {
    host::levelLog(runtime(), "event", "requestMissed", displayName());
    if (failWhenMiss) {
        requestsMade += 1;
        failStep(1);
    }
    ops::removeRequest(*this);
    finishRequest();
    startAnimation(requestFailAnimationID);
}

void RequestBaseEvent::satisfyRequest() {
    if (finished() || ended()) return;
    requestsMade += 1;
    // Has to run before finishRequest, which clears the indices this removal relies on.
    removeRequestedObjectsFromPool();
    ops::removeRequest(*this);
    passStep(1);
    finishRequest();
    startAnimation(requestSuccessAnimationID);
}

void RequestBaseEvent::satisfyRequestPending() { setState(n::pending); }

// requestsMade must be up to date on entry, because it decides between another interval and the
// end. With eventSteps 3, the third counted request finishes the event.
void RequestBaseEvent::finishRequest() {
    requestedObjects_.clear();
    requestObjectsIndices_.clear();
    if (requestsMade != eventSteps) {
        setState(n::waiting);
        eventTimer = requestInterval;
    } else {
        setState(n::finished);
        eventTimer = 0;
    }
}

// Wraps around from the end: in a pool of 3, cursor 2 gives 3 and cursor 3 gives 1. An empty pool
// also gives 1, so callers check for that first.
int RequestBaseEvent::getNextRequestPoolIndex() const {
    const int size = static_cast<int>(pool_.size());
    const int next = requestObjectsPoolCursor + 1;
    return next > size ? 1 : next;
}

// The cursor moves before it is read, so a fresh pool is asked from its second entry. If A, B, C,
// D are satisfied in turn, the order is B, D, C, A: removing B shifts C into slot 2 while the
// cursor moves on to slot 3, now D.
void RequestBaseEvent::generateNewRequest() {
    // A pool used up while steps remain is filled again: the requester goes on asking.
    if (pool_.empty()) {
        fillPool();
        if (requestRandomOrder) shuffleRequestsPool(true);
        requestObjectsPoolCursor = 1;
        if (pool_.empty()) return;
        host::levelLog(runtime(), "event", "requestPoolRefilled", std::to_string(pool_.size()) + " requests");
    }
    // About to wrap: the shuffle comes before the index is taken, so the stored index matches the
    // new order.
    if (requestObjectsPoolCursor + 1 > static_cast<int>(pool_.size())) shuffleRequestsPool(false);
    requestObjectsPoolCursor = getNextRequestPoolIndex();
    requestedObjects_ = {pool_[static_cast<std::size_t>(requestObjectsPoolCursor - 1)]};
    requestObjectsIndices_ = {requestObjectsPoolCursor};
}

// Swaps each slot once with a random one, using core::random as a 1-based index. Unless ignoreLast
// is set, swaps that would bring the object of the last slot into slot 1 are skipped, so it is not
// moved to the front of the next round. Pools of one or two entries are left as they are.
void RequestBaseEvent::shuffleRequestsPool(bool ignoreLast) {
    const int size = static_cast<int>(pool_.size());
    if (size <= 2) return;
    const core::Object* guarded = ignoreLast ? nullptr : pool_.back().get();
    auto at = [this](int i) -> core::ObjectRef& { return pool_[static_cast<std::size_t>(i - 1)]; };
    for (int i = 1; i <= size; ++i) {
        const int j = static_cast<int>(core::random(runtime(), size));
        if (i == j) continue;
        if (guarded && i == 1 && at(j).get() == guarded) continue;
        if (guarded && j == 1 && at(i).get() == guarded) continue;
        std::swap(at(i), at(j));
    }
}

void RequestBaseEvent::removeRequestedObjectsFromPool() {
    std::vector<int> indices = requestObjectsIndices_;
    // Erasing from the highest index down keeps the lower ones valid: for 2 and 4, erasing 2 first
    // would move entry 4 to slot 3.
    std::sort(indices.rbegin(), indices.rend());
    for (const int i : indices) {
        if (i >= 1 && i <= static_cast<int>(pool_.size())) pool_.erase(pool_.begin() + (i - 1));
    }
    resetRequestObjects();
    // The removal can leave the cursor beyond the end, for instance at 3 in a pool of 2; the round
    // then starts over.
    if (requestObjectsPoolCursor > static_cast<int>(pool_.size())) {
        shuffleRequestsPool(false);
        requestObjectsPoolCursor = 1;
    }
}

void RequestBaseEvent::resetRequestObjects() {
    requestedObjects_.clear();
    requestObjectsIndices_.clear();
}

TablePtr RequestBaseEvent::getRequestObjects() const {
    TablePtr out = Table::make();
    for (core::Object* o : requested()) out->append(Value(o));
    return out;
}

// Builds a new table on each call, so changing the result does not change the pool.
TablePtr RequestBaseEvent::requestObjectsPool() const {
    TablePtr out = Table::make();
    for (const core::ObjectRef& r : pool_) out->append(Value(r.get()));
    return out;
}

Value RequestBaseEvent::getRequestClick() const { return {}; }

// The balloon is up only while requesting or pending, so only then is it withdrawn. The finished
// state makes later ticks return at once.
void RequestBaseEvent::onEventEnded() {
    if (eventState == n::requesting || eventState == n::pending) ops::removeRequest(*this);
    resetRequestObjects();
    setState(n::finished);
}

// requestSatisfactionPending is read-only because setState derives it from the state.
void RequestBaseEvent::bind(core::ClassBuilder<RequestBaseEvent>& b) {
    using T = RequestBaseEvent;
    b.field<&T::requester>("requester");
    b.field<&T::actor>("actor");
    b.field<&T::requestObjectIDs>("requestObjectIDs");
    b.field<&T::timesToRequest>("timesToRequest");
    b.field<&T::requestIcon>("requestIcon");
    b.field<&T::requestTime>("requestTime");
    b.field<&T::requestInterval>("requestInterval");
    b.field<&T::requestSound>("requestSound");
    b.field<&T::preRequestAnimationID>("preRequestAnimationID");
    b.field<&T::requestStartAnimationID>("requestStartAnimationID");
    b.field<&T::requestSuccessAnimationID>("requestSuccessAnimationID");
    b.field<&T::requestFailAnimationID>("requestFailAnimationID");
    b.field<&T::requestRandomOrder>("requestRandomOrder");
    b.field<&T::failWhenMiss>("failWhenMiss");
    b.field<&T::requesterObject>("requesterObject");
    b.field<&T::orderBalloon>("orderBalloon");
    b.field<&T::requestsMade>("requestsMade");
    b.field<&T::requestObjectsPoolCursor>("requestObjectsPoolCursor");
    b.field<&T::eventState>("eventState");
    b.readOnly<&T::requestSatisfactionPending>("requestSatisfactionPending");
    b.field<&T::eventTimer>("eventTimer");
    b.getter<&T::requestObjectsPool>("requestObjectsPool");
    b.getter<&T::getRequestObjects>("requestedObjects");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventEnded>("onEventEnded");
    b.op(ops::queueRequest);
    b.method<&T::startRequest>("startRequest");
    b.op(ops::onRequest);
    b.op(ops::removeRequest);
    b.method<&T::requestFail>("requestFail");
    b.method<&T::satisfyRequest>("satisfyRequest");
    b.method<&T::satisfyRequestPending>("satisfyRequestPending");
    b.method<&T::finishRequest>("finishRequest");
    b.method<&T::setState>("setState");
    b.method<&T::generateNewRequest>("generateNewRequest");
    b.method<&T::getNextRequestPoolIndex>("getNextRequestPoolIndex");
    b.method<&T::shuffleRequestsPool>("shuffleRequestsPool");
    b.method<&T::removeRequestedObjectsFromPool>("removeRequestedObjectsFromPool");
    b.method<&T::resetRequestObjects>("resetRequestObjects");
    b.method<&T::getRequestObjects>("getRequestObjects");
    b.method<&T::getRequestClick>("getRequestClick");
    b.method<&T::getRequestProduct>("getRequestProduct");
}

}  // namespace atelier::game
