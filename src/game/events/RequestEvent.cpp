/*
 * Runs an event in which a visitor walks between the two ends of a point collection and makes a
 * request at the far one. A click sends the hero over through a chain of queued tasks; on arrival
 * the order is taken from the hero's tray, or mere attention is enough, then a message may appear
 * and the visitor walks back for the next round. eventState decides which ticks, clicks and task
 * callbacks have an effect, and eventTimer serves the rest, the request and the message in turn.
 * requestsMade is the 1-based number of the current request and also the index into the message
 * lists.
 */
#include "game/events/RequestEvent.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/random.hpp"
#include "game/balloons/messageDialogs.hpp"
#include "game/events/TimedOrderBalloon.hpp"
#include "game/events/eventNames.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/level/MirtLevel.hpp"
#include "game/objects/ObjectWork.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "host/level/LevelObject.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/nodes/geometry.hpp"
#include "host/tasks/taskHelpers.hpp"
#include "host/level/Character.hpp"
#include "host/products/Product.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {
constexpr double kMessageMs = 5000;
constexpr double kFlightMs = 750;

int lengthOf(const Value& list) {
    const TablePtr& t = list.asTable();
    return t ? static_cast<int>(t->length()) : 0;
}

// Nil passes, since these lists are optional; any other non-table value stops the setup with an
// error naming the key.
void requireList(const core::Object& ev, const char* key, const Value& v) {
    if (!v.isNil() && !v.isTable()) throw core::Error(ev.className().str() + ": " + key + " must be a list, got " + v.describe());
}
}  // namespace

// Each listed product needs a step of its own, so the list length is a lower limit: 2 given steps
// with 3 products become 3, while 5 given steps stay 5. Without either, there is one step.
void RequestEvent::init(const TablePtr& desc) {
    requireList(*this, "requestProducts", requestProducts);
    requireList(*this, "requestMessages", requestMessages);
    requireList(*this, "requestMessageAvatarNames", requestMessageAvatarNames);
    requireList(*this, "requestMessageAvatarImages", requestMessageAvatarImages);
    if (!(requestTime >= 0) || !(restTime >= 0)) throw core::Error("RequestEvent: requestTime and restTime must be 0 or more");
    const int products = lengthOf(requestProducts);
    // Only an unset field gets this default: an event without products asks for attention.
    if (requestAttention.isNil()) requestAttention = Value(products == 0);
    const bool givenSteps = desc && !desc->get(n::eventSteps).isNil();
    eventSteps = std::max(givenSteps ? eventSteps : 1.0, static_cast<double>(products));
    eventState = n::waiting;
    eventTimer = restTime;
    // Starts at 1 because it names the current request instead of counting finished ones.
    requestsMade = 1;
}

host::GameNode* RequestEvent::visitor() const { return requestActor_.as<host::GameNode>(); }
TimedOrderBalloon* RequestEvent::balloon() const { return orderBalloon.as<TimedOrderBalloon>(); }

core::Object* RequestEvent::hero() const {
    const host::Level* level = host::Level::current(runtime());
    return level ? static_cast<core::Object*>(level->hero()) : nullptr;
}

// Wraps a member function for use in a CallTask. The task can sit in another node's queue for a
// while, so the function holds a reference and does nothing if the event no longer exists when it
// runs.
Value RequestEvent::call(void (RequestEvent::*step)()) {
    const core::ObjectRef self = ref();
    return Value(core::makeFunction(n::func, [self, step](const Values&) -> Values {
        if (auto* me = self.as<RequestEvent>()) (me->*step)();
        return {};
    }));
}

