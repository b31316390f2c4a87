/*
 * Routes clicks on a customer to the right worker and runs the minigames tied to its work and
 * deliveries. A click is passed to the group's main customer, which swaps in the station's helper
 * before the normal work handling. A delivery with minigames puts a waiting task at the front of
 * the heroine's queue and sets a completion callback on the level. The callback sets itself again
 * until none of that delivery's minigames is active or queued, then cancels the task and reports
 * the result. `traitsCustomer` is passed to each minigame, so it has to be set beforehand.
 */
#include "game/customers/Customer.hpp"

#include <memory>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/customers/customerNames.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::game {

namespace n = customerNames;
using core::fieldOf;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

// Writes to an object or to a plain table; a value that is neither is ignored.
void setFieldOf(const Value& target, const core::Str& name, Value v) {
    if (core::Object* o = target.asObject()) {
        o->set(name, std::move(v));
    } else if (const TablePtr& t = target.asTable()) {
        t->set(name, std::move(v));
    }
}

Value createMiniGameOn(host::Level* level, const Values& args) { return core::askIfBound(level, n::createMiniGame, args); }

bool holdsAny(const Value& slot, const std::vector<core::ObjectRef>& ours) {
    for (const core::ObjectRef& r : ours) {
        // Empty references are skipped first: an empty slot also yields a null object, and the two
        // would compare equal and keep the delivery pending.
        if (r && slot.asObject() == r.get()) return true;
    }
    return false;
}

// What a delivery's minigames hold until the last of them ends.
struct DeliveryHold {
    // Customer and heroine are held as references, not as raw pointers, because the callback may
    // run long after the delivery began.
    core::ObjectRef customer;
    core::ObjectRef hero;
    Value record;
    std::vector<core::ObjectRef> minigames;
    // Stays true once set. Each rearmed callback shares this same hold, so a loss in the first
    // minigame still counts after the last.
    bool failed = false;
};

// The level's one-shot completion callback for a delivery. A fresh callback is set while one of
// the delivery's minigames is still to come (the level keeps only a new one), so the heroine is
// held until the last ends; a loss in any of them counts.
void armDeliveryCompletion(host::Level& level, const std::shared_ptr<DeliveryHold>& hold) {
    level.set(n::onMiniGameComplete, Value(core::makeFunction(n::onMiniGameComplete, [hold](const Values& a) -> Values {
        auto* lv = core::arg(a, 0).as<host::Level>();
        auto* me = hold->customer.as<Customer>();
        if (!lv || !me) return {true};
        if (lv->get(n::miniGameFailed).truthy()) {
            hold->failed = true;
            // Cleared after it is copied, so the next minigame does not inherit this loss.
            lv->set(n::miniGameFailed, false);
        }
        // With two minigames, the end of the first finds the second active or queued and only
        // rearms the callback; the end of the second finds neither and releases the heroine.
        bool pending = holdsAny(lv->get(n::activeMiniGame), hold->minigames);
        if (const TablePtr queue = lv->get(n::miniGameQueue).asTable()) {
            for (const Value& queued : queue->array()) pending = pending || holdsAny(queued, hold->minigames);
        }
        if (pending) {
            armDeliveryCompletion(*lv, hold);
            return {true};
        }
        host::TaskSystem* system = host::TaskSystem::of(lv->runtime());
        if (auto* t = me->minigameBlockingTask.as<host::Task>(); t && system) system->cancelTask(t);
        me->minigameBlockingTask = {};
        // A loss plays the wrong animation and leaves the record's running flag as it is; only
        // without a loss is the flag cleared.
        if (hold->failed) {
            const Value shaker = Table::of({{n::actor, hold->hero.get()}});
            me->call(n::doWrongAnimation, {shaker, n::shakeno});
        } else {
            setFieldOf(hold->record, n::isMiniGameOnDeliveryRunning, false);
        }
        return {true};
    })));
}

}  // namespace

