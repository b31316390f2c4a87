#include "game/stations/TableStation.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/random.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/objects/objectNames.hpp"
#include "game/stations/tableStationNames.hpp"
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

namespace n = tableStationNames;
namespace on = objectNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

using core::fieldOf;

using host::callIfAny;
using host::setTaskDuration;

namespace {




host::Point pointOr0(const Value& v) { return host::readPoint(v).value_or(host::Point{0, 0}); }

// The last frame a node has; a node without frames stays at 0.
int lastFrame(const host::Sprite& s) { return std::max(0, s.frameCount() - 1); }

// A point in a node's parent's coordinates (where its own position and overhead live), from global.
host::Point inParentOf(const host::GameNode& node, host::Point global) {
    return node.parent() ? node.parent()->toLocal(global) : global;
}

}  // namespace

// --- set-up ---

void TableStation::init(const TablePtr& setup) {
    Station::init(setup);
    const Value misspelt = setup ? setup->get(n::chairsIds) : Value();
    if (misspelt.isTable()) chairIds = misspelt;
    if (!chairIds.isTable()) chairIds = Value(Table::make());
    if (!stateObjectIds.isTable()) stateObjectIds = Value(Table::make());
    if (!host::readPoint(clearEffectPosition)) clearEffectPosition = Value(host::pointTable({0, 0}));
    if (!host::readPoint(orderBalloonPosition)) orderBalloonPosition = Value(host::pointTable({0, 0}));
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
    for (const Value& id : chairIds.asTable()->array()) {
        auto* chair = id.isString() ? dynamic_cast<host::Chair*>(lv->getObject(id.asStr())) : nullptr;
        if (!chair) continue;
        chairs->append(Value(chair));
        chair->call(n::setTable, {Value(this)});
    }
    setMaxOccupants(static_cast<int>(chairs->length()));
    std::vector<Value> sorted = chairs->array();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return fieldOf(a, on::worldFloor).asNumber(0) < fieldOf(b, on::worldFloor).asNumber(0);
    });
    chairs = Table::make();
    for (const Value& v : sorted) chairs->append(v);
    plates = Table::make();
    if (plateImage.isString()) {
        for (const Value& v : sorted) {
            auto* chair = v.as<host::Chair>();
            const host::Point at = toLocal(chair->toGlobal(pointOr0(chair->platePosition)));
            plates->append(Value(&newChild(Table::of({{Value(on::class_), Value(n::Sprite)},
                                                      {Value(n::image), plateImage},
                                                      {Value(n::anchor), Value(n::center)},
                                                      {Value(on::x), Value(at.x)},
                                                      {Value(on::y), Value(at.y)},
                                                      {Value(on::visible), Value(false)}}))));
        }
    }
    stateObjects = Table::make();
    for (const Value& id : stateObjectIds.asTable()->array()) {
        if (host::GameNode* node = id.isString() ? lv->getChild(id.asStr()) : nullptr) stateObjects->append(Value(node));
    }
    if (cleanParticle.isString()) cleanParticle = Value(lv->getChild(cleanParticle.asStr()));
}

// --- helpers ---

core::Object* TableStation::mainCustomer() const { return fieldOf(currentGroup, n::main).asObject(); }

core::Object* TableStation::entertainer() const {
    host::Level* lv = host::Level::current(runtime());
    return lv ? lv->get(on::entertainer).asObject() : nullptr;
}

bool TableStation::isEntertainer(const Value& actor) const {
    core::Object* e = entertainer();
    return e && actor.asObject() == e;
}

std::vector<core::Object*> TableStation::occupantList() const {
    std::vector<core::Object*> out;
    for (const Value& v : occupants()->array()) {
        if (core::Object* o = v.asObject()) out.push_back(o);
    }
    return out;
}

void TableStation::setGroupMoodDrop(bool on) { callIfAny(group(), n::setMoodDropEnabled, {Value(on)}); }