void RequestEvent::onEventInitialize() {
    runtime().assertion(!pointObject.isNil(), "No pointObject specified for the request event!");
    runtime().assertion(!requestActor.isNil(), "No requestActor specified for the request event!");
    auto* level = dynamic_cast<MirtLevel*>(host::Level::current(runtime()));
    // Repeats the asserted conditions as a return, so nothing below runs with missing names or
    // without a MirtLevel.
    if (!level || pointObject.isNil() || requestActor.isNil()) return;
    pointObject_ = level->resolveSprite(pointObject);
    requestActor_ = level->resolveActor(requestActor, {}, {});
    runtime().assertion(pointObject_.asObject() != nullptr, "RequestEvent: no point collection '" + pointObject.describe() + "'");
    runtime().assertion(visitor() != nullptr, "RequestEvent: no visitor '" + requestActor.describe() + "'");
    host::GameNode* who = visitor();
    if (!who || !pointObject_.asObject()) return;
    // The visitor's own click handler is put aside before it is replaced; the flag tells
    // onEventEnded that there is something to put back.
    actorOnClick_ = core::saveMember(*who, n::onClick);
    tookOverClick_ = true;
    const core::ObjectRef self = ref();
    who->set(n::onClick, core::makeFunction(n::onClick, [self](const Values&) -> Values {
                 auto* me = self.as<RequestEvent>();
                 return me ? Values{me->onRequestActorClick()} : Values();
             }));
    if (updateObject.isString() && !updateObject.asString().empty()) updateObject_ = level->resolveSprite(updateObject);
    addBalloon(*who);
    // Comes last because the walk needs the resolved visitor and point collection.
    walkToStart();
}

// Clicking the balloon does the same as clicking the visitor. The balloon stays clickable
// throughout, since onRequestActorClick ignores clicks outside the requesting state.
void RequestEvent::addBalloon(host::GameNode& who) {
    TimedOrderBalloon* made = TimedOrderBalloon::addTo(who);
    if (!made) return;
    orderBalloon = Value(made);
    made->setClickable(true);
    const core::ObjectRef self = ref();
    made->set(n::onClick, core::makeFunction(n::onClick, [self](const Values&) -> Values {
                  auto* me = self.as<RequestEvent>();
                  return me ? Values{me->onRequestActorClick()} : Values();
              }));
}

// Queues the walk and then the callback on the visitor, so the next step is taken on arrival.
// While the state is walking, onEventTick does nothing.
void RequestEvent::walkTo(const Value& point, void (RequestEvent::*then)()) {
    host::GameNode* who = visitor();
    if (!who) return;
    who->call(n::addTask, {Table::of({{n::class_, n::WalkToTask}, {n::target, point}, {n::playDefaultOnFinish, true}})});
    who->call(n::addTask, {Table::of({{n::class_, n::CallTask}, {n::func, call(then)}})});
    eventState = n::walking;
}

void RequestEvent::walkToStart() { walkTo(core::askIfBound(pointObject_, n::getStartPoint), &RequestEvent::onStartReached); }

// With eventSteps 3, requests 1 to 3 lead to another rest, and once requestsMade is 4 the visitor
// stays in the completed state.
void RequestEvent::onStartReached() {
    if (requestsMade <= eventSteps) {
        eventState = n::waiting;
        eventTimer = restTime;
    } else {
        eventState = n::completed;
    }
}

void RequestEvent::walkToEnd() {
    walkTo(core::askIfBound(pointObject_, n::getEndPoint), &RequestEvent::onEndReached);
    // The appearance is set right after the walk is queued, without waiting for the arrival. It
    // goes under the requestEvent key, which removeRequestAppearance later uses to replace or
    // remove it.
    if (auto* lo = dynamic_cast<host::LevelObject*>(visitor()); lo && !preRequestAppearance.isNil()) {
        lo->setAppearance(Value(n::requestEvent), preRequestAppearance, false);
    }
}

void RequestEvent::onEndReached() { createRequest(); }

// Picks the list entry for the current request, so it must be called before requestsMade goes up.
Value RequestEvent::entryOf(const Value& list) const {
    const TablePtr& t = list.asTable();
    return t ? t->get(Value(requestsMade)) : Value();
}

