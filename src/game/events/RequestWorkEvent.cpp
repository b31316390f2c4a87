/*
 * Turns a request for work into temporary handlers on the requested objects and puts the objects'
 * own handlers back afterwards. onRequest lights each object up and swaps four of its members;
 * from then on control comes in through those members, normally as click, work start, work finish.
 * Each handler restores the member it stands for before calling the object's own version.
 * takenOver_ holds the saved members, one entry per object, and giveBack empties it either when
 * the work finishes, when the request is withdrawn or when the event ends.
 */
#include "game/events/RequestWorkEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/events/eventNames.hpp"
#include "game/objects/ObjectWork.hpp"
#include "host/level/LevelObject.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;
using core::Values;

// `inUse` wins over `active` when both are set. A node that is not a LevelObject only gets its
// clickability changed, as it has no appearance to set.
void updateWorkObjectState(core::Object& object, bool active, bool inUse) {
    auto* node = dynamic_cast<host::GameNode*>(&object);
    if (node) node->setClickable(active || inUse);
    auto* lo = dynamic_cast<host::LevelObject*>(&object);
    if (!lo) return;
    if (inUse || active) {
        lo->setAppearance(Value(n::state), Value(inUse ? n::use : n::active), false);
    } else {
        lo->removeAppearance(Value(n::state));
    }
}

RequestWorkEvent::TakenOver* RequestWorkEvent::entryFor(const core::Object& object) {
    for (TakenOver& t : takenOver_) {
        if (t.object.get() == &object) return &t;
    }
    return nullptr;
}

void RequestWorkEvent::onRequest(const Value& objects) {
    RequestBaseEvent::onRequest(objects);
    for (core::Object* o : requested()) {
        updateWorkObjectState(*o, true, false);
        takeOver(*o);
    }
}

void RequestWorkEvent::takeOver(core::Object& object) {
    // Members are saved only when the object has no entry yet. Saving again while the handlers are
    // in place would store the event's own functions as the originals, and giveBack could then
    // never bring the real ones back.
    if (!entryFor(object)) {
        takenOver_.push_back(TakenOver{object.ref(), core::saveMember(object, n::onClick), core::saveMember(object, n::onWorkStart),
                                       core::saveMember(object, n::onWorkFinish), core::saveMember(object, n::allowWork)});
    }
    const core::ObjectRef self = ref();
    auto on = [self](void (RequestWorkEvent::*step)(core::Object&)) {
        return [self, step](const Values& args) -> Values {
            core::Object* o = core::arg(args, 0).asObject();
            if (auto* me = self.as<RequestWorkEvent>(); me && o) (me->*step)(*o);
            return {};
        };
    };
    // Each step does its part, then the object's own operation runs (given back first).
    auto then = [](const core::Str& name, auto step) {
        // The first argument is the object, the rest go on to its own operation. `step` has to put
        // the saved member back before it returns, as clicked and workStarted do; otherwise the
        // call by name would land in this wrapper again.
        return core::makeFunction(name, [name, step](const Values& args) -> Values {
            step(args);
            core::Object* o = core::arg(args, 0).asObject();
            return o ? o->call(name, Values(args.begin() + 1, args.end())) : Values();
        });
    };
    object.set(n::onClick, then(n::onClick, on(&RequestWorkEvent::clicked)));
    object.set(n::onWorkStart, then(n::onWorkStart, on(&RequestWorkEvent::workStarted)));
    // The finish needs its own order: everything is given back first, then the object's own finish
    // runs, and only then is the request satisfied. As the entry is already erased by then, a new
    // request on the same object saves its real members afresh.
    object.set(n::onWorkFinish, core::makeFunction(n::onWorkFinish, [self](const Values& args) -> Values {
                   core::Object* o = core::arg(args, 0).asObject();
                   auto* me = self.as<RequestWorkEvent>();
                   if (!o) return {};
                   if (auto* node = dynamic_cast<host::GameNode*>(o)) node->setClickable(true);
                   if (me) me->giveBack(*o, true);
                   const Values result = o->call(n::onWorkFinish, Values(args.begin() + 1, args.end()));
                   if (me) me->workFinished(*o);
                   return result;
               }));
    // Consent never goes to the saved member: it is refused unless the event is pending, and then
    // left to the object's ObjectWork, or granted when it has none.
    object.set(n::allowWork, core::makeFunction(n::allowWork, [self](const Values& args) -> Values {
                   core::Object* o = core::arg(args, 0).asObject();
                   const auto* me = self.as<RequestWorkEvent>();
                   if (!o || !me || me->eventState != n::pending) return {false};
                   ObjectWork* work = ObjectWork::of(o);
                   return {work ? work->allowWork(core::arg(args, 1)) : true};
               }));
}