// The qualified call bypasses virtual dispatch and reaches the engine's own version, not an
// override.
bool Customer::engineOnWorkStart(const Value& task) { return host::Customer::onWorkStart(task).truthy(); }

void Customer::engineOnWorkFinish(const Value& task) { host::Customer::onWorkFinish(task); }

// Another member of the group passes the click on and does nothing else. The main customer finds
// itself as `main` and goes on, with its work character settled before `WorkObject::onClick` runs.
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

// Swaps `workCharacter` for the station's helper and puts the former one back on the first click
// after the station has no such helper. The station may name its helper by string, which is then
// looked up in the current level.
void Customer::followStationHelper() {
    const Value station = get(n::station);
    Value helper = fieldOf(station, n::workCharacter);
    if (helper.isString()) {
        host::Level* lv = host::Level::current(runtime());
        helper = lv ? Value(lv->getObject(helper.asStr())) : Value();
    }
    if (helper.asObject() && fieldOf(helper, n::helpCustomers).truthy()) {
        // Remembered only at the first swap: on a second click `workCharacter` is already the
        // helper, and saving it would lose the original.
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

// Returns false only without a list; an empty list gives true. `activeMiniGame` ends up holding
// the result for the last id.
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
        // For a model with appearance `a` and dress `b` the trait is `a_b`. If either is not a
        // string, the given traits are used.
        traitsCustomer = appearance.asString() + "_" + dress.asString();
    } else {
        traitsCustomer = traits;
    }
}

// Returns false when the delivery has no minigame list, and an empty value otherwise, whether or
// not a minigame was created.
Value Customer::createMiniGameOnDelivery(const Value& record, const Value& position, const Value& anchor, const Value& product) {
    const TablePtr list = minigamesOnThisDelivery.asTable();
    if (!list) return Value(false);
    host::Level* lv = host::Level::current(runtime());
    core::Object* hero = lv ? lv->heroValue().asObject() : nullptr;
    std::vector<core::ObjectRef> ours;
    for (const Value& id : list->array()) {
        activeMiniGame = createMiniGameOn(lv, {id, position, anchor, traitsCustomer, product});
        // Only results that are objects are tracked, as the callback recognises minigames by
        // object identity.
        if (core::Object* dialog = activeMiniGame.asObject()) ours.push_back(dialog->ref());
    }
    // Without a minigame nothing would ever let the heroine go: she is not held.
    if (ours.empty() || !lv) return {};
    const TablePtr wait = Table::of({{n::class_, n::Task}, {n::duration, -1}});
    // Kept so that the callback can cancel this very task when the last minigame ends.
    minigameBlockingTask = core::askIfBound(hero, n::addTaskAtFront, {wait});

    auto hold = std::make_shared<DeliveryHold>();
    hold->customer = ref();
    hold->hero = hero ? hero->ref() : core::ObjectRef();
    hold->record = record;
    hold->minigames = std::move(ours);
    armDeliveryCompletion(*lv, hold);
    return {};
}

// These strings are the names used for access by name; a renamed member can keep its string.
// `remembersWorkCharacter_` is not bound and remains internal.
void Customer::bind(core::ClassBuilder<Customer>& b) {
    using T = Customer;
    b.field<&T::originalWorkCharacter>("originalWorkCharacter");
    b.field<&T::traitsCustomer>("traitsCustomer");
    b.field<&T::minigameBlockingTask>("minigameBlockingTask");
    b.field<&T::minigamesThisDelivery>("minigamesThisDelivery");
    b.field<&T::minigamesOnThisDelivery>("minigamesOnThisDelivery");
    b.field<&T::deliverMiniGamesPosition>("deliverMiniGamesPosition");
    b.field<&T::minigameProduct>("minigameProduct");
    b.method<&T::setCustomerTraitForMinigame>("setCustomerTraitForMinigame");
    b.method<&T::createMiniGameOnDelivery>("createMiniGameOnDelivery");
}

}  // namespace atelier::game