// Random choice may repeat products. In list order the last product is repeated once the list runs
// out: with 3 products, request 5 asks for the third. An empty list gives nil.
Value RequestEvent::GetNextProduct() {
    const TablePtr& t = requestProducts.asTable();
    const int count = lengthOf(requestProducts);
    if (count == 0) return {};
    if (requestRandomProducts) return t->get(Value(core::random(runtime(), count)));
    return t->get(Value(std::min(requestsMade, static_cast<double>(count))));
}

// Opens the request on arrival at the end point: shows the balloon if wanted, loads the timer,
// makes the visitor clickable and settles the order.
void RequestEvent::createRequest() {
    eventState = n::requesting;
    TimedOrderBalloon* b = balloon();
    if (b && showBalloon) b->show();
    eventTimer = requestTime;
    if (requestTime <= 0) {
        if (auto* f = b ? b->fill.as<host::GameNode>() : nullptr) f->setVisible(false);
        eventTimer = TimedOrderBalloon::kNoLimitMs;
    } else if (b) {
        b->setFraction(1);
    }
    host::GameNode* who = visitor();
    if (who) {
        who->setClickable(true);
        if (auto* lo = dynamic_cast<host::LevelObject*>(who)) lo->playAnimation(requestAnimation, -1, 0, {});
    }
    if (requestSound.isString()) playSample(requestSound);
    std::string what = "attention";
    if (productRequest()) {
        const Value product = GetNextProduct();
        // The order carries a leading "#", as do the product names it is compared with in
        // onHeroArrive. Product "tea" becomes "#tea", and its icon path ends in "product#tea".
        currentOrder = product.isString() ? Value("#" + product.asString()) : Value();
        const host::Level* level = host::Level::current(runtime());
        if (auto* i = b ? b->icon.as<host::GameNode>() : nullptr; i && level && currentOrder.isString()) {
            i->set(n::image, Value("locations/" + level->locationName().str() + "/images/icons/product" + currentOrder.asString()));
        }
        what = currentOrder.isString() ? currentOrder.asString() : "?";
    }
    host::levelLog(runtime(), "event", "visitorRequests", host::logName(runtime(), requestActor_) + ": " + what);
}

// Time passes here only while waiting or requesting, so the request's clock stands still while the
// hero is on the way.
void RequestEvent::onEventTick(double dt) {
    if (eventState == n::waiting) {
        eventTimer -= dt;
        if (eventTimer <= 0) walkToEnd();
        return;
    }
    if (eventState != n::requesting) return;
    eventTimer -= dt;
    if (requestTime > 0) {
        // The last tick can push the timer below zero, hence the lower limit. With 2500 of 10000
        // left, the balloon shows 0.25.
        const double left = std::max(0.0, eventTimer / requestTime);
        if (TimedOrderBalloon* b = balloon()) b->setFraction(left);
        if (updateProgress) setProgress(left);
    }
    if (eventTimer > 0) return;
    host::levelLog(runtime(), "event", "requestMissed", host::logName(runtime(), requestActor_));
    // Without failWhenMiss the number stays the same, so the visitor returns with the same request
    // number and, in list order, the same product.
    if (failWhenMiss) {
        failStep(1);
        requestsMade += 1;
    }
    removeRequest();
    walkToStart();
}

// Handles the message countdown, which onEventTick leaves out. When it ends, the dialog is hidden
// by the text id kept in shownMessage_ and the visitor walks back.
void RequestEvent::onTick(double dt) {
    tick(dt);
    if (eventState != n::message) return;
    eventTimer -= dt;
    if (eventTimer > 0) return;
    if (host::GameNode* who = visitor(); who && !shownMessage_.isNil()) hideMessageDialog(*who, shownMessage_, true);
    shownMessage_ = Value();
    walkToStart();
}

void RequestEvent::removeRequest() {
    // The balloon may already be hidden, since onRequestActorClick hides it when there is work to
    // play.
    if (TimedOrderBalloon* b = balloon(); b && b->visible()) b->hide();
    if (host::GameNode* who = visitor()) who->setClickable(false);
}

void RequestEvent::setBlink(bool on) {
    if (host::GameNode* who = visitor()) who->set(n::blink, on);
}

