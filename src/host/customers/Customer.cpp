/*
 * Runs a customer as a state machine driven by tick: a delay, then for each behaviour step seeking
 * a station, walking there, visiting and leaving. A visit with an order goes through thinking,
 * ordering and using; others follow the group's main customer, wait for payment, run the station's
 * tasks or end at once. Walking and custom visits last until the task system holds no task for the
 * customer. Deliveries shrink wanted_, at once or after minigames kept in pending_. Mood falls on
 * its own clock during waits, and at zero the customer jumps to the last step.
 */
#include "host/customers/Customer.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"
#include "host/Log.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/customers/customerNames.hpp"
#include "host/customers/customerSim.hpp"
#include "host/level/Level.hpp"
#include "host/level/Tutorial.hpp"
#include "host/level/Station.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/OrderTask.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {
namespace n = customerNames;
using core::Value;
using core::Values;

Customer::Customer(core::Runtime& rt, core::ClassInfo* cls) : Character(rt, cls) { walkSpeed = 260; }

CustomerGroup* Customer::group() const { return group_.as<CustomerGroup>(); }
void Customer::setGroup(CustomerGroup* g) { group_ = g ? g->ref() : core::ObjectRef(); }
Station* Customer::station() const { return station_.as<Station>(); }
// A customer without a group counts as main, so beginDefaultVisit lets it order and pay instead of
// following.
bool Customer::isMain() const {
    const CustomerGroup* g = group();
    return !g || g->main() == this;
}
OrderBalloon* Customer::balloon() const { return balloon_.as<OrderBalloon>(); }

core::TablePtr Customer::currentStep() const {
    // Steps count from 1. Index 0 is the state before the first step and gives null.
    if (!behaviourList || currentBehaviourIndex < 1) return nullptr;
    return behaviourList->get(currentBehaviourIndex).asTable();
}

bool Customer::hasTasks() const {
    const TaskSystem* system = TaskSystem::of(runtime());
    // Without a task system this is false, so a walking customer arrives at its next tick.
    return system && system->hasTaskFor(Value(this));
}

void Customer::queue(const Value& descs) {
    const core::TablePtr t = descs.asTable();
    if (!t) return;
    // Station hooks may return one task description, recognized by its class entry, or a list of
    // them; anything that is not a table queues nothing.
    if (!t->get(n::class_).isNil()) {
        addTask(descs);
        return;
    }
    for (const Value& d : t->array()) addTask(d);
}

// --- mood ---

void Customer::setMood(double m) { mood_ = std::clamp(m, 0.0, static_cast<double>(kMaxMood)); }

Point Customer::getMoodPos() const {
    const Rect r = localRect();
    return {r.x + r.width / 2, r.y};
}

void Customer::changeMood(double delta) {
    setMood(mood_ + delta);
    // The tests keep a customer already on its way out from leaving a second time. A grouped
    // customer hands the decision to its group.
    if (mood_ <= 0 && !isLeaving && phase_ != Phase::Gone) {
        if (CustomerGroup* g = group()) {
            g->leaveAngry(*this);
        } else {
            leaveAngry();
        }
    }
}

double Customer::moodDropTime() {
    Level* lv = level();
    const double t = lv ? lv->calcValue(n::moodDropTime, Value(12000)).asNumber(12000) : 12000;
    // dropMood divides by this period, so a zero or negative value falls back to 12000.
    return t > 0 ? t : 12000;
}

void Customer::dropMood(double dt) {
    // A customer being served through a minigame waits patiently; one whose mood may not drop
    // waits for ever.
    if (!moodDropEnabled || !moodDropAvailable || attended()) return;
    // The customer's and the station's factors multiply. With a period of 12000 and a combined
    // factor of 2, a mood point is lost after 6000 of dt.
    double factor = moodDropMultiplier;
    if (const Station* st = station()) factor *= st->moodDropSpeed;
    moodClock_ += dt * factor;
    const double period = moodDropTime();
    // The balloon shows the part of a point already lost: at mood 3 with half the period gone it
    // gets 2.5 / kMaxMood.
    if (OrderBalloon* b = balloon()) b->SetFraction((mood_ - moodClock_ / period) / kMaxMood);
    if (moodClock_ < period) return;
    // Subtracting the period, instead of clearing the clock, carries the excess into the next
    // point. One call takes at most one point.
    moodClock_ -= period;
    changeMood(-1);
}

