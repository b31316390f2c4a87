/*
 * Replaces the named methods on each target with wrappers that call the earlier method and then
 * report an outcome to `decided`, which changes the steps and, on a pass, the sign.
 * `onEventInitialize` must run first, since it fills the target list and the replaced members that
 * the start and end handlers rely on. The end handler puts the members back.
 */
#include "game/events/FunctionEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::Value;
using core::Values;

namespace {

bool namesMethod(const Value& v) { return v.isString() && !v.asString().empty(); }

// Lets nil and an empty string through, as both mean that the outcome isn't used; a value of
// another type throws at init, before a target is touched.
void requireMethodName(const Value& v, const char* key) {
    if (!v.isNil() && !v.isString()) throw core::Error(std::string("FunctionEvent: ") + key + " must name a method, got " + v.describe());
}

}  // namespace

void FunctionEvent::init(const core::TablePtr& desc) {
    host::Event::init(desc);
    requireNameList(targetObjects, "FunctionEvent", "targetObjects");
    requireMethodName(targetPassFunction, "targetPassFunction");
    requireMethodName(targetFailFunction, "targetFailFunction");
    requireMethodName(targetRemoveFunction, "targetRemoveFunction");
}

void FunctionEvent::showSign(core::Object& target) {
    core::callIfBound(&target, n::createOverhead, {Table::of({{n::id, n::exclamation}, {n::parent, Value(&target)}})});
}

void FunctionEvent::onEventInitialize() {
    host::Level* level = host::Level::current(runtime());
    for (const core::Str& name : nameList(targetObjects)) {
        host::GameNode* target = level ? level->getObject(name) : nullptr;
        if (!target) {
            runtime().assertion(false, "target object " + name.str() + " could not be found in the level for function event '" + displayName() + "'.");
            continue;
        }
        targets_.push_back(target->ref());
        // The order matters when two outcomes name one method: the later wrapper holds the earlier
        // one as its previous method, so with pass and fail on the same name a call passes a step
        // and then fails one.
        wrap(*target, targetPassFunction, Outcome::Pass);
        wrap(*target, targetFailFunction, Outcome::Fail);
        wrap(*target, targetRemoveFunction, Outcome::Remove);
        if (addExclamationMark) showSign(*target);
    }
}

void FunctionEvent::onEventStart() {
    // The objects' own level start takes their signs down: they go up again as the event starts.
    if (!addExclamationMark) return;
    for (const core::ObjectRef& t : targets_) {
        if (core::Object* target = t.get()) showSign(*target);
    }
}

void FunctionEvent::wrap(core::Object& target, const Value& method, Outcome outcome) {
    if (!namesMethod(method)) return;
    const core::Str name = method.asStr();
    // Read before the replacement, or the wrapper would end up calling itself.
    const Value previous = target.get(name);
    // The wrapper is stored on the target, so it holds a reference to the event and checks it on
    // each call instead of keeping a raw `this`.
    const core::ObjectRef self = ref();
    replaceMember(replaced_, target, name, core::makeFunction(name, [self, previous, outcome](const Values& args) -> Values {
                      // The object's own method runs before the step is decided, and its results
                      // go back to the caller, which sees the same return values as without the
                      // wrapper.
                      const Values results = core::isCallable(previous) && self ? self->runtime().call(previous, args) : Values();
                      // A call whose first argument is no object still runs the method but decides
                      // nothing.
                      core::Object* object = core::arg(args, 0).asObject();
                      if (auto* me = self.as<FunctionEvent>(); me && object) me->decided(*object, outcome);
                      return results;
                  }));
}

void FunctionEvent::decided(core::Object& target, Outcome outcome) {
    // Calls that arrive after the end leave the steps and signs alone.
    if (ended()) return;
    switch (outcome) {
        case Outcome::Pass:
            passStep(1);
            core::callIfBound(&target, n::removeOverhead, {true});
            // `ended()` is asked again because the pass just made may have finished the event.
            if (addExclamationMark && keepExclamationBetweenSteps && !ended()) showSign(target);
            break;
        case Outcome::Fail:
            failStep(1);
            break;
        case Outcome::Remove:
            removeStep(1);
            break;
    }
}

void FunctionEvent::onEventEnded() {
    restoreMembers(replaced_);
    if (!addExclamationMark) return;
    for (const core::ObjectRef& t : targets_) core::callIfBound(t.get(), n::removeOverhead, {true});
}

void FunctionEvent::bind(core::ClassBuilder<FunctionEvent>& b) {
    using T = FunctionEvent;
    b.field<&T::targetObjects>("targetObjects");
    b.field<&T::targetPassFunction>("targetPassFunction");
    b.field<&T::targetFailFunction>("targetFailFunction");
    b.field<&T::targetRemoveFunction>("targetRemoveFunction");
    b.field<&T::addExclamationMark>("addExclamationMark");
    b.field<&T::keepExclamationBetweenSteps>("keepExclamationBetweenSteps");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventEnded>("onEventEnded");
}

}  // namespace atelier::game
