#include "game/products/TimedIngredientButton.hpp"

#include <algorithm>

#include "core/valueHelpers.hpp"
#include "game/level/levelHelpers.hpp"
#include "game/products/productButtonNames.hpp"
#include "game/products/timedButtonNames.hpp"
#include "game/products/timerHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/products/ProductManager.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = timedButtonNames;
namespace pn = productButtonNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using T = TimedIngredientButton;

namespace {

void setFieldOf(const Value& v, const Str& name, const Value& x) {
    if (core::Object* o = v.asObject()) {
        o->set(name, x);
    } else if (const TablePtr& t = v.asTable()) {
        t->set(Value(name), x);
    }
}

}  // namespace

// --- setup ---

void TimedIngredientButton::init(const TablePtr& setup) {
    IngredientButton::init(setup);
    for (const Str* key : {&n::waitTime, &n::availableTime, &n::cooldownTime}) {
        const Value given = setup ? setup->get(*key) : Value();
        runtime().assertion(given.isNumber() && given.asNumber() >= 0, "TimedIngredientButton '" + name().str() + "' needs " + key->str() +
                                                                           " in ms (0 or more), got " + given.describe());
    }
    if (!timeVisualisations.isTable()) timeVisualisations = Value(Table::make());
    core::callOp(*this, n::calcTotalTime, &T::calcTotalTime);
}

void TimedIngredientButton::calcTotalTime() { totalTime = waitTime + availableTime + cooldownTime; }

void TimedIngredientButton::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    const TablePtr displays = Table::make();
    if (const TablePtr& ids = timeVisualisationNames.asTable()) {
        for (const Value& id : ids->array()) {
            if (const Value display = levelSprite(runtime(), id); display.asObject()) displays->append(display);
        }
    }
    timeVisualisations = Value(displays);
    core::callOp(*this, n::updateStepState, &T::updateStepState, Value(), Value());
}

void TimedIngredientButton::toDisplays(const Str& op, const Values& args) {
    const TablePtr& displays = timeVisualisations.asTable();
    if (!displays) return;
    for (const Value& display : displays->array()) host::askHook(display.asObject(), op, args);
}

// --- work ---

bool TimedIngredientButton::startsTimer(const Value& task) { return fieldOf(task, n::startTimer).truthy(); }

Value TimedIngredientButton::addWorkTaskFor(const Value& worker, bool atFront) {
    const Value task = IngredientButton::addWorkTaskFor(worker, atFront);
    if (task.isNil()) return {};
    if (timerRunning) {
        timerPaused = true;  // the product cannot spoil while the worker comes for it
    } else {
        setFieldOf(task, n::startTimer, Value(true));
    }
    return {};
}

bool TimedIngredientButton::hasWorkAvailableFor(const Value& /*actor*/) { return !timerRunning || timerReady; }

bool TimedIngredientButton::allowWork(const Value& actor) {
    if (timerRunning) return timerReady && IngredientButton::allowWork(actor);
    return !usesStock || stock > 0;
}

Value TimedIngredientButton::onWorkStart(const Value& task) {
    if (startsTimer(task)) {
        if (!timerRunning) {
            const Value accepted = ObjectWork::onWorkStart(task);
            core::Object* worker = taskActor(task);
            if (accepted.truthy() && worker) starter_ = worker->ref();
            return accepted;
        }
        // A second start queued before the timer ran: by now it can only be a take.
        setFieldOf(task, n::startTimer, Value(false));
    }
    if (timerRunning && timerReady) return IngredientButton::onWorkStart(task);
    return Value(false);
}

void TimedIngredientButton::onWorkCancel(const Value& task) {
    IngredientButton::onWorkCancel(task);
    timerPaused = false;
}

void TimedIngredientButton::onWorkFinish(const Value& task) {
    if (startsTimer(task)) {
        core::callOp(*this, n::startTimer, &T::startTimer);
        return;
    }
    const Value answer = productWorkFinish(task);
    if (answer.isNil() || answer.truthy()) core::callOp(*this, n::stopTimer, &T::stopTimer, true);
}

void TimedIngredientButton::onReceiveNotifyCommit() {
    if (startTimerOnCommit.truthy()) core::callOp(*this, n::startTimer, &T::startTimer);
}

// --- timer ---

void TimedIngredientButton::onTick(double dt) {
    tick(dt);
    if (timerRunning && !timerPaused) {
        time = std::min(time + dt, totalTime);
        core::callOp(*this, n::updateFractions, &T::updateFractions, time);
        if (time >= totalTime) core::callOp(*this, n::stopTimer, &T::stopTimer, false);
    }
    if (host::Level* lv = host::Level::current(runtime()); lv && lv->isShiftClosed()) {
        const double alpha = lv->get(n::storyFadeAlpha).asNumber(1);
        if (const TablePtr& displays = timeVisualisations.asTable()) {
            for (const Value& display : displays->array()) {
                if (auto* node = display.as<host::GameNode>()) node->setAlpha(alpha);
            }
        }
    }
    core::callOp(*this, n::setClickable, &T::setClickable, !timerRunning || timerReady);
}

void TimedIngredientButton::setClickable(bool flag) {
    if (clickable() == flag) return;
    host::GameNode::setClickable(flag);
    toDisplays(n::setClickable, {Value(flag)});
}