void Customer::setOrderStateThinking() { playAnimation(n::think, -1, -1, {}); }

double Customer::getThinkTime() { return calcValue(n::thinkTime, Value(thinkTime)).asNumber(thinkTime); }
double Customer::getEatingTime() { return calcValue(n::eatingTime, Value(eatingTime)).asNumber(eatingTime); }

// --- walking the behaviour ---

void Customer::begin(const core::TablePtr& behaviour, double delay) {
    behaviourList = behaviour;
    // nextStep counts up before it reads, so starting from 0 makes step 1 the first.
    currentBehaviourIndex = 0;
    delay_ = delay;
    phase_ = Phase::Delay;
}

// Moves to the next step, or ends the customer when there is none. With three steps, the third
// sets isLeaving and the fourth call marks the customer obsolete and reports it gone. An empty
// list ends at the first call.
void Customer::nextStep() {
    const int count = stepCount();
    ++currentBehaviourIndex;
    if (currentBehaviourIndex > count) {
        phase_ = Phase::Gone;
        setObsolete(true);
        gone();
        return;
    }
    if (currentBehaviourIndex == count) isLeaving = true;
    const core::TablePtr step = currentStep();
    if (step && core::isCallable(step->get(n::onStart))) runtime().call(step->get(n::onStart), {step, this});
    phase_ = Phase::Seeking;
}

bool Customer::tryStation(const core::TablePtr& step) {
    Level* lv = level();
    if (!lv || !step) return false;
    std::vector<Station*> found = customerSim::stationsFor(*lv, step->get(n::station));
    Station* last = station();
    // Moves the station used last to the front and keeps the order of the others, so it is
    // preferred but not required.
    if (step->get(n::revisit).truthy() && last) {
        std::stable_partition(found.begin(), found.end(), [last](Station* s) { return s == last; });
    }
    for (Station* st : found) {
        if (!customerSim::stationHook(*st, n::mayOccupy, *this).truthy()) continue;
        // The customer joins the occupants before it walks, so the station already counts it while
        // it is on its way.
        st->occupants()->append(this);
        station_ = st->ref();
        set(n::station, st);
        const Value pair = customerSim::stationHook(*st, n::getEntranceOverride, *this);
        Value target = pair;
        // The hook may return a point or a table whose first entry is one; if neither can be read,
        // the default position is used.
        if (const core::TablePtr t = pair.asTable(); t && !readPoint(pair)) target = t->get(1);
        if (!readPoint(target)) target = customerSim::defaultPosition(*st, *this);
        // Puts the customer straight at its target on the first step instead of letting it walk
        // in. The flag is cleared at the first station taken, whichever step that is.
        if (appearsAtFirstStation && currentBehaviourIndex == 1) {
            if (const std::optional<Point> at = readPoint(target)) setPosition(*at);
        }
        appearsAtFirstStation = false;
        // The walk is queued ahead of the station's come-in tasks, and tick calls arrive once both
        // are done.
        addTask(core::Table::of({{n::class_, n::WalkToTask}, {n::target, target}}));
        queue(customerSim::stationHook(*st, n::behaviourComeInTasks, *this));
        phase_ = Phase::Walking;
        return true;
    }
    return false;
}