// Accepts a click only while requesting and returns true for it; ignored clicks return nil. The
// hero's tasks are queued in the order they must happen: walk, optional progress reset, optional
// work, then onHeroArrive.
Value RequestEvent::onRequestActorClick() {
    if (eventState != n::requesting) return {};
    host::GameNode* who = visitor();
    core::Object* h = hero();
    if (!who || !h) return {};
    // Leaving the requesting state here keeps a second click from queueing the whole chain again.
    eventState = n::delivering;
    auto* lo = dynamic_cast<host::LevelObject*>(who);
    std::optional<host::Point> target = lo ? host::readPoint(host::ops::getWorkPos(*lo, Value(h))) : std::nullopt;
    // A position of (0, 0) counts as none. The fallback lies 25 units from the visitor along y: a
    // visitor at (100, 200) gives (100, 225).
    if (!target || (target->x == 0 && target->y == 0)) {
        runtime().assertion(false, "Could not find a proper work position for requester.");
        target = host::Point{who->x(), who->y() + 25};
    }
    h->call(n::addTask, {Table::of({{n::class_, n::WalkToTask}, {n::target, host::pointTable(*target)}, {n::playDefaultOnFinish, true}})});
    if (resetPorgressOnly) {
        const core::ObjectRef self = ref();
        h->call(n::addTask, {Table::of({{n::class_, n::CallTask}, {n::func, core::makeFunction(n::func, [self](const Values&) -> Values {
                                                                       if (auto* me = self.as<RequestEvent>()) me->setProgress(1);
                                                                       return {};
                                                                   })}})});
    }
    const double workDuration = who->get(n::workDuration).asNumber(0);
    const Value workAnimation = who->get(n::workAnimation);
    if (workDuration > 0 && workAnimation.isString()) {
        const Value heroValue(h);
        const Value visitorValue(who);
        // The direction is worked out when the task runs, after the walk; computed now, it would
        // be based on where the hero stood at the click.
        h->call(n::addTask, {Table::of({{n::class_, n::CallTask}, {n::func, core::makeFunction(n::func, [heroValue, visitorValue](const Values&) -> Values {
                                                                       if (auto* heroObject = heroValue.as<host::LevelObject>()) {
                                                                           heroObject->setDirection(Value(getDirectionBetween(heroValue, visitorValue)));
                                                                       }
                                                                       return {};
                                                                   })}})});
        h->call(n::addTask, {Table::of({{n::class_, n::PlayAnimationTask},
                                        {n::animation, workAnimation},
                                        {n::duration, workDuration},
                                        {n::cycles, who->get(n::workCycles)},
                                        {n::frameTime, who->get(n::workFrameTime)}})});
        h->call(n::addTask, {Table::of({{n::class_, n::PlayDefaultAnimationTask}})});
        // This happens at the click and not in the queue, so the balloon is gone before the hero
        // arrives. onHeroArrive shows it again if the order cannot be met.
        if (TimedOrderBalloon* b = balloon()) b->hide();
    }
    h->call(n::addTask, {Table::of({{n::class_, n::CallTask}, {n::func, call(&RequestEvent::onHeroArrive)}})});
    setBlink(true);
    return Value(true);
}

