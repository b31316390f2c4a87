/*
 * Runs a table's service cycle through tasks queued on the customers, with `state`, `isDirty`,
 * `hasEaten` and `currentGroup` recording how far it has got. Arrivals lead to checkMaySit, which
 * seats a complete group and schedules placeOrder; that queues the order and eating tasks, whose
 * callbacks are onOrderDelivered and onFinishedEating. The last customer to leave resets the
 * table, but dirt stays until a worker's finished job calls clean. Tasks go to the front of a
 * queue, so they are queued in reverse of the order they run in. Steps called through `ops` or by
 * name can be replaced per table.
 */
#include "game/stations/TableStation.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/random.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/stations/stationNames.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Chair.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/ProductManager.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = stationNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

using core::askIfBound;
using core::callIfBound;
using core::fieldOf;

using host::setTaskDuration;

namespace {

host::Point pointOr0(const Value& v) { return host::readPoint(v).value_or(host::Point{0, 0}); }

// The last frame a node has; a node without frames stays at 0.
int lastFrame(const host::Sprite& s) { return std::max(0, s.frameCount() - 1); }

// A point in a node's parent's coordinates (where its own position and overhead live), from global.
host::Point inParentOf(const host::GameNode& node, host::Point global) {
    // A node without a parent gets the global point back unchanged.
    return node.parent() ? node.parent()->toLocal(global) : global;
}

}  // namespace

// --- set-up ---

void TableStation::init(const TablePtr& setup) {
    Station::init(setup);
    // Both spellings of the key are accepted, and a table under `chairsIds` wins over `chairIds`.
    const Value misspelt = setup ? setup->get(n::chairsIds) : Value();
    if (misspelt.isTable()) chairIds = misspelt;
    // These defaults let the later loops use both id lists as tables without checking them again.
    if (!chairIds.isTable()) chairIds = Table::make();
    if (!stateObjectIds.isTable()) stateObjectIds = Table::make();
    if (!host::readPoint(clearEffectPosition)) clearEffectPosition = host::pointTable({0, 0});
    if (!host::readPoint(orderBalloonPosition)) orderBalloonPosition = host::pointTable({0, 0});
    // Only an explicit false turns dirt off; a missing key leaves the table one that gets dirty.
    becomesDirty = !(setup && setup->get(n::becomesDirty).isFalse());
    isDirty = false;
    hasEaten = false;
    state = n::available;
    setClickable(true);
    entertainable = true;
}

void TableStation::onLevelInitialized() {
    Station::onLevelInitialized();
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    chairs = Table::make();
    // Ids that are not strings, or that do not name a chair in the level, are skipped, so the seat
    // count below covers only chairs really found: four ids with one unknown give three seats.
    for (const Value& id : chairIds.asTable()->array()) {
        auto* chair = id.isString() ? dynamic_cast<host::Chair*>(lv->getObject(id.asStr())) : nullptr;
        if (!chair) continue;
        chairs->append(chair);
        chair->setTable(this);
    }
    setMaxOccupants(static_cast<int>(chairs->length()));
    std::vector<Value> sorted = chairs->array();
    // The sort is stable, so chairs on the same floor value keep their order from the setup, and a
    // chair without a value counts as 0. getFreeChair hands out chairs in this order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return fieldOf(a, n::worldFloor).asNumber(0) < fieldOf(b, n::worldFloor).asNumber(0);
    });
    chairs = Table::make();
    for (const Value& v : sorted) chairs->append(v);
    plates = Table::make();
    if (plateImage.isString()) {
        // Plates are made in the order of the sorted chairs, one for each, because showPlates
        // pairs them by index. Each position goes from the chair's coordinates through global ones
        // into the table's, since the plate is the table's child. They start hidden until an order
        // is delivered.
        for (const Value& v : sorted) {
            auto* chair = v.as<host::Chair>();
            const host::Point at = toLocal(chair->toGlobal(pointOr0(chair->platePosition)));
            plates->append(&newChild(Table::of(
                {{n::class_, n::Sprite}, {n::image, plateImage}, {n::anchor, n::center}, {n::x, at.x}, {n::y, at.y}, {n::visible, false}})));
        }
    }
    stateObjects = Table::make();
    for (const Value& id : stateObjectIds.asTable()->array()) {
        if (host::GameNode* node = id.isString() ? lv->getChild(id.asStr()) : nullptr) stateObjects->append(node);
    }
    // From here on the field holds the node instead of its name, which is what the later play and
    // stop calls need.
    if (cleanParticle.isString()) cleanParticle = Value(lv->getChild(cleanParticle.asStr()));
}