void TableStation::playFromRandomFrame(core::Object& customer, const Str& animation, double frameTime) {
    callIfAny(&customer, on::playAnimation, {Value(animation), Value(-1), Value(frameTime)});
    const int frames = static_cast<int>(customer.get(core::Str("frameCount")).asNumber(0));
    // No frames: nothing to draw from (a draw from 0..-1 would give a frame that does not exist).
    const double frame = frames > 0 ? core::random(runtime(), 0, frames - 1) : 0;
    customer.set(core::Str("frame"), Value(frame));
}

void TableStation::after(double ms, const Str& operation) {
    const core::ObjectRef me = ref();
    const Str op = operation;
    auto fn = core::makeFunction(op, [me, op](const Values&) -> Values {
        if (core::Object* self = me.get()) self->call(op);
        return {};
    });
    TablePtr step = Table::of({{Value(n::call), Value(fn)}});
    if (ms > 0) step->set(Value(n::delay), Value(ms));
    animate(*this, {Value(step)});
}

Value TableStation::queueAtFront(core::Object& customer, const TablePtr& desc) {
    if (host::hasOp(customer, on::addTaskAtFront)) return core::first(customer.call(on::addTaskAtFront, {Value(desc)}));
    host::TaskSystem* system = host::TaskSystem::of(runtime());
    if (!system) return {};
    desc->set(Value(on::actor), Value(&customer));
    return Value(system->addTaskAtFront(desc));
}

Value TableStation::callTask(const Str& operation, const Value& customer) {
    const core::ObjectRef me = ref();
    const Str op = operation;
    auto fn = core::makeFunction(op, [me, op, customer](const Values&) -> Values {
        if (core::Object* self = me.get()) self->call(op, customer.isNil() ? Values{} : Values{customer});
        return {};
    });
    return Value(Table::of({{Value(on::class_), Value(on::CallTask)}, {Value(on::func), Value(fn)}}));
}

void TableStation::releaseClaimOf(const Value& actor) {
    if (actor.asObject() && holder() == actor.asObject()) set(on::beingWorkedOnBy, Value());
}

// --- arrival and seating ---

bool TableStation::mayOccupy(const Value& customer) {
    const Value group = fieldOf(customer, n::group);
    const double size = group.asObject() ? fieldOf(group, n::size).asNumber(1) : 1;
    return visible() && (currentGroup.asObject() == nullptr || group == currentGroup) && size <= maxOccupants && !isDirty;
}

void TableStation::behaviourComeInTasks(const Value& customer) {
    currentGroup = fieldOf(customer, n::group);
    if (state == n::available || state == n::eaten) state = n::occupiedState;
}

void TableStation::behaviourOccupyTasks(const Value& customer) {
    core::Object* c = customer.asObject();
    if (!c) return;
    // Put at the front last step first: walk, arrive, then wait until the table lets go.
    c->set(n::tableWaitTask, queueAtFront(*c, Table::of({{Value(on::class_), Value(on::Task)}, {Value(on::duration), Value(-1)}})));
    if (!c->get(n::freeTableChair).isNil()) {
        core::callOp(*this, n::checkMaySit, &TableStation::checkMaySit);
        return;
    }
    const Value chair = core::callOp(*this, n::getFreeChair, &TableStation::getFreeChair);
    core::Object* seat = chair.asObject();
    if (!seat) return;
    seat->set(n::reserved, Value(true));
    c->set(n::freeTableChair, chair);
    queueAtFront(*c, callTask(n::onTableReached, customer).asTable());
    queueAtFront(*c, Table::of({{Value(on::class_), Value(on::WalkToTask)},
                                {Value(on::target), seat->get(on::workPos)},
                                {Value(on::playDefaultOnFinish), Value(playDefaultAnimationOnArrival)}}));
}

Value TableStation::getFreeChair() {
    for (const Value& v : chairs->array()) {
        if (core::Object* chair = v.asObject(); chair && !chair->get(n::reserved).truthy()) return v;
    }
    return {};
}