void Customer::arrive() {
    Station* st = station();
    if (!st) {
        nextStep();
        return;
    }
    if (st->soundOnOccupy.isString()) runtime().service<Log>().record("sound", st->soundOnOccupy.asString());
    phase_ = Phase::Visiting;
    // Set before the hook runs, because the hook may choose another visit, as beginDefaultVisit
    // does. In that case the tasks it returns are dropped; otherwise they are queued and make up
    // the visit.
    visit_ = Visit::Custom;
    const Value tasks = customerSim::stationHook(*st, n::behaviourOccupyTasks, *this);
    if (visit_ == Visit::Custom) queue(tasks);
}

void Customer::beginDefaultVisit(Station& st) {
    // Time gathered while waiting for the station does not count against the mood during the
    // visit.
    moodClock_ = 0;
    // The first and last steps are entrance and exit, so nothing is ordered or paid there. Of four
    // steps, only 2 and 3 can lead to the cases below.
    const bool wayInOrOut = currentBehaviourIndex <= 1 || currentBehaviourIndex >= stepCount();
    if (wayInOrOut) {
        visit_ = Visit::None;
    } else if (!isMain()) {
        visit_ = Visit::Follow;
    } else if (st.get(n::checkout).truthy()) {
        visit_ = Visit::Checkout;
        moodDropEnabled = true;
        if (Level* lv = level(); lv && lv->tutorial()) lv->tutorial()->onCustomerWantsToPay(*this);
    } else if (get(n::orderProducts).isTable() || st.get(n::offeredProducts).isTable()) {
        visit_ = Visit::Think;
        visitLeft_ = getThinkTime();
        // Thinking costs no mood; startOrder switches the drop on again once products are wanted.
        moodDropEnabled = false;
        setOrderStateThinking();
    } else {
        visit_ = Visit::None;
    }
}

void Customer::leaveStation() {
    Station* st = station();
    if (!st) return;
    customerSim::stationHook(*st, n::onStationLeave, *this);
}

void Customer::finishVisit() {
    visit_ = Visit::None;
    moodDropEnabled = false;
    Station* st = station();
    if (st) {
        leaveStation();
        // Leave tasks are queued before nextStep, so they stand ahead of the walk to the next
        // station.
        queue(customerSim::stationHook(*st, n::behaviourLeaveTasks, *this));
    }
    // A customer made obsolete by now takes no further step. It must be reported gone here, since
    // nextStep, which otherwise does that, is not reached.
    if (obsolete()) {
        phase_ = Phase::Gone;
        gone();
        return;
    }
    nextStep();
}

void Customer::gone() {
    levelLog(runtime(), "customer", "leaves", name().str() + (isAngry ? " angry" : ""));
    if (Level* lv = level()) lv->eventTrigger(n::CustomerGroupLeave, Value(this));
    if (CustomerGroup* g = group()) g->memberGone();
}

void Customer::leaveAngry() {
    // The flags are set before the events go out, so a listener that calls changeMood cannot start
    // the exit again.
    if (isLeaving || phase_ == Phase::Gone) return;
    isAngry = true;
    isLeaving = true;
    // Both names of the happening go out, each with the customer while its order still stands,
    // since listeners test one or the other and read what it had ordered.
    if (Level* lv = level()) {
        lv->eventTrigger(n::LeaveAngry, Value(this));
        lv->eventTrigger(n::AngryLeave, Value(this));
    }
    // `moodDropEnabled` stays as it was: with the mood at zero it is what tells an exit that
    // the customer leaves angry.
    if (TaskSystem* system = TaskSystem::of(runtime())) system->cancelAllTasksFor(Value(this));
    // Dropped without a result, so that checkPendingDelivery neither serves nor spoils products
    // for a customer on its way out.
    pending_.reset();
    endOrder();
    visit_ = Visit::None;
    // station_ is not cleared after a visit, so while seeking it may still name a station already
    // left. The phase test keeps the leave hook from running twice for it.
    if (phase_ == Phase::Walking || phase_ == Phase::Visiting) leaveStation();
    const int count = stepCount();
    // nextStep adds one: with five steps the index becomes 4 and then 5, the exit. Anything
    // between is skipped.
    currentBehaviourIndex = std::max(0, count - 1);
    nextStep();
}