// --- helpers ---

core::Object* TableStation::mainCustomer() const { return fieldOf(currentGroup, n::main).asObject(); }

// The result is null when there is no current level or the level has no entertainer, so callers
// must check it.
core::Object* TableStation::entertainer() const {
    host::Level* lv = host::Level::current(runtime());
    return lv ? entertainerRead_.get(*lv, n::entertainer).asObject() : nullptr;
}

bool TableStation::isEntertainer(const Value& actor) const {
    core::Object* e = entertainer();
    // The null check comes first: without it, a missing actor would match a missing entertainer.
    return e && actor.asObject() == e;
}

// The list is a fresh copy, so a loop over it keeps its place even if a call inside changes who is
// at the station. Entries that are not objects are left out.
std::vector<core::Object*> TableStation::occupantList() const {
    std::vector<core::Object*> out;
    for (const Value& v : occupants()->array()) {
        if (core::Object* o = v.asObject()) out.push_back(o);
    }
    return out;
}

void TableStation::setGroupMoodDrop(bool on) { callIfBound(group(), n::setMoodDropEnabled, {on}); }

void TableStation::playFromRandomFrame(core::Object& customer, const Str& animation, double frameTime) {
    callIfBound(&customer, n::playAnimation, {animation, -1, frameTime});
    // The frame count is read after the animation was started, so that it belongs to the new
    // animation. With 8 frames the draw is from 0 to 7, which keeps the members of a group from
    // moving in step.
    const int frames = static_cast<int>(customer.get(n::frameCount).asNumber(0));
    // No frames: nothing to draw from (a draw from 0..-1 would give a frame that does not exist).
    const double frame = frames > 0 ? core::random(runtime(), 0, frames - 1) : 0;
    customer.set(n::frame, frame);
}

// The step holds a reference and not a bare pointer, so it does nothing if the table is gone when
// the time is up. Calling by name lets a replaced operation run in place of the built-in one. At 0
// ms no delay is set on the step.
void TableStation::after(double ms, const Str& operation) {
    const core::ObjectRef me = ref();
    const Str op = operation;
    auto fn = core::makeFunction(op, [me, op](const Values&) -> Values {
        if (core::Object* self = me.get()) self->call(op);
        return {};
    });
    TablePtr step = Table::of({{n::call, fn}});
    if (ms > 0) step->set(n::delay, ms);
    animate(*this, {step});
}

// A customer with its own addTaskAtFront gets the task directly. Otherwise the customer is written
// into the description as its actor and the task system takes it; without a task system the result
// is empty and nothing is queued.
Value TableStation::queueAtFront(core::Object& customer, const TablePtr& desc) {
    if (core::respondsTo(customer, n::addTaskAtFront)) return core::first(customer.call(n::addTaskAtFront, {desc}));
    host::TaskSystem* system = host::TaskSystem::of(runtime());
    if (!system) return {};
    desc->set(n::actor, &customer);
    return Value(system->addTaskAtFront(desc));
}

// Builds a task description that calls one of the table's operations by name when it runs; it
// queues nothing itself. A nil customer means that the operation is called without arguments, as
// onFinishedEating and onOrderDelivered need.
Value TableStation::callTask(const Str& operation, const Value& customer) {
    const core::ObjectRef me = ref();
    const Str op = operation;
    auto fn = core::makeFunction(op, [me, op, customer](const Values&) -> Values {
        if (core::Object* self = me.get()) self->call(op, customer.isNil() ? Values{} : Values{customer});
        return {};
    });
    return Table::of({{n::class_, n::CallTask}, {n::func, fn}});
}

void TableStation::releaseClaimOf(const Value& actor) {
    // Only the actor that holds the claim can release it, so a second worker's finish leaves the
    // first one's claim in place.
    if (actor.asObject() && holder() == actor.asObject()) set(n::beingWorkedOnBy, Value());
}

// --- arrival and seating ---

