/*
 * Runs a loop of sneaking and sabotage for one character of the level. onEventInitialize finds the
 * saboteur and replaces its click and work members, and startSneak plays an animation whose end
 * leads to startSabotage and then to failStep. From there blockProduct shuts the product source
 * for a while and the sneak starts over. A click breaks the loop: it queues a shoo on the worker,
 * which stops the sneak and later starts a new one. Much of this runs as queued tasks and
 * callbacks, so these look the event up again through a reference and do nothing if it is gone.
 */
#include "game/events/SabotageEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/events/eventNames.hpp"
#include "game/tasks/eventAnimations.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::Value;
using core::Values;

namespace {

// Throws unless the value is a non-empty string. The message tells a missing key ("it is
// required") from one of the wrong kind ("got ...").
void requireName(const Value& v, const char* key) {
    if (!v.isString() || v.asString().empty()) throw core::Error(std::string("SabotageEvent: ") + key + " must name " + (v.isNil() ? "one (it is required)" : "one, got " + v.describe()));
}

// A task for an actor, queued after its others or ahead of them.
void queue(core::Runtime& rt, core::Object& actor, core::TablePtr desc, bool atFront) {
    // Without a task system the task is dropped silently. The actor is written into `desc` itself,
    // so each call needs a table of its own.
    host::TaskSystem* system = host::TaskSystem::of(rt);
    if (!system) return;
    desc->set(n::actor, Value(&actor));
    if (atFront) {
        system->addTaskAtFront(desc);
    } else {
        system->addTask(desc);
    }
}

// The function takes no arguments and returns nothing to the task, so whatever it needs must be
// captured.
core::TablePtr callTask(const core::Str& name, std::function<void()> fn) {
    return Table::of({{n::class_, n::CallTask}, {n::func, core::makeFunction(name, [fn](const Values&) -> Values {
                                                      fn();
                                                      return {};
                                                  })}});
}

}  // namespace

void SabotageEvent::init(const core::TablePtr& desc) {
    host::Event::init(desc);
    requireName(sabotagingObjectID, "sabotagingObjectID");
    requireName(sneakAnimation, "sneakAnimation");
    requireName(sabotageAnimation, "sabotageAnimation");
    // An offset that does not read as a point is replaced here; the default puts the worker 50 to
    // the left of the saboteur and 20 further along y.
    if (!host::readPoint(shooPositionOffset)) shooPositionOffset = Value(host::pointTable({-50, 20}));
    // It only ever fails steps: those it never failed are the player's.
    defaultUndecidedSteps(desc, host::UndecidedSteps::Pass);
}

// Null until onEventInitialize has found the saboteur, so callers check the result.
host::GameNode* SabotageEvent::saboteurNode() const { return saboteur.as<host::GameNode>(); }

void SabotageEvent::setSaboteurClickable(bool on) {
    if (host::GameNode* node = saboteurNode()) node->setClickable(on);
}

void SabotageEvent::onEventInitialize() {
    host::Level* level = host::Level::current(runtime());
    host::GameNode* node = level ? level->getObject(sabotagingObjectID.asStr()) : nullptr;
    // Also covers a missing level. Nothing is replaced in that case, and startSneak later returns
    // at its own check for the node.
    if (!node) {
        runtime().assertion(false, "SabotageEvent: no saboteur '" + sabotagingObjectID.asString() + "' in the level");
        return;
    }
    saboteur = Value(node);
    if (sabotagedProductID.isString()) sabotagedProduct = Value(level->getObject(sabotagedProductID.asStr()));
    // Taken before the first sneak moves the saboteur; failStep sends it back to this point.
    startPosition = Value(host::pointTable(node->position()));
    const core::ObjectRef self = ref();
    // Both replacements are recorded in replaced_, from which onEventEnded restores them.
    // Clickability goes off at once, so one sneak brings one worker; the next startSneak turns it
    // on again.
    replaceMember(replaced_, *node, n::onClick, core::makeFunction(n::onClick, [](const Values& args) -> Values {
                      auto* me = core::arg(args, 0).as<host::GameNode>();
                      if (!me) return {};
                      me->setClickable(false);
                      // The worker is sent as to any work object: a character's own click would only select it.
                      return me->call(n::onClickAddWorkTask);
                  }));
    // Instead of ordinary work, the worker passed as second argument gets a shoo task.
    replaceMember(replaced_, *node, n::addWorkTaskFor, core::makeFunction(n::addWorkTaskFor, [self](const Values& args) -> Values {
                      auto* me = self.as<SabotageEvent>();
                      if (core::Object* worker = core::arg(args, 1).asObject(); me && worker) me->queueShoo(*worker);
                      return {};
                  }));
}