void Customer::tick(double dt) {
    Character::tick(dt);
    // A pause stops phases, mood and deliveries, but the base class has already had its tick.
    if (const Level* lv = level(); lv && lv->isPaused()) return;
    if (pending_) checkPendingDelivery();
    // A negative value means that no countdown runs. Passing below zero shows the mark and also
    // ends the countdown.
    if (questionMarkIn_ >= 0) {
        questionMarkIn_ -= dt;
        if (questionMarkIn_ < 0) {
            if (OrderBalloon* b = balloon()) b->questionMark = true;
            levelLog(runtime(), "customer", "hidesOrder", name().str());
        }
    }
    switch (phase_) {
        case Phase::Delay:
            delay_ -= dt;
            if (delay_ <= 0) nextStep();
            break;
        case Phase::Seeking: {
            const core::TablePtr step = currentStep();
            if (tryStation(step)) break;
            // An optional step is skipped when no station takes the customer. A mandatory one is
            // tried again at every tick, and the waiting costs mood.
            if (!step || !step->get(n::mandatory).truthy()) {
                nextStep();
            } else {
                moodDropEnabled = true;
                dropMood(dt);
            }
            break;
        }
        case Phase::Walking:
            if (!hasTasks()) arrive();
            break;
        case Phase::Visiting:
            switch (visit_) {
                case Visit::Custom:
                    // A station's own visit may switch the mood drop on (a table's order).
                    dropMood(dt);
                    // dropMood may have sent the customer away angry, which changes visit_, so it
                    // is tested again before the visit is finished.
                    if (visit_ == Visit::Custom && !hasTasks()) finishVisit();
                    break;
                case Visit::Follow: {
                    const Customer* m = group() ? group()->main() : nullptr;
                    // A follower stays as long as the main customer is visiting on the same step,
                    // and goes on as soon as that ends or there is no main.
                    if (!m || m->phase_ != Phase::Visiting || m->currentBehaviourIndex != currentBehaviourIndex) finishVisit();
                    break;
                }
                case Visit::Think:
                    visitLeft_ -= dt;
                    if (visitLeft_ <= 0) {
                        visit_ = Visit::Order;
                        // The order itself begins later, when the task starts and calls
                        // onOrderTaskStart.
                        addTask(core::Table::of({{n::class_, n::OrderTask}}));
                    }
                    break;
                case Visit::Order:
                    if (ordering_) orderedFor_ += dt;
                    dropMood(dt);
                    // ordering_ is also false before the order task has started. The task checks
                    // keep that wait from being taken for a finished order.
                    if (!ordering_ && !orderTask_.get() && !hasTasks()) {
                        visit_ = Visit::Use;
                        visitLeft_ = getEatingTime();
                    }
                    break;
                case Visit::Use:
                    visitLeft_ -= dt;
                    if (visitLeft_ <= 0) {
                        Station* st = station();
                        // A table gets dirty unless becomesDirty is explicitly false; leaving it
                        // unset is not enough to prevent it.
                        if (st && st->derivesFrom(n::TableStation) && !st->get(n::becomesDirty).isFalse()) customerSim::setDirty(*st, true);
                        playDefaultAnimation();
                        finishVisit();
                    }
                    break;
                case Visit::Checkout:
                    // pay sets hasPaid, and the next tick ends the visit.
                    if (hasPaid) {
                        finishVisit();
                    } else {
                        dropMood(dt);
                    }
                    break;
                case Visit::None:
                    finishVisit();
                    break;
            }
            break;
        default:
            break;
    }
}

// --- the order ---

void Customer::onOrderTaskStart(const Value& task) {
    // Kept so that endOrder can call deliver on the task, however the order ends.
    if (auto* t = task.as<Task>()) orderTask_ = t->ref();
    startOrder(task);
}