void TableStation::onTableReached(const Value& /*customer*/) {
    occupantsAtTable += 1;
    core::callOp(*this, n::checkMaySit, &TableStation::checkMaySit);
}

void TableStation::checkMaySit() {
    core::Object* g = group();
    if (!g || occupantsAtTable != fieldOf(currentGroup, n::size).asNumber(1)) return;
    if (isDirty) {
        setGroupMoodDrop(true);
        return;
    }
    if (hasEaten) return;
    const std::vector<core::Object*> members = occupantList();
    for (core::Object* c : members) {
        const Value chair = c->get(n::freeTableChair);
        core::Object* seat = chair.asObject();
        if (!seat || !seat->get(n::reserved).truthy()) continue;
        seat->call(n::place, {Value(c)});
        c->set(n::chair, chair);
    }
    host::levelLog(runtime(), "customer", "sits", host::logName(runtime(), currentGroup) + " at " + name().str());
    for (core::Object* c : members) playFromRandomFrame(*c, thinkAnimation, -1);
    if (hasThinkingSound) playSample(Value(n::soundThink));
    state = n::thinking;
    if (eatingOnly) {
        after(0, n::addEatingTasks);
        return;
    }
    core::Object* main = mainCustomer();
    if (!main) return;
    originalMainOverheadPos = main->get(n::overheadPosition);
    if (auto* node = dynamic_cast<host::GameNode*>(main)) {
        main->set(n::overheadPosition, host::pointToValue(inParentOf(*node, toGlobal(pointOr0(orderBalloonPosition)))));
    }
    callIfAny(main, n::setOrderStateThinking);
    const double think = core::first(callIfAny(main, n::getThinkTime)).asNumber(0);
    after(think, n::placeOrder);
    setGroupMoodDrop(false);
}

// --- order, eating and leaving ---

void TableStation::placeOrder() {
    if (!orderAnimation.empty()) {
        for (core::Object* c : occupantList()) playFromRandomFrame(*c, orderAnimation, orderAnimationTime);
    }
    core::callOp(*this, n::addEatingTasks, &TableStation::addEatingTasks);
    state = n::ordered;
    if (core::Object* main = mainCustomer()) queueAtFront(*main, Table::of({{Value(on::class_), Value(n::OrderTask)}}));
    setGroupMoodDrop(true);
}

void TableStation::addEatingTasks() {
    core::Object* main = mainCustomer();
    if (!main) return;
    if (host::TaskSystem* system = host::TaskSystem::of(runtime())) system->cancelTask(main->get(n::tableWaitTask).as<host::Task>());
    const Value custom = get(n::customEatingTime);
    const double eating =
        (custom.isNumber() ? custom.asNumber() : core::first(callIfAny(main, n::getEatingTime)).asNumber(0)) * eatingMultiplier;
    // Put at the front last step first: delivered, eat, finished.
    queueAtFront(*main, callTask(n::onFinishedEating, Value()).asTable());
    queueAtFront(*main, Table::of({{Value(on::class_), Value(on::Task)}, {Value(on::duration), Value(eating)}}));
    queueAtFront(*main, callTask(n::onOrderDelivered, Value()).asTable());
}

void TableStation::onOrderDelivered() {
    if (!eatingAnimation.empty()) {
        for (core::Object* c : occupantList()) playFromRandomFrame(*c, eatingAnimation, eatingAnimationTime);
    }
    state = n::eating;
    setGroupMoodDrop(false);
    core::callOp(*this, n::showPlates, &TableStation::showPlates, true);
    core::callOp(*this, n::setPlateState, &TableStation::setPlateState, false);
    core::callOp(*this, n::changeObjectStates, &TableStation::changeObjectStates, Str(n::eating));
}