// Clickability goes off first, so that a second click does not take up the same request.
void RequestWorkEvent::clicked(core::Object& object) {
    if (auto* node = dynamic_cast<host::GameNode*>(&object)) node->setClickable(false);
    satisfyRequestPending();
    if (TakenOver* t = entryFor(object)) core::restoreMember(object, n::onClick, t->onClick);
}

// The order matters: removeRequest clears the look of the requested objects, so "use" is set after
// it. That look also makes the node clickable, hence the separate switch-off that follows.
void RequestWorkEvent::workStarted(core::Object& object) {
    ops::removeRequest(*this);
    updateWorkObjectState(object, false, true);
    if (auto* node = dynamic_cast<host::GameNode*>(&object)) node->setClickable(false);
    if (TakenOver* t = entryFor(object)) core::restoreMember(object, n::onWorkStart, t->onWorkStart);
}

void RequestWorkEvent::workFinished(core::Object& object) {
    updateWorkObjectState(object, false, false);
    satisfyRequest();
}

// With `all` false the entry stays, because the finish handler still needs the saved onWorkFinish
// later. `t` points into takenOver_, so the erase must remain the last step.
void RequestWorkEvent::giveBack(core::Object& object, bool all) {
    TakenOver* t = entryFor(object);
    if (!t) return;
    core::restoreMember(object, n::onClick, t->onClick);
    core::restoreMember(object, n::onWorkStart, t->onWorkStart);
    core::restoreMember(object, n::allowWork, t->allowWork);
    if (!all) return;
    core::restoreMember(object, n::onWorkFinish, t->onWorkFinish);
    std::erase_if(takenOver_, [&object](const TakenOver& e) { return e.object.get() == &object; });
}

void RequestWorkEvent::removeRequest() {
    RequestBaseEvent::removeRequest();
    // A work taken up keeps its finish until it finishes; a withdrawn request gives all back.
    const bool workUnderWay = eventState == n::pending;
    for (core::Object* o : requested()) {
        updateWorkObjectState(*o, false, false);
        giveBack(*o, !workUnderWay);
    }
}

void RequestWorkEvent::onEventEnded() {
    RequestBaseEvent::onEventEnded();
    // Works on a copy, since giveBack erases from takenOver_ during the loop. The final clear
    // drops entries whose object no longer exists.
    std::vector<TakenOver> all = takenOver_;
    for (const TakenOver& t : all) {
        if (core::Object* o = t.object.get()) {
            updateWorkObjectState(*o, false, false);
            giveBack(*o, true);
        }
    }
    takenOver_.clear();
}

// Returns the first requested object that can still be clicked, or nil outside the "requesting"
// state.
Value RequestWorkEvent::getRequestClick() const {
    if (eventState != n::requesting) return {};
    for (core::Object* o : requested()) {
        if (auto* node = dynamic_cast<host::GameNode*>(o); node && node->clickable()) return Value(node);
    }
    return {};
}

void RequestWorkEvent::bind(core::ClassBuilder<RequestWorkEvent>& /*b*/) {}

}  // namespace atelier::game