void SabotageEvent::onEventStart() { startSneak(); }

// Called at the event's start, after a shoo and after a sabotage. The ended() check matters for
// the last two, since a task queued on the worker can come due after the event is over.
void SabotageEvent::startSneak() {
    if (ended() || !saboteurNode()) return;
    const core::ObjectRef self = ref();
    // Runs when the sneak reaches its end, which is what turns it into a sabotage.
    host::TasksAnimation* sneak = startEventAnimation(runtime(), sneakAnimation, [self] {
        if (auto* me = self.as<SabotageEvent>()) {
            me->sneaking = false;
            me->startSabotage();
        }
    });
    currentAnimation = sneak ? Value(sneak) : Value();
    sneaking = sneak != nullptr;
    setSaboteurClickable(true);
    host::levelLog(runtime(), "event", "sneak", saboteurNode()->name().str());
}

// Removes the animation by its name, so it can be called when no sneak is running, as onEventEnded
// may do.
void SabotageEvent::stopSneak() {
    if (host::TaskSystem* system = host::TaskSystem::of(runtime())) system->removeAnimation(sneakAnimation);
    sneaking = false;
    currentAnimation = Value();
    setSaboteurClickable(false);
    core::callIfBound(saboteur, n::hideAllMessageDialogs);
}

void SabotageEvent::startSabotage() {
    if (ended()) return;
    // Once the sabotage has begun, the saboteur can no longer be clicked away.
    setSaboteurClickable(false);
    const core::ObjectRef self = ref();
    host::levelLog(runtime(), "event", "sabotage", runtime().toText(sabotagedProductID));
    const auto fail = [self] {
        if (auto* me = self.as<SabotageEvent>()) me->failStep(1);
    };
    // If the animation cannot be started, its end would never be reported, so the step is failed
    // directly.
    if (!startEventAnimation(runtime(), sabotageAnimation, fail)) fail();
}

void SabotageEvent::queueShoo(core::Object& worker) {
    const core::ObjectRef self = ref();
    const core::ObjectRef who = worker.ref();
    // Added behind the worker's other tasks, so the sneak goes on until the worker gets to it. The
    // worker is held by reference and checked again, as it may be gone by then.
    queue(runtime(), worker, callTask(n::shoo, [self, who] {
              if (auto* me = self.as<SabotageEvent>(); me && who) me->shoo(Value(who.get()));
          }),
          false);
}

void SabotageEvent::shoo(const Value& workerValue) {
    core::Object* worker = workerValue.asObject();
    host::GameNode* node = saboteurNode();
    if (!worker || !node) return;
    stopSneak();
    host::levelLog(runtime(), "event", "shoo", node->name().str());
    const host::Point offset = host::readPoint(shooPositionOffset).value_or(host::Point{-50, 20});
    // With the default offset and a saboteur at (300, 200) the worker walks to (250, 220).
    const host::Point at{node->position().x + offset.x, node->position().y + offset.y};
    core::TablePtr play;
    if (shooAnimation.isString() && !shooAnimation.asString().empty()) {
        play = Table::of({{n::class_, n::PlayAnimationTask}, {n::animation, shooAnimation}, {n::duration, shooDuration}, {n::cycles, shooCycles},
                          {n::frameTime, shooFrametime}});
        // A positive x puts the worker on the other side of the saboteur, so the animation is
        // mirrored to face it.
        if (offset.x > 0) {
            play->set(n::ignoreDirection, true);
            play->set(n::flipHorizontal, true);
        }
    } else {
        // Without a shoo animation the worker still waits for shooDuration, which keeps the timing
        // the same.
        play = Table::of({{n::class_, n::Task}, {n::duration, shooDuration}});
    }
    // Front insertions run last one first.
    const core::ObjectRef self = ref();
    // The worker therefore walks to the spot, plays the shoo or waits, returns to its default
    // animation, and only then lets the sneak start. Changing the order of these calls changes the
    // order of the steps.
    queue(runtime(), *worker, callTask(n::startSneak, [self] {
              if (auto* me = self.as<SabotageEvent>()) me->startSneak();
          }),
          true);
    queue(runtime(), *worker, Table::of({{n::class_, n::PlayDefaultAnimationTask}}), true);
    queue(runtime(), *worker, play, true);
    queue(runtime(), *worker, Table::of({{n::class_, n::WalkToTask}, {n::target, host::pointTable(at)}}), true);
}