// Completes the delivery. The state check drops a queued arrival if the event has moved on to
// another state in the meantime.
void RequestEvent::onHeroArrive() {
    if (eventState != n::delivering) return;
    setBlink(false);
    if (productRequest()) {
        host::Level* level = host::Level::current(runtime());
        host::Tray* tray = level ? level->getTray(Value(hero())) : nullptr;
        host::Product* found = nullptr;
        if (tray && currentOrder.isString()) {
            for (host::Product* p : tray->products()) {
                if (p->name() == currentOrder.asStr()) {
                    found = p;
                    break;
                }
            }
        }
        // The hero does not carry the order, so the request reopens. Its timer was not touched
        // during the delivery, so the visitor goes on with the time that was left, and the hero
        // can be sent again.
        if (!found) {
            host::levelLog(runtime(), "event", "visitorNotServed", currentOrder.isString() ? currentOrder.asString() : "?");
            if (auto* lo = dynamic_cast<host::LevelObject*>(hero())) lo->playAnimation(Value(n::shakeno), 1, 150, Value(n::default_));
            eventState = n::requesting;
            if (TimedOrderBalloon* b = balloon(); b && showBalloon) b->show();
            return;
        }
        // The icon is sent off while the product is still on the tray; found is not used after the
        // removal.
        tray->removeIconToTarget(Value(found), requestActor_);
        tray->removeProduct(Value(found));
    }
    host::levelLog(runtime(), "event", "visitorServed", host::logName(runtime(), requestActor_));
    removeRequest();
    removeRequestAppearance();
    // The message must be chosen before requestsMade goes up below, or it would be the one for the
    // next request.
    showMessage();
    updateUpdateObject();
    // With resetPorgressOnly a served request passes no step and keeps its number, so serving
    // alone never brings the visitor to the completed state.
    if (!resetPorgressOnly) {
        passStep(1);
        requestsMade += 1;
    }
}

// With no postRequestAppearance the request's look is taken off; a different one replaces it under
// the same key. If both are equal, the visitor already wears it and nothing is done.
void RequestEvent::removeRequestAppearance() {
    auto* lo = dynamic_cast<host::LevelObject*>(visitor());
    if (!lo) return;
    if (postRequestAppearance.isNil()) {
        lo->removeAppearance(Value(n::requestEvent));
    } else if (!(postRequestAppearance == preRequestAppearance)) {
        lo->setAppearance(Value(n::requestEvent), postRequestAppearance, false);
    }
}

// Enters the message state for kMessageMs, which onTick counts down. When there is no text for
// this request the visitor walks back at once, and walkTo replaces the state just set.
void RequestEvent::showMessage() {
    eventState = n::message;
    eventTimer = kMessageMs;
    const Value textId = entryOf(requestMessages);
    host::GameNode* who = visitor();
    if (!who || textId.isNil()) {
        walkToStart();
        return;
    }
    const TablePtr desc = Table::of({{n::textId, textId}});
    if (requestMessagesType.isString() && requestMessagesType.asStr() == n::sms) {
        desc->set(n::avatarNameID, entryOf(requestMessageAvatarNames));
        desc->set(n::avatarImage, entryOf(requestMessageAvatarImages));
        showSmsMessageDialog(*who, Value(desc));
    } else {
        showMessageDialog(*who, Value(desc));
    }
    shownMessage_ = textId;
}

// Sends a copy of the balloon's icon from the visitor to the target and changes the target's frame
// when it lands. Without a target, or a visitor with a parent to hold the flying sprite, nothing
// happens.
void RequestEvent::updateUpdateObject() {
    auto* target = updateObject_.as<host::GameNode>();
    host::GameNode* who = visitor();
    TimedOrderBalloon* b = balloon();
    auto* icon = b ? b->icon.as<host::GameNode>() : nullptr;
    if (!target || !who || !who->parent()) return;
    const host::Point from = who->center();
    host::GameNode& flying = who->parent()->newChild(Table::of({{n::class_, n::Sprite},
                                                                 {n::image, icon ? icon->get(n::image) : Value()},
                                                                 {n::anchor, n::center},
                                                                 {n::x, from.x},
                                                                 {n::y, from.y}}));
    // Both references are resolved only at the end of the flight, when the sprite or the event may
    // be gone.
    const core::ObjectRef self = ref();
    const core::ObjectRef node = flying.ref();
    const Value done(core::makeFunction(n::func, [self, node](const Values&) -> Values {
        if (auto* f = node.as<host::GameNode>()) f->removeFromParent();
        if (auto* me = self.as<RequestEvent>()) me->updateObjectFrame();
        return {};
    }));
    animate(flying, {Table::of({{n::follow, Table::of({{n::target, host::pointTable(target->position())}, {n::offset, -200}})}, {n::duration, kFlightMs}}),
                     Table::of({{n::call, done}})});
}

