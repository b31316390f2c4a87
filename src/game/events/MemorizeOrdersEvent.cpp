/*
 * Takes over the level's order hook while the event runs, so each order placed reaches
 * `orderPlaced`, which calls the customer's question mark hook with the first showing time and
 * remembers the customer. Delivery triggers call the question mark hooks again in between. The end
 * gives the level its hook back and calls each remembered customer once more.
 */
#include "game/events/MemorizeOrdersEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;
using core::Values;

void MemorizeOrdersEvent::init(const core::TablePtr& desc) { defaultUndecidedSteps(desc, host::UndecidedSteps::Won); }

void MemorizeOrdersEvent::onEventInitialize() {
    host::Level* level = host::Level::current(runtime());
    if (!level) return;
    level_ = level->ref();
    // Saved before the replacement, so the end can put back what the level had; the replacement
    // doesn't call it.
    levelHook_ = core::saveMember(*level, n::onOrderPlaced);
    core::ObjectRef self = ref();
    // The function is stored on the level, so it reaches the event through a reference and does
    // nothing once that no longer resolves.
    level->set(n::onOrderPlaced, core::makeFunction(n::onOrderPlaced, [self](const Values& args) -> Values {
                   if (auto* me = self.as<MemorizeOrdersEvent>()) me->orderPlaced(core::arg(args, 1));
                   return {};
               }));
}

void MemorizeOrdersEvent::orderPlaced(const Value& owner) {
    if (ended()) return;
    core::Object* customer = owner.asObject();
    if (!customer) return;
    core::callIfBound(customer, n::hideAndShowQuestionMark, {firstShowingTime});
    hidden_.push_back(customer->ref());
}

void MemorizeOrdersEvent::onEventTrigger(const Value& type, const Value& value) {
    if (!type.isString()) return;
    // A reshowing time of 0 or less turns this reaction off.
    if (type.asStr() == n::DeliveredNoProducts && reshowingTime > 0) {
        core::callIfBound(value, n::hideAndShowQuestionMark, {reshowingTime});
    } else if (type.asStr() == n::IncompleteOrder) {
        core::callIfBound(value, n::repositionQuestionMark);
    }
}

void MemorizeOrdersEvent::onEventEnded() {
    if (core::Object* level = level_.get()) core::restoreMember(*level, n::onOrderPlaced, levelHook_);
    for (const core::ObjectRef& c : hidden_) core::callIfBound(c.get(), n::hideAndShowQuestionMark, {-1});
    if (!hidden_.empty()) host::levelLog(runtime(), "event", "undone", "the orders show again");
    // Emptied last, so a second call of the end handler doesn't reach the same customers again.
    hidden_.clear();
}

void MemorizeOrdersEvent::bind(core::ClassBuilder<MemorizeOrdersEvent>& b) {
    using T = MemorizeOrdersEvent;
    b.field<&T::firstShowingTime>("firstShowingTime");
    b.field<&T::reshowingTime>("reshowingTime");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTrigger>("onEventTrigger");
    b.method<&T::onEventEnded>("onEventEnded");
}

}  // namespace atelier::game