bool TableStation::mayOccupy(const Value& customer) {
    // A customer without a group counts as a party of one. Once a group has the table only its own
    // members may come in, and the whole group must fit: a group of 4 is refused at a table with 3
    // chairs, even for its first member.
    const Value group = fieldOf(customer, n::group);
    const double size = group.asObject() ? fieldOf(group, n::size).asNumber(1) : 1;
    return visible() && (currentGroup.asObject() == nullptr || group == currentGroup) && size <= maxOccupants && !isDirty;
}

void TableStation::behaviourComeInTasks(const Value& customer) {
    // The group takes the table here, before anyone is seated, which makes mayOccupy refuse other
    // groups from now on. A member who comes in during a later stage, such as thinking, does not
    // set the state back.
    currentGroup = fieldOf(customer, n::group);
    if (state == n::available || state == n::eaten) state = n::occupied;
}

void TableStation::behaviourOccupyTasks(const Value& customer) {
    core::Object* c = customer.asObject();
    if (!c) return;
    // Put at the front last step first: walk, arrive, then wait until the table lets go.
    c->set(n::tableWaitTask, queueAtFront(*c, Table::of({{n::class_, n::Task}, {n::duration, -1}})));
    // A customer that already has a chair assigned does not walk again: the check runs at once and
    // `occupantsAtTable` is not raised.
    if (!c->get(n::freeTableChair).isNil()) {
        ops::checkMaySit(*this);
        return;
    }
    const Value chair = ops::getFreeChair(*this);
    core::Object* seat = chair.asObject();
    if (!seat) return;
    // The chair is reserved before the walk starts; otherwise the next member could be given the
    // same one while this customer is still on the way.
    seat->set(n::reserved, true);
    c->set(n::freeTableChair, chair);
    queueAtFront(*c, callTask(n::onTableReached, customer).asTable());
    queueAtFront(*c, Table::of({{n::class_, n::WalkToTask},
                                {n::target, seat->get(n::workPos)},
                                {n::playDefaultOnFinish, playDefaultAnimationOnArrival}}));
}

Value TableStation::getFreeChair() {
    for (const Value& v : chairs->array()) {
        if (core::Object* chair = v.asObject(); chair && !chair->get(n::reserved).truthy()) return v;
    }
    return {};
}

void TableStation::onTableReached(const Value& /*customer*/) {
    // Arrivals are counted, not the members on their way, and checkMaySit compares this count with
    // the group's size.
    occupantsAtTable += 1;
    ops::checkMaySit(*this);
}

void TableStation::checkMaySit() {
    core::Object* g = group();
    // The count must match exactly: in a group of 3 the first two arrivals return here and the
    // third goes on. A group without a size counts as 1.
    if (!g || occupantsAtTable != fieldOf(currentGroup, n::size).asNumber(1)) return;
    if (isDirty) {
        // The group waits beside a dirty table with its mood dropping; clean calls this check
        // again once the dirt is gone.
        setGroupMoodDrop(true);
        return;
    }
    // A group that has eaten must not be seated and made to order a second time.
    if (hasEaten) return;
    const std::vector<core::Object*> members = occupantList();
    for (core::Object* c : members) {
        // Members without a reserved chair are passed over. Both sides are linked: the chair takes
        // the customer, and the customer's `chair` is what onStationLeave later uses to stand it
        // up.
        const Value chair = c->get(n::freeTableChair);
        core::Object* seat = chair.asObject();
        if (!seat || !seat->get(n::reserved).truthy()) continue;
        seat->call(n::place, {c});
        c->set(n::chair, chair);
    }
    host::levelLog(runtime(), "customer", "sits", host::logName(runtime(), currentGroup) + " at " + name().str());
    for (core::Object* c : members) playFromRandomFrame(*c, thinkAnimation, -1);
    if (hasThinkingSound) playSample(n::soundThink);
    state = n::thinking;
    // With `eatingOnly` set, thinking and ordering are left out and the eating tasks are queued
    // directly.
    if (eatingOnly) {
        after(0, n::addEatingTasks);
        return;
    }
    core::Object* main = mainCustomer();
    if (!main) return;
    // The old overhead position is saved before it is moved to the table's balloon position,
    // because onFinishedEating puts it back.
    originalMainOverheadPos = main->get(n::overheadPosition);
    if (auto* node = dynamic_cast<host::GameNode*>(main)) {
        main->set(n::overheadPosition, host::pointToValue(inParentOf(*node, toGlobal(pointOr0(orderBalloonPosition)))));
    }
    callIfBound(main, n::setOrderStateThinking);
    const double think = askIfBound(main, n::getThinkTime).asNumber(0);
    after(think, n::placeOrder);
    // Mood stands still while the group thinks; placeOrder turns the drop on again for the wait.
    setGroupMoodDrop(false);
}