void RequestEvent::updateObjectFrame() {
    auto* target = updateObject_.as<host::Sprite>();
    if (!target) return;
    // Runs after the flight, by which time onHeroArrive has normally raised requestsMade: serving
    // request 1 selects frame 2. The number is capped at the frame count, so 5 with 4 frames gives
    // 4.
    target->setFrame(static_cast<int>(std::min(requestsMade, static_cast<double>(target->frameCount()))));
}

// Offers the visitor only when a click would be accepted, so nil is returned during walks,
// deliveries and messages.
Value RequestEvent::getRequestClick() const {
    host::GameNode* who = visitor();
    return eventState == n::requesting && who && who->clickable() ? Value(who) : Value();
}

Value RequestEvent::getRequestProduct() const { return eventState == n::requesting && productRequest() ? currentOrder : Value(); }

// Withdraws an open request and gives the visitor its own click handler back. Clearing the flag
// keeps a second call from overwriting a handler set since then.
void RequestEvent::onEventEnded() {
    if (eventState == n::requesting || eventState == n::delivering) removeRequest();
    setBlink(false);
    if (host::GameNode* who = visitor(); who && tookOverClick_) core::restoreMember(*who, n::onClick, actorOnClick_);
    tookOverClick_ = false;
}

// The strings are the names by which these members are reached from outside, so renaming one means
// changing its users too, including the key resetPorgressOnly as it is spelled.
void RequestEvent::bind(core::ClassBuilder<RequestEvent>& b) {
    using T = RequestEvent;
    b.field<&T::pointObject>("pointObject");
    b.field<&T::requestActor>("requestActor");
    b.field<&T::requestProducts>("requestProducts");
    b.field<&T::requestRandomProducts>("requestRandomProducts");
    b.field<&T::requestAttention>("requestAttention");
    b.field<&T::requestAnimation>("requestAnimation");
    b.field<&T::preRequestAppearance>("preRequestAppearance");
    b.field<&T::postRequestAppearance>("postRequestAppearance");
    b.field<&T::requestSound>("requestSound");
    b.field<&T::requestTime>("requestTime");
    b.field<&T::restTime>("restTime");
    b.field<&T::requestMessagesType>("requestMessagesType");
    b.field<&T::requestMessages>("requestMessages");
    b.field<&T::requestMessageAvatarNames>("requestMessageAvatarNames");
    b.field<&T::requestMessageAvatarImages>("requestMessageAvatarImages");
    b.field<&T::updateObject>("updateObject");
    b.field<&T::failWhenMiss>("failWhenMiss");
    b.field<&T::updateProgress>("updateProgress");
    b.field<&T::resetPorgressOnly>("resetPorgressOnly");
    b.field<&T::showBalloon>("showBalloon");
    b.field<&T::eventState>("eventState");
    b.field<&T::eventTimer>("eventTimer");
    b.field<&T::requestsMade>("requestsMade");
    b.field<&T::currentOrder>("currentOrder");
    b.field<&T::orderBalloon>("orderBalloon");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventEnded>("onEventEnded");
    b.method<&T::walkToStart>("walkToStart");
    b.method<&T::onStartReached>("onStartReached");
    b.method<&T::walkToEnd>("walkToEnd");
    b.method<&T::onEndReached>("onEndReached");
    b.method<&T::createRequest>("createRequest");
    b.method<&T::GetNextProduct>("GetNextProduct");
    b.method<&T::removeRequest>("removeRequest");
    b.method<&T::onRequestActorClick>("onRequestActorClick");
    b.method<&T::onHeroArrive>("onHeroArrive");
    b.method<&T::removeRequestAppearance>("removeRequestAppearance");
    b.method<&T::showMessage>("showMessage");
    b.method<&T::updateUpdateObject>("updateUpdateObject");
    b.method<&T::updateObjectFrame>("updateObjectFrame");
    b.method<&T::getRequestClick>("getRequestClick");
    b.method<&T::getRequestProduct>("getRequestProduct");
}

}  // namespace atelier::game
