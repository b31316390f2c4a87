/*
 * Sends one customer group into the level and steers it through a callback set on the steps of its
 * behaviour. onEventInitialize finds the behaviour, hooks its steps and spawns the group, or
 * leaves that to onEventTick when there is a delay. The callback then lengthens the customer's
 * behaviour list with revisits or with the exit step, and onEventTrigger turns an angry leave of
 * the VIP into a failed step.
 */
#include "game/events/VipCustomerEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/events/eventNames.hpp"
#include "host/customers/Customer.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::Value;
using core::Values;

void VipCustomerEvent::init(const core::TablePtr& desc) {
    host::Event::init(desc);
    if (!behaviourId.isString()) throw core::Error("VipCustomerEvent: behaviourId must name a customer behaviour, got " + behaviourId.describe());
    if (!trait.isString()) throw core::Error("VipCustomerEvent: trait must name a customer type, got " + trait.describe());
    // A delay of 0 is allowed and means spawning during initialization; the negated form also
    // refuses NaN.
    if (!(delay >= 0)) throw core::Error("VipCustomerEvent: delay must be a time in ms, got " + core::numberToString(delay));
}

// Builds a new table at each call, so no two behaviour lists are given the same exit step.
core::TablePtr VipCustomerEvent::exitStep() { return Table::of({{n::station, n::exit}, {n::mandatory, true}}); }

void VipCustomerEvent::onEventInitialize() {
    host::Level* level = host::Level::current(runtime());
    const core::TablePtr behaviours = level ? level->get(n::customerBehaviours).asTable() : nullptr;
    const core::TablePtr steps = behaviours ? behaviours->get(behaviourId).asTable() : nullptr;
    if (!steps) {
        runtime().assertion(false, "VipCustomerEvent: no behaviour '" + runtime().toText(behaviourId) + "' in the level's customerBehaviours");
        return;
    }
    // The callback holds a reference to the event and resolves it when called, so a step that
    // starts after the event is gone does nothing.
    const core::ObjectRef self = ref();
    const Value onStart(core::makeFunction(n::onStart, [self](const Values& args) -> Values {
        if (auto* me = self.as<VipCustomerEvent>()) me->onVipBehaviourStart(core::arg(args, 0), core::arg(args, 1));
        return {};
    }));
    // The hook goes on the step tables in the level's customerBehaviours, not on one customer,
    // which is why others with this behaviour reach the callback too. An onStart already on a step
    // is replaced.
    for (const Value& step : steps->array()) {
        if (const core::TablePtr s = step.asTable()) s->set(n::onStart, onStart);
    }
    // Comes after the hooking, so the steps carry the callback before the customer exists.
    if (delay <= 0) spawnVip();
}

void VipCustomerEvent::onEventTick(double dt) {
    if (spawned_) return;
    // With a delay of 1000 and ticks of 400 ms the group comes at the third tick, at 1200.
    waited_ += dt;
    if (waited_ >= delay) spawnVip();
}

void VipCustomerEvent::spawnVip() {
    // Set before anything can go wrong, so a spawn that yields no customer is not tried again at
    // each tick.
    spawned_ = true;
    host::Level* level = host::Level::current(runtime());
    if (!level) return;
    const core::TablePtr spec =
        Table::of({{n::delay, delay}, {n::behaviourID, behaviourId}, {n::orderSize, orderSize}, {n::traits, trait}});
    const Value group = core::askIfBound(level, n::spawnCustomerGroup, {spec});
    auto* g = group.as<host::CustomerGroup>();
    if (g) {
        // Set before onInitialized, so whatever that call starts already reads the mark as false.
        g->set(n::vipExit, false);
        g->onInitialized();
    }
    host::Customer* vip = g ? g->main() : nullptr;
    runtime().assertion(vip != nullptr, "VipCustomerEvent: the VIP group has no customer");
    if (!vip) return;
    vipCustomer = Value(vip);
    host::levelLog(runtime(), "event", "vipArrives", vip->name().str());
}

void VipCustomerEvent::onVipBehaviourStart(const Value& step, const Value& customerValue) {
    auto* customer = customerValue.as<host::Customer>();
    host::Level* level = host::Level::current(runtime());
    if (!customer || !level || !customer->behaviourList) return;
    host::CustomerGroup* group = customer->group();
    // Once the group is marked as leaving, further step starts add neither a revisit nor a second
    // exit.
    if (group && group->get(n::vipExit).truthy()) return;
    if (!level->hasNextCustomer() && level->countNonLeavingCustomers() == 1) {
        if (group) group->set(n::vipExit, true);
        // The index is taken from stepCount() before the append, when the exit step is not yet
        // counted, so the steps still waiting are jumped over.
        customer->currentBehaviourIndex = customer->stepCount();
        customer->behaviourList->append(Value(exitStep()));
        host::levelLog(runtime(), "event", "vipLeaves", customer->name().str());
        return;
    }
    // The step keeps its revisit mark and its onStart, so its next start appends it once more and
    // the round goes on. With steps A and B and only B marked, the list is A, B, B after B's first
    // start.
    if (core::fieldOf(step, n::revisit).truthy()) customer->behaviourList->append(step);
}

void VipCustomerEvent::onEventTrigger(const Value& type, const Value& value) {
    if (type != Value(n::LeaveAngry)) return;
    auto* customer = value.as<host::Customer>();
    auto* vip = vipCustomer.as<host::Customer>();
    // The VIP is recognised by name, not by object identity.
    if (!customer || !vip || customer->name() != vip->name()) return;
    // Here the exit is only added at the end; the index stays as it is. The step fails even if the
    // VIP has no behaviour list.
    if (vip->behaviourList) vip->behaviourList->append(Value(exitStep()));
    failStep(1);
}

void VipCustomerEvent::bind(core::ClassBuilder<VipCustomerEvent>& b) {
    using T = VipCustomerEvent;
    b.field<&T::behaviourId>("behaviourId");
    b.field<&T::orderSize>("orderSize");
    b.field<&T::trait>("trait");
    b.field<&T::delay>("delay");
    b.field<&T::vipCustomer>("vipCustomer");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventTrigger>("onEventTrigger");
    b.method<&T::onVipBehaviourStart>("onVipBehaviourStart");
}

}  // namespace atelier::game