// --- order, eating and leaving ---

void TableStation::placeOrder() {
    if (!orderAnimation.empty()) {
        for (core::Object* c : occupantList()) playFromRandomFrame(*c, orderAnimation, orderAnimationTime);
    }
    // The eating tasks go in first and the order task afterwards, also at the front, so the main
    // customer runs them as order, delivered, eat, finished. Swapping the two steps would put the
    // order behind the meal.
    ops::addEatingTasks(*this);
    state = n::ordered;
    if (core::Object* main = mainCustomer()) queueAtFront(*main, Table::of({{n::class_, n::OrderTask}}));
    setGroupMoodDrop(true);
}

void TableStation::addEatingTasks() {
    core::Object* main = mainCustomer();
    if (!main) return;
    // The endless wait queued on arrival is cancelled for the main customer, who would otherwise
    // be held at the table after the meal.
    if (host::TaskSystem* system = host::TaskSystem::of(runtime())) system->cancelTask(main->get(n::tableWaitTask).as<host::Task>());
    const Value custom = get(n::customEatingTime);
    // A numeric `customEatingTime` replaces the customer's own time, and the multiplier applies to
    // either: 3000 with a multiplier of 0.5 gives 1500.
    const double eating =
        (custom.isNumber() ? custom.asNumber() : askIfBound(main, n::getEatingTime).asNumber(0)) * eatingMultiplier;
    // Put at the front last step first: delivered, eat, finished.
    queueAtFront(*main, callTask(n::onFinishedEating, Value()).asTable());
    queueAtFront(*main, Table::of({{n::class_, n::Task}, {n::duration, eating}}));
    queueAtFront(*main, callTask(n::onOrderDelivered, Value()).asTable());
}

void TableStation::onOrderDelivered() {
    if (!eatingAnimation.empty()) {
        for (core::Object* c : occupantList()) playFromRandomFrame(*c, eatingAnimation, eatingAnimationTime);
    }
    state = n::eating;
    setGroupMoodDrop(false);
    // Plates are shown only now, when the members are seated, since showPlates looks at which
    // chairs are occupied.
    ops::showPlates(*this, true);
    ops::setPlateState(*this, false);
    ops::changeObjectStates(*this, n::eating);
}

// Ends the meal for the whole group. Each member goes back to a resting animation, the others are
// set to wait for the main customer's payment, and the table becomes dirty unless the group stays
// on or the table never gets dirty.
void TableStation::onFinishedEating() {
    core::Object* main = mainCustomer();
    const bool sameNext = main && main->get(n::isNextStationSame).truthy();
    host::TaskSystem* system = host::TaskSystem::of(runtime());
    for (core::Object* c : occupantList()) {
        const Value sit = fieldOf(c->get(n::chair), n::sitAnimation);
        if (sit.isString() && !sit.asString().empty()) {
            callIfBound(c, n::playAnimation, {sit, -1});
        } else {
            callIfBound(c, n::playDefaultAnimation);
        }
        callIfBound(c, n::applyInventoryProductAppearances);
        if (c == main) continue;
        // If the group's next station is this same table, the endless waits are kept, since they
        // still hold the members here.
        if (!sameNext && system) system->cancelTask(c->get(n::tableWaitTask).as<host::Task>());
        const core::ObjectRef me = ref();
        const core::ObjectRef paying = main ? main->ref() : core::ObjectRef();
        auto until = core::makeFunction(n::waitForPayment, [me, paying](const Values&) -> Values {
            auto* table = me.as<TableStation>();
            core::Object* m = paying.get();
            // The wait is over when the main customer has paid, and also when the table, the group
            // or the main customer is gone, so that no member stays stuck waiting for a payment
            // that cannot come.
            return {!table || table->currentGroup.asObject() == nullptr || !m || m->get(n::hasPaid).truthy()};
        });
        queueAtFront(*c, Table::of({{n::class_, n::UpdateFuncTask}, {n::func, until}}));
    }
    if (main) main->set(n::overheadPosition, originalMainOverheadPos);
    state = n::eaten;
    // A group that stays for another round gets clean state objects and no dirt, and `hasEaten`
    // stays unset so that checkMaySit does not turn it away.
    if (sameNext) {
        ops::changeObjectStates(*this, n::clean);
    } else if (becomesDirty) {
        ops::setDirty(*this, true);
        ops::setPlateState(*this, true);
        ops::changeObjectStates(*this, n::dirty);
        hasEaten = true;
    }
}