void TableStation::onFinishedEating() {
    core::Object* main = mainCustomer();
    const bool sameNext = main && main->get(n::isNextStationSame).truthy();
    host::TaskSystem* system = host::TaskSystem::of(runtime());
    for (core::Object* c : occupantList()) {
        const Value sit = fieldOf(c->get(n::chair), n::sitAnimation);
        if (sit.isString() && !sit.asString().empty()) {
            callIfAny(c, on::playAnimation, {sit, Value(-1)});
        } else {
            callIfAny(c, on::playDefaultAnimation);
        }
        callIfAny(c, n::applyInventoryProductAppearances);
        if (c == main) continue;
        if (!sameNext && system) system->cancelTask(c->get(n::tableWaitTask).as<host::Task>());
        const core::ObjectRef me = ref();
        const core::ObjectRef paying = main ? main->ref() : core::ObjectRef();
        auto until = core::makeFunction(Str("waitForPayment"), [me, paying](const Values&) -> Values {
            auto* table = me.as<TableStation>();
            core::Object* m = paying.get();
            return {Value(!table || table->currentGroup.asObject() == nullptr || !m || m->get(n::hasPaid).truthy())};
        });
        queueAtFront(*c, Table::of({{Value(on::class_), Value(n::UpdateFuncTask)}, {Value(on::func), Value(until)}}));
    }
    if (main) main->set(n::overheadPosition, originalMainOverheadPos);
    state = n::eaten;
    if (sameNext) {
        core::callOp(*this, n::changeObjectStates, &TableStation::changeObjectStates, Str(n::clean));
    } else if (becomesDirty) {
        core::callOp(*this, n::setDirty, &TableStation::setDirty, true);
        core::callOp(*this, n::setPlateState, &TableStation::setPlateState, true);
        core::callOp(*this, n::changeObjectStates, &TableStation::changeObjectStates, Str(n::dirty));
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
    // The engine takes the customer off the station after this hook.
    std::size_t others = 0;
    for (core::Object* o : occupantList()) others += o != c ? 1u : 0u;
    if (others == 0) core::callOp(*this, n::resetTable, &TableStation::resetTable);
}

void TableStation::resetTable() {
    state = n::available;
    occupantsAtTable = 0;
    currentGroup = Value();
    hasEaten = false;
    for (const Value& v : chairs->array()) {
        if (core::Object* chair = v.asObject()) chair->set(n::reserved, Value(false));
    }
}

// --- dirty and clean ---

void TableStation::putUpDirtySign() {
    host::GameNode* parent = this;
    if (auto* first = stateObjects->get(Value(1)).as<host::GameNode>()) parent = first;
    const host::Point global = this->parent() ? this->parent()->toGlobal(overheadPosition()) : overheadPosition();
    const host::Point local = parent->toLocal(global);
    host::GameNode& sign = parent->newChild(Table::of({{Value(on::class_), Value(n::OrderBalloon)},
                                                      {Value(on::name), Value(n::dirtySign)},
                                                      {Value(on::x), Value(local.x)},
                                                      {Value(on::y), Value(local.y)}}));
    const Str icon = host::ProductManager::of(runtime()).getProductIconId(Str("#" + dirtyIconName.str()));
    sign.call(Str("addSlot"), {Value(icon)});
    sign.call(Str("update"), {Value(1), Value(false)});
    orderBalloon = Value(&sign);
}

void TableStation::takeDownDirtySign() {
    if (auto* sign = orderBalloon.as<host::GameNode>()) sign->removeFromParent();
    orderBalloon = Value();
}

void TableStation::setDirty(bool flag) {
    isDirty = flag;
    host::levelLog(runtime(), "station", flag ? "dirty" : "clean", name().str());
    if (flag) {
        takeDownDirtySign();
        putUpDirtySign();
        host::LevelHints::of(runtime()).requestHint(Value(n::DirtyStation), Value(this));
        host::EventManager::of(runtime()).eventTrigger(n::DirtyStation, Value(this));
        core::callOp(*this, n::onDirty, &TableStation::onDirty);
    } else {
        takeDownDirtySign();
        host::LevelHints::of(runtime()).revokeHint(Value(n::DirtyStation), Value(this));
        host::EventManager::of(runtime()).eventTrigger(n::CleanStation, Value(this));
        core::callOp(*this, n::onClean, &TableStation::onClean);
    }
}

void TableStation::clean(bool withSparkle) {
    if (withSparkle) {
        const host::Point at = pointOr0(clearEffectPosition);
        animate(*this, {Value(Table::of({{Value(n::delay), Value(200)},
                                         {Value(n::particle), Value(n::sparkleLibrary)},
                                         {Value(n::emitter), Value(n::sparkleEmitter)},
                                         {Value(n::ex), Value(at.x)},
                                         {Value(n::ey), Value(at.y)},
                                         {Value(n::loop), Value(false)}}))});
    }
    stopLoopSample();
    playSample(Value(n::soundCleanSparkle));
    if (host::Level* lv = host::Level::current(runtime())) lv->incCleanChain(Value(this));
    core::callOp(*this, n::setDirty, &TableStation::setDirty, false);
    core::callOp(*this, n::showPlates, &TableStation::showPlates, false);
    core::callOp(*this, n::changeObjectStates, &TableStation::changeObjectStates, Str(n::clean));
    // Only a group still waiting to sit: one that sits already must not order twice.
    if (group() && state == n::occupiedState) core::callOp(*this, n::checkMaySit, &TableStation::checkMaySit);
    callIfAny(cleanParticle.asObject(), on::stop);
}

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
        const Value chair = i < seats.size() ? seats[i] : Value();
        ++i;
        if (plate) plate->setVisible(flag && fieldOf(chair, n::occupied).truthy());
    }
}

