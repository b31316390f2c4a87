/*
 * Builds a group's customers from the setup's list, then starts, angers and retires them as one
 * party. Members are built once, from `init` or else from `onInitialized`, which looks the
 * behaviour up on the current level and sets each member going. The group holds references, and
 * `members()` passes over those that no longer resolve, so loops over it need no check of their
 * own.
 */
#include "host/customers/CustomerGroup.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "host/customers/Customer.hpp"
#include "host/customers/customerNames.hpp"
#include "host/customers/customerSim.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::host {
namespace n = customerNames;
using core::Value;

CustomerGroup::CustomerGroup(core::Runtime& rt, core::ClassInfo* cls) : GameNode(rt, cls) {}

void CustomerGroup::init(const core::TablePtr& setup) {
    GameNode::init(setup);
    buildMembers(setup ? setup->get(n::customers).asTable() : nullptr);
}

// The flag is set before the list is looked at, so the first call settles the members even when
// its list is null. An entry that is no table is passed over without taking an index: {A, 5, B}
// gives A index 0 and B index 1.
void CustomerGroup::buildMembers(const core::TablePtr& list) {
    if (built_) return;
    built_ = true;
    int index = 0;
    for (const Value& v : list ? list->array() : std::vector<Value>{}) {
        core::TablePtr member = v.asTable();
        if (!member) continue;
        if (member->get(n::class_).isNil()) {
            // The default class goes into a copy, so the setup's own table stays unchanged.
            member = core::copy(member);
            member->set(n::class_, n::Customer);
        }
        auto* c = core::objectCast<Customer>(&newChild(member));
        if (!c) throw core::Error("a member of customer group '" + name().str() + "' is not a customer");
        c->customerIndex = index++;
        c->appearsAtFirstStation = member->get(n::x).isNil() && member->get(n::y).isNil() && member->get(n::location).isNil();
        c->setGroup(this);
        c->setMood(startMood);
        // The traits id the customer's minigames are dressed by.
        core::callIfBound(c, n::setCustomerTraitForMinigame, {member, member->get(n::traits)});
        members_.push_back(c->ref());
    }
    // A size already above zero stands even when it differs from the members built: size 4 with
    // two customers counts 4 lost in `leaveAngry`.
    if (size <= 0) size = static_cast<int>(members_.size());
}

std::vector<Customer*> CustomerGroup::members() const {
    std::vector<Customer*> out;
    for (const core::ObjectRef& r : members_) {
        if (auto* c = r.as<Customer>()) out.push_back(c);
    }
    return out;
}

Customer* CustomerGroup::main() const { return members_.empty() ? nullptr : members_.front().as<Customer>(); }

void CustomerGroup::setMoodDropEnabled(bool on) {
    for (Customer* c : members()) c->moodDropEnabled = on;
}

void CustomerGroup::onInitialized() {
    buildMembers(get(n::customers).asTable());  // for a class that skipped the engine's init
    core::TablePtr behaviour;
    if (Level* lv = Level::current(runtime())) {
        if (const core::TablePtr all = lv->get(n::customerBehaviours).asTable()) behaviour = all->get(behaviourID).asTable();
    }
    if (!behaviour) {
        runtime().assertion(false, "Customer group '" + name().str() + "' has no behaviour '" + behaviourID.describe() + "'");
        behaviour = core::Table::make();
    }
    levelLog(runtime(), "customer", "arrives", name().str() + " (" + behaviourID.describe() + ")");
    for (Customer* c : members()) c->begin(core::copy(behaviour, 4), 0);
}

void CustomerGroup::leaveAngry(Customer& /*first*/) {
    if (leftAngry_) return;
    // Set before the members are sent out, so a call coming back here from one of them does
    // nothing.
    leftAngry_ = true;
    customerSim::countOnLevel(runtime(), n::customersLost, std::max(1, size));
    levelLog(runtime(), "customer", "leavesAngry", name().str());
    for (Customer* c : members()) c->leaveAngry();
}

void CustomerGroup::memberGone() {
    if (gone_) return;
    // A member whose reference no longer resolves is not in this list and so counts as gone.
    for (Customer* c : members()) {
        if (!c->obsolete()) return;
    }
    gone_ = true;
    setObsolete(true);
}

void CustomerGroup::bind(core::ClassBuilder<CustomerGroup>& b) {
    using T = CustomerGroup;
    b.field<&T::size>("size");
    b.field<&T::startMood>("startMood");
    b.field<&T::behaviourID>("behaviourID");
    b.field<&T::quickBonus>("quickBonus");
    b.getter<&T::main>("main");
    b.method<&T::setMoodDropEnabled>("setMoodDropEnabled");
    b.method<&T::onInitialized>("onInitialized");
}

}  // namespace atelier::host