void TableStation::onStationLeave(const Value& customer) {
    core::Object* c = customer.asObject();
    if (!c) return;
    if (core::Object* chair = c->get(n::chair).asObject()) {
        chair->call(n::standUp);
        c->set(n::chair, Value());
    }
    // The chair it had reserved stays here: at the next table it reserves one of that table's.
    c->set(n::freeTableChair, Value());
    // The engine takes the customer off the station after this hook.
    std::size_t others = 0;
    // The leaving customer is still in the list, so it is left out of the count: with two members
    // listed, the first to leave finds one other and the second finds none, which resets the
    // table.
    for (core::Object* o : occupantList()) others += o != c ? 1u : 0u;
    if (others == 0) ops::resetTable(*this);
}

void TableStation::resetTable() {
    // `isDirty` is left alone on purpose of the cycle: a table that was eaten at is free of its
    // group but mayOccupy still refuses newcomers until it is cleaned.
    state = n::available;
    occupantsAtTable = 0;
    currentGroup = Value();
    hasEaten = false;
    for (const Value& v : chairs->array()) {
        if (core::Object* chair = v.asObject()) chair->set(n::reserved, false);
    }
}

// --- dirty and clean ---

void TableStation::putUpDirtySign() {
    host::GameNode* parent = this;
    // The sign hangs on the first state object, counted from 1, or on the table if there is none.
    // The overhead position is in the coordinates of the table's parent, so it goes through global
    // ones into those of the chosen node.
    if (auto* first = stateObjects->get(Value(1)).as<host::GameNode>()) parent = first;
    const host::Point global = this->parent() ? this->parent()->toGlobal(overheadPosition()) : overheadPosition();
    const host::Point local = parent->toLocal(global);
    host::GameNode& sign =
        parent->newChild(Table::of({{n::class_, n::OrderBalloon}, {n::name, n::dirtySign}, {n::x, local.x}, {n::y, local.y}}));
    const Str icon = host::ProductManager::of(runtime()).getProductIconId(Str("#" + dirtyIconName.str()));
    sign.call(n::addSlot, {icon});
    sign.call(n::update, {1, false});
    orderBalloon = &sign;
}

void TableStation::takeDownDirtySign() {
    if (auto* sign = orderBalloon.as<host::GameNode>()) sign->removeFromParent();
    orderBalloon = Value();
}

void TableStation::setDirty(bool flag) {
    isDirty = flag;
    host::levelLog(runtime(), "station", flag ? "dirty" : "clean", name().str());
    if (flag) {
        // Any old sign is removed first, so setting the table dirty twice still leaves one sign.
        takeDownDirtySign();
        putUpDirtySign();
        host::LevelHints::of(runtime()).requestHint(n::DirtyStation, this);
        host::EventManager::of(runtime()).eventTrigger(n::DirtyStation, this);
        ops::onDirty(*this);
    } else {
        takeDownDirtySign();
        host::LevelHints::of(runtime()).revokeHint(n::DirtyStation, this);
        host::EventManager::of(runtime()).eventTrigger(n::CleanStation, this);
        ops::onClean(*this);
    }
}

void TableStation::clean(bool withSparkle) {
    if (withSparkle) {
        const host::Point at = pointOr0(clearEffectPosition);
        animate(*this, {Table::of({{n::delay, 200},
                                   {n::particle, n::sparkleLibrary},
                                   {n::emitter, n::sparkleEmitter},
                                   {n::ex, at.x},
                                   {n::ey, at.y},
                                   {n::loop, false}})});
    }
    // The rest of the order matters: the dirt flag must be cleared before checkMaySit is called,
    // because that returns early at a dirty table.
    stopLoopSample();
    playSample(n::soundCleanSparkle);
    if (host::Level* lv = host::Level::current(runtime())) lv->incCleanChain(this);
    ops::setDirty(*this, false);
    ops::showPlates(*this, false);
    ops::changeObjectStates(*this, n::clean);
    // Only a group still waiting to sit: one that sits already must not order twice.
    if (group() && state == n::occupied) ops::checkMaySit(*this);
    callIfBound(cleanParticle.asObject(), n::stop);
}