void Customer::startOrder(const Value& task) {
    wanted_.clear();
    delivered_ = 0;
    // The customer's own list comes before what the station offers. An own list without a string
    // in it leaves nothing wanted, and the station is not asked.
    if (const core::TablePtr own = get(n::orderProducts).asTable()) {
        for (const Value& p : own->array()) {
            if (p.isString()) wanted_.push_back(p.asStr());
        }
    } else if (const Station* st = station()) {
        if (const core::TablePtr offered = st->get(n::offeredProducts).asTable(); offered && offered->length() > 0) {
            for (int i = 0; i < std::max(1, orderSize); ++i) {
                // Draws are independent, so the same product may be wanted twice. An orderSize
                // below 1 still gives one draw.
                const Value p = offered->get(runtime().random().between(1, static_cast<std::int64_t>(offered->length())));
                if (p.isString()) wanted_.push_back(p.asStr());
            }
        }
    }
    if (wanted_.empty()) {
        // With nothing to order, the task is delivered at once and ordering_ stays false, so the
        // visit can move on to its use phase.
        if (auto* t = task.as<OrderTask>()) t->deliver();
        orderTask_ = {};
        return;
    }
    ordering_ = true;
    orderedFor_ = 0;
    auto* b = balloon();
    if (!b) {
        GameNode& node = newChild(core::Table::of({{n::class_, n::OrderBalloon}, {n::name, n::orderBalloon}}));
        b = core::objectCast<OrderBalloon>(&node);
        if (b) balloon_ = b->ref();
    }
    std::string list;
    for (const core::Str& p : wanted_) {
        // Repeated products get a slot each, matching completeDelivery, which removes one slot per
        // product.
        if (b) b->addSlot(Value(p));
        list += (list.empty() ? "" : " ") + p.str();
    }
    if (b) {
        b->update(Value(static_cast<double>(wanted_.size())), Value(true));
        b->showTimeBar();
    }
    // The drop goes through the group when there is one; completeDelivery switches it off by the
    // same route.
    if (CustomerGroup* g = group()) {
        g->setMoodDropEnabled(true);
    } else {
        moodDropEnabled = true;
    }
    levelLog(runtime(), "customer", "orders", name().str() + ": " + list);
    if (Level* lv = level()) {
        lv->eventTrigger(n::ProductOrdered, Value(this));
        core::callIfBound(lv, n::onOrderPlaced, {this});
        if (Tutorial* t = lv->tutorial()) t->onCustomerOrders(*this);
    }
}

void Customer::hideAndShowQuestionMark(double ms) {
    OrderBalloon* b = balloon();
    if (!b || !ordering_) return;
    b->questionMark = false;
    // With 3000 the order stays readable for 3000 of dt before tick brings the mark back. A
    // negative time shows it with no countdown.
    questionMarkIn_ = ms >= 0 ? ms : -1;
}

void Customer::repositionQuestionMark() {
    if (orderHidden()) levelLog(runtime(), "customer", "questionMark", name().str() + ": " + std::to_string(wanted_.size()) + " left");
}

bool Customer::orderHidden() const {
    const OrderBalloon* b = balloon();
    return b && b->questionMark;
}

core::TablePtr Customer::getProductsFromACustomer() const {
    // A new table, so changing the result does not alter wanted_.
    core::TablePtr out = core::Table::make();
    for (const core::Str& p : wanted_) out->append(p);
    return out;
}

// Closes an order that was completed, abandoned in anger or replaced by reorder. Clearing
// ordering_ and orderTask_ together is what lets the order visit in tick finish.
void Customer::endOrder() {
    ordering_ = false;
    questionMarkIn_ = -1;
    wanted_.clear();
    if (OrderBalloon* b = balloon()) {
        b->hideTimeBar();
        b->hide();
    }
    if (auto* t = orderTask_.as<OrderTask>()) t->deliver();
    orderTask_ = {};
}

void Customer::reorder() {
    // The old balloon is let go first, so endOrder does not touch it and startOrder makes a new
    // one.
    if (OrderBalloon* b = balloon()) {
        b->setObsolete(true);
        balloon_ = {};
    }
    endOrder();
    // Goes straight to ordering, without another think time.
    visit_ = Visit::Order;
    addTask(core::Table::of({{n::class_, n::OrderTask}}));
}

