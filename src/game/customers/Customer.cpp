#include "game/customers/Customer.hpp"

#include <memory>

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/customers/customerSpawnNames.hpp"
#include "game/level/levelHelpers.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/customers/customerNames.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = customerSpawnNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

void setFieldOf(const Value& target, const core::Str& name, Value v) {
    if (core::Object* o = target.asObject()) {
        o->set(name, std::move(v));
    } else if (const TablePtr& t = target.asTable()) {
        t->set(Value(name), std::move(v));
    }
}

Value createMiniGameOn(host::Level* level, const Values& args) {
    if (!level || !host::hasOp(*level, n::createMiniGame)) return {};
    return core::first(level->call(n::createMiniGame, args));
}

bool holdsAny(const Value& slot, const std::vector<core::ObjectRef>& ours) {
    for (const core::ObjectRef& r : ours) {
        if (r && slot.asObject() == r.get()) return true;
    }
    return false;
}

}  // namespace

bool Customer::engineOnWorkStart(const Value& task) { return host::Customer::onWorkStart(task).truthy(); }

void Customer::engineOnWorkFinish(const Value& task) { host::Customer::onWorkFinish(task); }

Value Customer::onClick() {
    if (const host::CustomerGroup* g = group()) {
        if (host::Customer* main = g->main(); main && main != this) {
            main->call(n::onClick);
            return {};
        }
    }
    followStationHelper();
    return WorkObject::onClick();
}

void Customer::followStationHelper() {
    const Value station = get(n::station);
    Value helper = fieldOf(station, n::workCharacter);
    if (helper.isString()) {
        host::Level* lv = host::Level::current(runtime());
        helper = lv ? Value(lv->getObject(helper.asStr())) : Value();
    }
    if (helper.asObject() && fieldOf(helper, n::helpCustomers).truthy()) {
        if (!remembersWorkCharacter_) {
            originalWorkCharacter = get(n::workCharacter);
            remembersWorkCharacter_ = true;
        }
        set(n::workCharacter, helper);
    } else if (remembersWorkCharacter_) {
        // A customer that had no work character of its own gets none back, not the helper.
        set(n::workCharacter, originalWorkCharacter);
        originalWorkCharacter = {};
        remembersWorkCharacter_ = false;
    }
}

bool Customer::createWorkMiniGame() {
    const TablePtr list = minigamesThisDelivery.asTable();
    if (!list) return false;
    for (const Value& id : list->array()) {
        activeMiniGame = createMiniGameOn(host::Level::current(runtime()), {id, deliverMiniGamesPosition, Value(), traitsCustomer, minigameProduct});
    }
    return true;
}

void Customer::setCustomerTraitForMinigame(const Value& description, const Value& traits) {
    const Value looks = fieldOf(description, n::appearances);
    const Value appearance = fieldOf(looks, n::appearance);
    const Value dress = fieldOf(looks, n::dress);
    if (fieldOf(description, n::isModel).truthy() && appearance.isString() && dress.isString()) {
        traitsCustomer = Value(appearance.asString() + "_" + dress.asString());
    } else {
        traitsCustomer = traits;
    }
}

Value Customer::createMiniGameOnDelivery(const Value& record, const Value& position, const Value& anchor, const Value& product) {
    const TablePtr list = minigamesOnThisDelivery.asTable();
    if (!list) return Value(false);
    host::Level* lv = host::Level::current(runtime());
    core::Object* hero = lv ? lv->heroValue().asObject() : nullptr;
    host::TaskSystem* system = host::TaskSystem::of(runtime());
    auto ours = std::make_shared<std::vector<core::ObjectRef>>();
    for (const Value& id : list->array()) {
        activeMiniGame = createMiniGameOn(lv, {id, position, anchor, traitsCustomer, product});
        if (core::Object* dialog = activeMiniGame.asObject()) ours->push_back(dialog->ref());
    }
    // Without a minigame nothing would ever let the heroine go: she is not held.
    if (ours->empty() || !lv) return {};
    const TablePtr wait = Table::of({{Value(n::class_), Value(host::customerNames::Task)}, {Value(n::duration), Value(-1)}});
    minigameBlockingTask = hero && host::hasOp(*hero, n::addTaskAtFront) ? core::first(hero->call(n::addTaskAtFront, {Value(wait)})) : Value();

    // Armed again while one of this delivery's minigames is still to come, so that the
    // heroine is held until the last of them ends; a loss in any of them counts.
    auto failed = std::make_shared<bool>(false);
    const core::ObjectRef self = ref();
    const core::ObjectRef heroRef = hero ? hero->ref() : core::ObjectRef();
    auto itself = std::make_shared<std::weak_ptr<core::Function>>();
    const core::FunctionPtr complete = core::makeFunction(n::onMiniGameComplete, [self, heroRef, record, ours, failed, itself, system](const Values& a) -> Values {
        auto* level = core::arg(a, 0).as<host::Level>();
        auto* me = self.as<Customer>();
        if (!level || !me) return {Value(true)};
        if (level->get(n::miniGameFailed).truthy()) {
            *failed = true;
            level->set(n::miniGameFailed, Value(false));
        }
        bool pending = holdsAny(level->get(n::activeMiniGame), *ours);
        if (const TablePtr queue = level->get(n::miniGameQueue).asTable()) {
            for (const Value& queued : queue->array()) pending = pending || holdsAny(queued, *ours);
        }
        if (core::FunctionPtr again = itself->lock(); pending && again) {
            level->set(n::onMiniGameComplete, Value(again));
            return {Value(true)};
        }
        if (auto* t = me->minigameBlockingTask.as<host::Task>(); t && system) system->cancelTask(t);
        me->minigameBlockingTask = {};
        if (*failed) {
            const Value shaker(Table::of({{Value(n::actor), Value(heroRef.get())}}));
            me->call(n::doWrongAnimation, {shaker, Value(n::shakeno)});
        } else {
            setFieldOf(record, n::isMiniGameOnDeliveryRunning, Value(false));
        }
        return {Value(true)};
    });
    *itself = complete;
    lv->set(n::onMiniGameComplete, Value(complete));
    return {};
}

void Customer::bind(core::ClassBuilder<Customer>& b) {
    using T = Customer;
    b.field(n::originalWorkCharacter, &T::originalWorkCharacter);
    b.field(n::traitsCustomer, &T::traitsCustomer);
    b.field(n::minigameBlockingTask, &T::minigameBlockingTask);
    b.field(n::minigamesThisDelivery, &T::minigamesThisDelivery);
    b.field(n::minigamesOnThisDelivery, &T::minigamesOnThisDelivery);
    b.field(n::deliverMiniGamesPosition, &T::deliverMiniGamesPosition);
    b.field(n::minigameProduct, &T::minigameProduct);
    b.method(n::setCustomerTraitForMinigame, &T::setCustomerTraitForMinigame);
    b.rawMethod(n::createMiniGameOnDelivery, [](T& c, const Values& a) -> Values {
        return {c.createMiniGameOnDelivery(core::arg(a, 0), core::arg(a, 1), core::arg(a, 2), core::arg(a, 3))};
    });
}

}  // namespace atelier::game