// The number of frames decides what a state object shows. With 3 frames, clean, eating and dirty
// are frames 0, 1 and 2. With 2, clean is 0, dirty is 1 and eating changes nothing. With 1 frame
// or more than 3, the object is hidden when clean and shows its last frame when dirty.
void TableStation::changeObjectStates(const Str& to) {
    for (const Value& v : stateObjects->array()) {
        auto* s = v.as<host::Sprite>();
        if (!s) continue;
        const int frames = s->frameCount();
        if (to == n::clean) {
            if (frames == 2 || frames == 3) {
                s->setVisible(true);
                s->setFrame(0);
            } else if (frames == 1 || frames > 3) {
                s->setVisible(false);
            }
        } else if (to == n::eating) {
            if (frames == 3) {
                s->setVisible(true);
                s->setFrame(1);
            }
        } else if (to == n::dirty) {
            s->setVisible(true);
            s->setFrame(lastFrame(*s));
        }
    }
}

void TableStation::showPlates(bool flag) {
    const std::vector<Value> seats = chairs->array();
    std::size_t i = 0;
    for (const Value& v : plates->array()) {
        auto* plate = v.as<host::GameNode>();
        // Plate and chair share an index, and a plate appears only where the chair is occupied:
        // two guests at four chairs get two plates. A false flag hides them all.
        const Value chair = i < seats.size() ? seats[i] : Value();
        ++i;
        if (plate) plate->setVisible(flag && fieldOf(chair, n::occupied).truthy());
    }
}

void TableStation::setPlateState(bool dirty) {
    for (const Value& v : plates->array()) {
        // A plate image with a single frame has no dirty look and stays at frame 0.
        if (auto* plate = v.as<host::Sprite>()) plate->setFrame(dirty && plate->frameCount() > 1 ? 1 : 0);
    }
}

// --- work ---

Value TableStation::getWorkCharacter() {
    // A selected entertainer comes first while a group is present, even at a dirty table. After
    // that a clean table takes the hero, and a dirty one leaves the choice to the base class.
    if (core::Object* e = entertainer(); e && group() && e->get(n::selected).truthy()) return e;
    if (!isDirty) {
        if (host::Level* lv = host::Level::current(runtime()); lv && lv->hero()) return lv->heroValue();
    }
    return Station::getWorkCharacter();
}

Value TableStation::getWorkPos(const Value& actor) {
    if (isEntertainer(actor)) {
        if (const Value pos = get(n::entertainPos); !pos.isNil()) return pos;
    }
    return Station::getWorkPos(actor);
}

Value TableStation::getWorkTarget(const Value& worker) {
    // Serving is aimed at the main customer, while entertaining and cleaning are aimed at the
    // table itself.
    if (!isEntertainer(worker) && !isDirty) {
        if (core::Object* main = mainCustomer()) return main;
    }
    return this;
}

Value TableStation::onWorkStart(const Value& task) {
    const Value actor(taskActor(task));
    // The entertainer is handled before the dirt check and takes no claim, so entertaining and
    // cleaning do not block each other.
    if (isEntertainer(actor)) {
        callIfBound(entertainer(), n::startEntertaining, {task, this});
        return true;
    }
    if (!isDirty) return false;
    // One cleaner at a time: a second one would clean and count the same dirt twice.
    if (!actor.asObject() || (holder() && holder() != actor.asObject())) return false;
    set(n::beingWorkedOnBy, actor);
    core::Object* worker = actor.asObject();
    callIfBound(worker, n::playAnimation, {cleanAnimation, -1, cleanAnimationTime});
    if (!cleanDirection.isNil()) worker->set(n::direction, cleanDirection);
    loopSample(n::soundCleanLoop);
    // The cleaning time comes from the table (2000 by default) and is written to the task once the
    // claim is taken.
    setTaskDuration(task, cleanDuration);
    callIfBound(cleanParticle.asObject(), n::play);
    return true;
}

void TableStation::onWorkFinish(const Value& task) {
    const Value actor(taskActor(task));
    if (isEntertainer(actor)) {
        callIfBound(entertainer(), n::entertainObject, {this});
        if (core::Object* main = mainCustomer()) callIfBound(entertainer(), n::entertainCharacterAtCounter, {main});
        return;
    }
    // The claim is released before the dirt check, so it does not linger when the table has
    // already been cleaned by other means.
    releaseClaimOf(actor);
    if (!isDirty) return;
    callIfBound(actor.asObject(), n::playDefaultAnimation);
    host::levelLog(runtime(), "work", "cleans", host::logName(runtime(), actor) + " at " + name().str());
    ops::clean(*this, true);
}