void SabotageEvent::blockProduct() {
    auto* product = sabotagedProduct.as<host::GameNode>();
    if (!product) return;
    product->setClickable(false);
    // Read before the sabotaged image is set, so that the unblock task can put it back.
    const Value image = product->get(n::image);
    if (!sabotagedImage.isNil()) product->set(n::image, sabotagedImage);
    const core::ObjectRef ref = product->ref();
    // The product's own task queue serves as the timer: the unblock task stands behind this wait
    // and runs when it is over.
    queue(runtime(), *product, Table::of({{n::class_, n::Task}, {n::duration, sabotageDuration}}), false);
    queue(runtime(), *product, callTask(n::unblock, [ref, image] {
              auto* p = ref.as<host::GameNode>();
              if (!p) return;
              core::callIfBound(p, n::doAvailableBlink);
              if (!image.isNil()) p->set(n::image, image);
              p->setClickable(true);
          }),
          false);
}

void SabotageEvent::failStep(double /*n*/) {
    // Must be worked out before the base call, which may itself decide or end the event. A
    // sabotage that comes too late then blocks no product and uses up no count.
    const bool counts = !ended() && !decided();
    host::Event::failStep(1);
    if (!counts) return;
    blockProduct();
    // Counts down to zero: with 2, the first sabotage leaves 1 and the sneak starts over, the
    // second leaves 0 and it stops. The default -1 goes to -2, -3 and so on, never meets zero and
    // so sets no limit.
    sabotageAmount -= 1;
    if (sabotageAmount == 0) return;
    stopSneak();
    if (host::GameNode* node = saboteurNode()) {
        // Both go to the front, so the one added last runs first: the saboteur waits out the
        // blocking time if there is a product, then walks back.
        queue(runtime(), *node, Table::of({{n::class_, n::WalkToTask}, {n::target, startPosition}}), true);
        if (sabotagedProduct.asObject()) queue(runtime(), *node, Table::of({{n::class_, n::Task}, {n::duration, sabotageDuration}}), true);
    }
    startSneak();
}

void SabotageEvent::onEventTick(double /*dt*/) {
    if (!isClickableOnlyWhenIdle) return;
    // With the option on, this overrides on every tick what startSneak and the others have set.
    if (host::GameNode* node = saboteurNode()) node->setClickable(node->get(n::currentAnimation) == idleAnimationName);
}

void SabotageEvent::onEventEnded() {
    restoreMembers(replaced_);
    // The saboteur stops however the event went: a sabotage after the end would count for nothing.
    stopSneak();
    // Tasks still queued for the saboteur, such as the walk back from failStep, are cancelled
    // before the default animation is played, so they cannot move it afterwards.
    if (host::GameNode* node = saboteurNode()) {
        if (host::TaskSystem* system = host::TaskSystem::of(runtime())) system->cancelAllTasksFor(Value(node));
        core::callIfBound(node, n::playDefaultAnimation);
    }
}

void SabotageEvent::bind(core::ClassBuilder<SabotageEvent>& b) {
    using T = SabotageEvent;
    b.field<&T::sabotagingObjectID>("sabotagingObjectID");
    b.field<&T::sneakAnimation>("sneakAnimation");
    b.field<&T::sabotageAnimation>("sabotageAnimation");
    b.field<&T::sabotagedProductID>("sabotagedProductID");
    b.field<&T::sabotagedImage>("sabotagedImage");
    b.field<&T::sabotageDuration>("sabotageDuration");
    b.field<&T::sabotageAmount>("sabotageAmount");
    b.field<&T::shooAnimation>("shooAnimation");
    b.field<&T::shooCycles>("shooCycles");
    b.field<&T::shooDuration>("shooDuration");
    b.field<&T::shooFrametime>("shooFrametime");
    b.field<&T::shooPositionOffset>("shooPositionOffset");
    b.field<&T::isClickableOnlyWhenIdle>("isClickableOnlyWhenIdle");
    b.field<&T::idleAnimationName>("idleAnimationName");
    // From here on the fields are state that the event fills in itself, not settings from its
    // description.
    b.field<&T::saboteur>("saboteur");
    b.field<&T::sabotagedProduct>("sabotagedProduct");
    b.field<&T::startPosition>("startPosition");
    b.field<&T::currentAnimation>("currentAnimation");
    b.field<&T::sneaking>("sneaking");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventEnded>("onEventEnded");
    b.method<&T::startSneak>("startSneak");
    b.method<&T::stopSneak>("stopSneak");
    b.method<&T::startSabotage>("startSabotage");
}

}  // namespace atelier::game