bool Customer::deliverFrom(core::Object* worker) {
    Level* lv = level();
    // While minigames decide an earlier delivery, a second one is refused, so its products cannot
    // be counted twice.
    if (!lv || !ordering_ || pending_) return false;
    Tray* tray = lv->getTray(Value(worker));
    if (!tray) tray = lv->getDefaultTray();
    std::vector<Product*> given;
    if (tray) {
        // Matching works on a copy, so each wanted entry is used once: with tea, tea and cake
        // wanted and three teas on the tray, two teas are given. wanted_ must stay whole, since an
        // event or a minigame may still take over.
        std::vector<core::Str> left = wanted_;
        for (Product* p : tray->products()) {
            const auto it = std::find(left.begin(), left.end(), p->name());
            if (it == left.end()) continue;
            left.erase(it);
            given.push_back(p);
        }
    }
    core::TablePtr offered = core::Table::make();
    for (Product* p : given) offered->append(p);
    // The event is asked even when nothing matches. A truthy answer means it has dealt with the
    // delivery, so tray and order are left alone here.
    if (core::askIfBound(lv, n::onDeliver, {this, offered, Value(worker)}).truthy()) {
        levelLog(runtime(), "customer", "delivery", name().str() + " taken by the event");
        return true;
    }
    if (given.empty()) {
        lv->eventTrigger(n::DeliveredNoProducts, Value(this));
        return false;
    }
    if (startDeliveryMinigames(worker, given)) return true;
    completeDelivery(tray, given);
    return true;
}

// Returns true only when minigames hold the delivery in pending_; on false, deliverFrom completes
// it at once.
bool Customer::startDeliveryMinigames(core::Object* worker, const std::vector<Product*>& given) {
    const core::TablePtr step = currentStep();
    const core::TablePtr ids = step ? step->get(n::deliverMinigames).asTable() : nullptr;
    if (!ids || ids->length() == 0 || !core::respondsTo(*this, n::createMiniGameOnDelivery)) return false;
    set(n::minigamesOnThisDelivery, core::copy(ids));
    // The running flag starts as true and checkPendingDelivery reads it from this same record,
    // where a cleared flag means a win.
    const core::TablePtr record = core::Table::of({{n::customer, this}, {n::isMiniGameOnDeliveryRunning, true}});
    Value at = get(n::deliverMiniGamesPosition);
    if (!readPoint(at)) at = pointTable(Point{x(), y()});
    set(n::minigameBlockingTask, Value());
    call(n::createMiniGameOnDelivery, {record, at, Value(), Value(given.front()->name())});
    // The customer holds the worker while its minigames run; none held means none started.
    auto* hold = get(n::minigameBlockingTask).as<Task>();
    if (!hold || hold->state() == NodeState::Ending || hold->state() == NodeState::Ended) {
        set(n::minigamesOnThisDelivery, Value());
        return false;
    }
    PendingDelivery pending{Value(record), worker ? worker->ref() : core::ObjectRef(), hold->ref(), {}};
    // Kept as references, because products may leave the tray before the minigames end.
    for (Product* p : given) pending.products.push_back(p->ref());
    pending_ = std::move(pending);
    return true;
}