void TableStation::setPlateState(bool dirty) {
    for (const Value& v : plates->array()) {
        if (auto* plate = v.as<host::Sprite>()) plate->setFrame(dirty && plate->frameCount() > 1 ? 1 : 0);
    }
}

// --- work ---

Value TableStation::getWorkCharacter() {
    if (core::Object* e = entertainer(); e && group() && e->get(on::selected).truthy()) return Value(e);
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
    if (!isEntertainer(worker) && !isDirty) {
        if (core::Object* main = mainCustomer()) return Value(main);
    }
    return Value(this);
}

Value TableStation::onWorkStart(const Value& task) {
    const Value actor(taskActor(task));
    if (isEntertainer(actor)) {
        callIfAny(entertainer(), n::startEntertaining, {task, Value(this)});
        return Value(true);
    }
    if (!isDirty) return Value(false);
    // One cleaner at a time: a second one would clean and count the same dirt twice.
    if (!actor.asObject() || (holder() && holder() != actor.asObject())) return Value(false);
    set(on::beingWorkedOnBy, actor);
    core::Object* worker = actor.asObject();
    callIfAny(worker, on::playAnimation, {Value(cleanAnimation), Value(-1), Value(cleanAnimationTime)});
    if (!cleanDirection.isNil()) worker->set(on::direction, cleanDirection);
    loopSample(Value(n::soundCleanLoop));
    setTaskDuration(task, cleanDuration);
    callIfAny(cleanParticle.asObject(), on::play);
    return Value(true);
}

void TableStation::onWorkFinish(const Value& task) {
    const Value actor(taskActor(task));
    if (isEntertainer(actor)) {
        callIfAny(entertainer(), n::entertainObject, {Value(this)});
        if (core::Object* main = mainCustomer()) callIfAny(entertainer(), n::entertainCharacterAtCounter, {Value(main)});
        return;
    }
    releaseClaimOf(actor);
    if (!isDirty) return;
    callIfAny(actor.asObject(), on::playDefaultAnimation);
    host::levelLog(runtime(), "work", "cleans", host::logName(runtime(), actor) + " at " + name().str());
    core::callOp(*this, n::clean, &TableStation::clean, true);
}