void TableStation::onWorkCancel(const Value& task) {
    // A refused second worker must not silence the one still cleaning.
    const bool cleaner = !holder() || holder() == taskActor(task);
    // Whether this actor is the cleaner is settled before the base call, so the answer does not
    // depend on what that call does with the claim.
    Station::onWorkCancel(task);
    if (cleaner) stopLoopSample();
}

void TableStation::onTick(double dt) {
    tick(dt);
    core::Object* e = entertainer();
    if (!e) return;
    if (group()) {
        // The table blinks while the entertainer is selected and a group is there, following the
        // selection on each tick.
        blink(e->get(n::selected).truthy());
    } else if (isBlinking()) {
        blink(false);  // the group has gone: nothing left to entertain
    }
}

// --- binding ---

void TableStation::bind(core::ClassBuilder<TableStation>& b) {
    using T = TableStation;
    // The string is the name under which setup data and other objects reach the field, so renaming
    // one breaks whatever refers to it.
    b.field<&T::thinkAnimation>("thinkAnimation");
    b.field<&T::orderAnimation>("orderAnimation");
    b.field<&T::orderAnimationTime>("orderAnimationTime");
    b.field<&T::eatingAnimation>("eatingAnimation");
    b.field<&T::eatingAnimationTime>("eatingAnimationTime");
    b.field<&T::cleanAnimation>("cleanAnimation");
    b.field<&T::cleanAnimationTime>("cleanAnimationTime");
    b.field<&T::cleanParticle>("cleanParticle");
    b.field<&T::plateImage>("plateImage");
    b.field<&T::cleanDuration>("cleanDuration");
    b.field<&T::eatingMultiplier>("eatingMultiplier");
    b.field<&T::clearEffectPosition>("clearEffectPosition");
    b.field<&T::orderBalloonPosition>("orderBalloonPosition");
    b.field<&T::chairIds>("chairIds");
    b.field<&T::stateObjectIds>("stateObjectIds");
    b.field<&T::dirtyIconName>("dirtyIconName");
    b.field<&T::cleanDirection>("cleanDirection");
    b.field<&T::eatingOnly>("eatingOnly");
    b.field<&T::becomesDirty>("becomesDirty");
    b.field<&T::hasThinkingSound>("hasThinkingSound");
    b.field<&T::playDefaultAnimationOnArrival>("playDefaultAnimationOnArrival");
    b.field<&T::chairs>("chairs");
    b.field<&T::plates>("plates");
    b.field<&T::stateObjects>("stateObjects");
    b.field<&T::isDirty>("isDirty");
    b.field<&T::hasEaten>("hasEaten");
    b.field<&T::state>("state");
    b.field<&T::occupantsAtTable>("occupantsAtTable");
    b.field<&T::currentGroup>("currentGroup");
    b.field<&T::entertainable>("entertainable");
    b.field<&T::orderBalloon>("orderBalloon");
    b.field<&T::originalMainOverheadPos>("originalMainOverheadPos");

    b.method<&T::mayOccupy>("mayOccupy");
    b.method<&T::behaviourComeInTasks>("behaviourComeInTasks");
    b.method<&T::behaviourOccupyTasks>("behaviourOccupyTasks");
    b.method<&T::onStationLeave>("onStationLeave");
    // Steps bound with `op` are the ones data may replace on a single table; code here calls them
    // through `ops` so that a replacement takes effect.
    b.op(ops::checkMaySit);
    b.method<&T::placeOrder>("placeOrder");
    b.op(ops::addEatingTasks);
    b.method<&T::onTableReached>("onTableReached");
    b.method<&T::onOrderDelivered>("onOrderDelivered");
    b.method<&T::onFinishedEating>("onFinishedEating");
    b.op(ops::getFreeChair);
    b.op(ops::resetTable);
    b.op(ops::setDirty);
    b.op(ops::clean);
    b.op(ops::showPlates);
    b.op(ops::setPlateState);
    b.op(ops::changeObjectStates);
    b.op(ops::onDirty);
    b.op(ops::onClean);
}

}  // namespace atelier::game