void TimedIngredientButton::updateFractions(double elapsed) {
    // A timer of no length has run out as soon as it starts.
    const double totalFraction = totalTime > 0 ? elapsed / totalTime : 1;
    int step = stepWait;
    double stepTime = elapsed;
    double length = waitTime;
    if (elapsed >= waitTime + availableTime) {
        step = stepCooldown;
        stepTime = elapsed - (waitTime + availableTime);
        length = cooldownTime;
    } else if (elapsed >= waitTime) {
        step = stepAvailable;
        stepTime = elapsed - waitTime;
        length = availableTime;
    }
    const double progress = length > 0 ? stepTime / length : 0;
    core::callOp(*this, n::updateStepState, &T::updateStepState, Value(step), Value(progress));
    const double overall = stepFraction * (step - 1) + progress * stepFraction;
    toDisplays(n::updateProgress, {Value(totalFraction), Value(overall), Value(step), Value(progress)});
}

void TimedIngredientButton::updateStepState(const Value& step, const Value& progress) {
    core::callOp(*this, n::setStep, &T::setStep, static_cast<int>(step.asInt(stepEmpty)));
    // The frame index stays below the frame count: a full progress shows the last frame.
    if (frameCount() > 1 && !loopAnimation) setProgressFrame(progress.asNumber(1));
}

void TimedIngredientButton::setStep(int step) {
    if (currentStep == Value(step)) return;
    currentStep = Value(step);
    const bool ready = step == stepAvailable;
    if (ready != timerReady) {
        if (ready && blinkWhenAvailable) {
            core::callOp(*this, pn::doAvailableBlink, &IngredientButton::doAvailableBlink);
        }
        timerReady = ready;
    }
    const Value sound = step == stepWait ? startSound : step == stepAvailable ? readySound : step == stepCooldown ? cooldownSound : Value();
    if (sound.isString()) playSample(sound);
    setLook(step);
}

void TimedIngredientButton::setLook(int step) {
    const Value state(n::state);
    const Value look = step == stepEmpty ? emptyAppearance : step == stepWait ? waitAppearance : step == stepAvailable ? readyAppearance : Value();
    if (look.isString()) {
        setAppearance(state, look, false);
    } else if (step == stepCooldown && cooldownAppearance.isString()) {
        // Stays until the button's picture is set again: the timer does not put it back.
        const Str picture(ingredientName.str() + "_" + cooldownAppearance.asString());
        setImage(host::ProductManager::of(runtime()).getProductButtonId(picture));
    } else {
        removeAppearance(state);
    }
}

void TimedIngredientButton::startTimer() {
    core::callOp(*this, n::calcTotalTime, &T::calcTotalTime);
    timerRunning = true;
    timerPaused = false;
    time = 0;
    toDisplays(n::startTimer, {Value(this)});
    if (loopAnimation) playAnimation(get(pn::defaultAnimation), -1, workFrameTime, Value());
    core::callOp(*this, n::updateStepState, &T::updateStepState, Value(), Value());
}

void TimedIngredientButton::stopTimer(bool taken) {
    if (!taken) {
        if (usesStock) decStock(true);
        core::callOp(*this, n::eventDecay, &T::eventDecay);
    }
    timerRunning = false;
    timerPaused = false;
    time = 0;
    // The start's claim ends with the product, taken or spoiled, so that any worker can start
    // the button again.
    if (core::Object* held = holder(); held && held == starter_.get()) set(n::beingWorkedOnBy, Value());
    starter_ = {};
    toDisplays(n::stopTimer, {});
    core::callOp(*this, n::updateStepState, &T::updateStepState, Value(), Value());
}

// --- binding ---

void TimedIngredientButton::bind(core::ClassBuilder<TimedIngredientButton>& b) {
    b.constant(n::stepEmpty, Value(stepEmpty));
    b.constant(n::stepWait, Value(stepWait));
    b.constant(n::stepAvailable, Value(stepAvailable));
    b.constant(n::stepCooldown, Value(stepCooldown));
    b.field(n::waitTime, &T::waitTime);
    b.field(n::availableTime, &T::availableTime);
    b.field(n::cooldownTime, &T::cooldownTime);
    b.field(n::totalTime, &T::totalTime);
    b.field(n::time, &T::time);
    b.field(n::stepFraction, &T::stepFraction);
    b.field(n::currentStep, &T::currentStep);
    b.field(n::timerRunning, &T::timerRunning);
    b.field(n::timerPaused, &T::timerPaused);
    b.field(n::timerReady, &T::timerReady);
    b.field(n::loopAnimation, &T::loopAnimation);
    b.field(n::timeVisualisationNames, &T::timeVisualisationNames);
    b.field(n::timeVisualisations, &T::timeVisualisations);
    b.field(n::startSound, &T::startSound);
    b.field(n::readySound, &T::readySound);
    b.field(n::cooldownSound, &T::cooldownSound);
    b.field(n::emptyAppearance, &T::emptyAppearance);
    b.field(n::waitAppearance, &T::waitAppearance);
    b.field(n::readyAppearance, &T::readyAppearance);
    b.field(n::cooldownAppearance, &T::cooldownAppearance);
    b.field(n::startTimerOnCommit, &T::startTimerOnCommit);

    b.method(n::calcTotalTime, &T::calcTotalTime);
    b.method(n::onReceiveNotifyCommit, &T::onReceiveNotifyCommit);
    b.method(n::setClickable, &T::setClickable);
    b.method(n::updateFractions, &T::updateFractions);
    b.method(n::setStep, &T::setStep);
    b.rawMethod(n::updateStepState, [](T& o, const Values& a) -> Values {
        o.updateStepState(core::arg(a, 0), core::arg(a, 1));
        return {};
    });
    b.method(n::startTimer, &T::startTimer);
    b.rawMethod(n::stopTimer, [](T& o, const Values& a) -> Values {
        o.stopTimer(core::arg(a, 0).truthy());
        return {};
    });
    b.method(n::eventDecay, &T::eventDecay);
}

}  // namespace atelier::game