void Customer::checkPendingDelivery() {
    if (!pending_) return;
    const core::TablePtr r = pending_->record.asTable();
    // A cleared flag wins at once. While it is still set, the delivery waits for the holding task;
    // a task that is ending, ended or missing means the game was lost.
    const bool won = r && !r->get(n::isMiniGameOnDeliveryRunning).truthy();
    if (!won) {
        const auto* hold = pending_->hold.as<Task>();
        if (hold && hold->state() != NodeState::Ending && hold->state() != NodeState::Ended) return;
    }
    PendingDelivery done = std::move(*pending_);
    // Cleared before the result is applied, so that listeners called from completeDelivery no
    // longer find a delivery pending.
    pending_.reset();
    set(n::minigamesOnThisDelivery, Value());
    Level* lv = level();
    Tray* tray = lv ? lv->getTray(Value(done.worker)) : nullptr;
    if (!tray && lv) tray = lv->getDefaultTray();
    std::vector<Product*> given;
    for (const core::ObjectRef& ref : done.products) {
        // Leaves out products that have vanished or moved to another parent since the delivery
        // began.
        if (auto* p = ref.as<Product>(); p && tray && p->parent() == tray) given.push_back(p);
    }
    if (won && !given.empty()) {
        completeDelivery(tray, given);
        return;
    }
    // Lost, as a lost product minigame is: the products are spoilt and the order stands.
    levelLog(runtime(), "customer", "disappointed", name().str());
    for (Product* p : given) tray->destroyProduct(Value(p));
}

void Customer::completeDelivery(Tray* tray, const std::vector<Product*>& given) {
    Level* lv = level();
    if (!lv || !tray) return;
    ProductManager& products = ProductManager::of(runtime());
    for (Product* p : given) {
        // The name is taken before removeProduct, because the slot, score and log steps need it
        // whatever becomes of the product.
        const core::Str productName = p->name();
        if (const auto it = std::find(wanted_.begin(), wanted_.end(), productName); it != wanted_.end()) wanted_.erase(it);
        if (OrderBalloon* b = balloon()) b->removeSlot(Value(productName));
        tray->removeProduct(Value(p));
        lv->addScore(products.pointsOf(productName), Value(x()), Value(y()));
        ++delivered_;
        levelLog(runtime(), "customer", "served", name().str() + ": " + productName.str());
    }
    // A partial delivery leaves the order open: ordering_, the mood drop and the time counted so
    // far all go on.
    if (!wanted_.empty()) {
        lv->eventTrigger(n::IncompleteOrder, Value(this));
        return;
    }
    lv->eventTrigger(n::CompleteOrder, Value(this));
    const CustomerGroup* g = group();
    // The allowance grows with the products delivered over the whole order: a base of 5000 and
    // 2000 per product give 11000 for three. An order that took exactly that long still earns the
    // bonus.
    const double allowed = lv->calcValue(n::quickBonusTimeBase, Value(0)).asNumber(0) +
                           delivered_ * lv->calcValue(n::quickBonusTimePerProduct, Value(0)).asNumber(0);
    if ((!g || g->quickBonus) && orderedFor_ <= allowed) {
        const double bonus = lv->calcValue(n::quickBonus, Value(0)).asNumber(0);
        lv->addScore(bonus, Value(x()), Value(y()));
        lv->eventTrigger(n::QuickBonus, Value(this));
        levelLog(runtime(), "customer", "quickBonus", name().str());
    }
    changeMood(1);
    endOrder();
    if (CustomerGroup* grp = group()) {
        grp->setMoodDropEnabled(false);
    } else {
        moodDropEnabled = false;
    }
}

bool Customer::attended() const {
    if (pending_) return true;
    const CustomerGroup* g = group();
    const Customer* m = g ? g->main() : nullptr;
    // Followers share the main customer's patience: while its minigames run, dropMood skips them
    // too.
    return m && m != this && m->pending_.has_value();
}