void TableStation::onWorkCancel(const Value& task) {
    // A refused second worker must not silence the one still cleaning.
    const bool cleaner = !holder() || holder() == taskActor(task);
    Station::onWorkCancel(task);
    if (cleaner) stopLoopSample();
}

void TableStation::onTick(double dt) {
    tick(dt);
    core::Object* e = entertainer();
    if (!e) return;
    if (group()) {
        blink(e->get(on::selected).truthy());
    } else if (isBlinking()) {
        blink(false);  // the group has gone: nothing left to entertain
    }
}

// --- binding ---

void TableStation::bind(core::ClassBuilder<TableStation>& b) {
    using T = TableStation;
    b.field(n::thinkAnimation, &T::thinkAnimation);
    b.field(n::orderAnimation, &T::orderAnimation);
    b.field(n::orderAnimationTime, &T::orderAnimationTime);
    b.field(n::eatingAnimation, &T::eatingAnimation);
    b.field(n::eatingAnimationTime, &T::eatingAnimationTime);
    b.field(n::cleanAnimation, &T::cleanAnimation);
    b.field(n::cleanAnimationTime, &T::cleanAnimationTime);
    b.field(n::cleanParticle, &T::cleanParticle);
    b.field(n::plateImage, &T::plateImage);
    b.field(n::cleanDuration, &T::cleanDuration);
    b.field(n::eatingMultiplier, &T::eatingMultiplier);
    b.field(n::clearEffectPosition, &T::clearEffectPosition);
    b.field(n::orderBalloonPosition, &T::orderBalloonPosition);
    b.field(n::chairIds, &T::chairIds);
    b.field(n::stateObjectIds, &T::stateObjectIds);
    b.field(n::dirtyIconName, &T::dirtyIconName);
    b.field(n::cleanDirection, &T::cleanDirection);
    b.field(n::eatingOnly, &T::eatingOnly);
    b.field(n::becomesDirty, &T::becomesDirty);
    b.field(n::hasThinkingSound, &T::hasThinkingSound);
    b.field(n::playDefaultAnimationOnArrival, &T::playDefaultAnimationOnArrival);
    b.field(n::chairs, &T::chairs);
    b.field(n::plates, &T::plates);
    b.field(n::stateObjects, &T::stateObjects);
    b.field(n::isDirty, &T::isDirty);
    b.field(n::hasEaten, &T::hasEaten);
    b.field(n::state, &T::state);
    b.field(n::occupantsAtTable, &T::occupantsAtTable);
    b.field(n::currentGroup, &T::currentGroup);
    b.field(n::entertainable, &T::entertainable);
    b.field(n::orderBalloon, &T::orderBalloon);
    b.field(n::originalMainOverheadPos, &T::originalMainOverheadPos);

    b.method(n::mayOccupy, &T::mayOccupy);
    b.method(n::behaviourComeInTasks, &T::behaviourComeInTasks);
    b.method(n::behaviourOccupyTasks, &T::behaviourOccupyTasks);
    b.method(n::onStationLeave, &T::onStationLeave);
    b.method(n::checkMaySit, &T::checkMaySit);
    b.method(n::placeOrder, &T::placeOrder);
    b.method(n::addEatingTasks, &T::addEatingTasks);
    b.method(n::onTableReached, &T::onTableReached);
    b.method(n::onOrderDelivered, &T::onOrderDelivered);
    b.method(n::onFinishedEating, &T::onFinishedEating);
    b.method(n::getFreeChair, &T::getFreeChair);
    b.method(n::resetTable, &T::resetTable);
    b.method(n::setDirty, &T::setDirty);
    b.method(n::clean, &T::clean);
    b.method(n::showPlates, &T::showPlates);
    b.method(n::setPlateState, &T::setPlateState);
    b.method(n::changeObjectStates, &T::changeObjectStates);
    b.method(n::onDirty, &T::onDirty);
    b.method(n::onClean, &T::onClean);
}

}  // namespace atelier::game