double Customer::pay() {
    if (hasPaid) return 0;
    // Set before anything is scored, so a second call returns 0 and adds nothing.
    hasPaid = true;
    Level* lv = level();
    if (!lv) return 0;
    static const core::Name* const kMoodKeys[] = {&n::checkoutBonusMoodAngry,  &n::checkoutBonusMoodAngry, &n::checkoutBonusMoodAnnoyed,
                                                  &n::checkoutBonusMoodNormal, &n::checkoutBonusMoodHappy, &n::checkoutBonusMoodEcstatic};
    // The mood is rounded to pick a key: 2.5 becomes 3 and takes checkoutBonusMoodNormal, while 0
    // and 1 share the angry one. kMaxMood must not exceed 5, the last index of the list.
    const auto at = static_cast<std::size_t>(std::clamp(static_cast<int>(std::lround(mood_)), 0, kMaxMood));
    const double points = lv->calcValue(*kMoodKeys[at], Value(0)).asNumber(0) + checkoutBonus;
    lv->addScore(points, Value(x()), Value(y()));
    const CustomerGroup* g = group();
    // One payment counts the whole group as served, and at least one customer.
    customerSim::countOnLevel(runtime(), n::customersServed, g ? std::max(1, g->size) : 1);
    levelLog(runtime(), "customer", "pays", name().str());
    return points;
}

// --- serving ---

Value Customer::cpp_onClick() { return {}; }

Value Customer::getWorkPos(const Value& actor) {
    if (Station* st = station()) {
        // The station's own work position is preferred; without a readable one, the worker stands
        // at the customer's x with y less 60.
        const Value p = ops::getWorkPos(*st, actor);
        if (readPoint(p)) return p;
    }
    return Value(pointTable(Point{x(), y() - 60}));
}

Value Customer::onWorkStart(const Value& task) {
    if (!ordering_) return Value(false);
    // Handing over takes no working time; the delivery happens in onWorkFinish.
    if (auto* t = task.as<Task>()) t->setDuration(0);
    return Value(true);
}

void Customer::onWorkFinish(const Value& task) {
    deliverFrom(taskActor(task));
    // The worker returns to its default animation whether or not the delivery succeeded.
    if (auto* worker = core::objectCast<LevelObject>(taskActor(task))) worker->playDefaultAnimation();
}

namespace {

// What is still wanted, as a list.
Value orderOf(const Customer& c) {
    core::TablePtr t = core::Table::make();
    for (const core::Str& p : c.wanted()) t->append(p);
    return t;
}

}  // namespace

void Customer::bind(core::ClassBuilder<Customer>& b) {
    using T = Customer;
    b.field<&T::customerIndex>("customerIndex");
    b.field<&T::moodDropEnabled>("moodDropEnabled");
    b.field<&T::moodDropAvailable>("moodDropAvailable");
    b.field<&T::hasPaid>("hasPaid");
    b.field<&T::isLeaving>("isLeaving");
    b.field<&T::isAngry>("isAngry");
    b.field<&T::currentBehaviourIndex>("currentBehaviourIndex");
    b.field<&T::behaviourList>("behaviourList");
    b.field<&T::thinkTime>("thinkTime");
    b.field<&T::eatingTime>("eatingTime");
    b.field<&T::checkoutBonus>("checkoutBonus");
    b.field<&T::moodDropMultiplier>("moodDropMultiplier");
    b.field<&T::orderSize>("orderSize");
    b.getter<&T::group>("group");
    b.getter<&T::balloon>("orderBalloon");
    b.getter<&T::isOrdering>("isOrdering");
    b.getter<&T::isWaitingForCheckout>("isWaitingForCheckout");
    // Bound from a free function, so each read of "order" builds a new list of what is still
    // wanted.
    b.getter<&orderOf>("order");
    b.method<&T::getMood>("getMood");
    b.method<&T::changeMood>("changeMood");
    b.method<&T::getMoodPos>("getMoodPos");
    b.method<&T::setOrderStateThinking>("setOrderStateThinking");
    b.method<&T::getThinkTime>("getThinkTime");
    b.method<&T::getEatingTime>("getEatingTime");
    b.method<&T::reorder>("reorder");
    b.method<&T::getProductsFromACustomer>("getProductsFromACustomer");
    b.method<&T::hideAndShowQuestionMark>("hideAndShowQuestionMark");
    b.method<&T::repositionQuestionMark>("repositionQuestionMark");
    b.getter<&T::orderHidden>("orderHidden");
    b.method<&T::onOrderTaskStart>("onOrderTaskStart");
}

}  // namespace atelier::host
