/*
 * Runs a product button on a timer: one piece of work starts it, the product passes through a
 * wait, an available and a cooldown step, and another piece of work takes it while it is
 * available. addWorkTaskFor marks the task that is to start the timer, and the work hooks read
 * that mark to tell a start from a take. onTick advances the time, updateFractions turns it into a
 * step and a progress, and setStep changes the sounds, the look and timerReady. stopTimer ends the
 * round, taken or spoiled, and returns the button to the empty step.
 */
#include "game/products/TimedIngredientButton.hpp"

#include <algorithm>

#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/level/levelHelpers.hpp"
#include "game/products/productNames.hpp"
#include "game/products/timerHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/ProductManager.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using T = TimedIngredientButton;

namespace {

// A task may be an object or a plain table; any other value is left alone.
void setFieldOf(const Value& v, const Str& name, const Value& x) {
    if (core::Object* o = v.asObject()) {
        o->set(name, x);
    } else if (const TablePtr& t = v.asTable()) {
        t->set(name, x);
    }
}

}  // namespace

// --- setup ---

void TimedIngredientButton::init(const TablePtr& setup) {
    IngredientButton::init(setup);
    // The check reads the setup and not the fields, so a time that was left out fails even if its
    // field holds a number. Zero is accepted and gives a step of no length.
    for (const Str* key : {&n::waitTime, &n::availableTime, &n::cooldownTime}) {
        const Value given = setup ? setup->get(*key) : Value();
        runtime().assertion(given.isNumber() && given.asNumber() >= 0, "TimedIngredientButton '" + name().str() + "' needs " + key->str() +
                                                                           " in ms (0 or more), got " + given.describe());
    }
    if (!timeVisualisations.isTable()) timeVisualisations = Value(Table::make());
    ops::calcTotalTime(*this);
}

void TimedIngredientButton::calcTotalTime() { totalTime = waitTime + availableTime + cooldownTime; }

// Ids that find no object are dropped from the displays. The two nil values at the end put the
// button into the empty step.
void TimedIngredientButton::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    const TablePtr displays = Table::make();
    if (const TablePtr& ids = timeVisualisationNames.asTable()) {
        for (const Value& id : ids->array()) {
            if (const Value display = levelSprite(runtime(), id); display.asObject()) displays->append(display);
        }
    }
    timeVisualisations = Value(displays);
    ops::updateStepState(*this, Value(), Value());
}

void TimedIngredientButton::toDisplays(const Str& op, const Values& args) {
    const TablePtr& displays = timeVisualisations.asTable();
    if (!displays) return;
    for (const Value& display : displays->array()) core::askIfBound(display, op, args);
}

// --- work ---

bool TimedIngredientButton::startsTimer(const Value& task) { return fieldOf(task, n::startTimer).truthy(); }

// While the timer runs the new task can only be a take, so the time is paused; otherwise the task
// is marked as a start. The pause is lifted by onWorkCancel, startTimer or stopTimer. If the base
// gives no task, the timer is left as it is.
Value TimedIngredientButton::addWorkTaskFor(const Value& worker, bool atFront) {
    const Value task = IngredientButton::addWorkTaskFor(worker, atFront);
    if (task.isNil()) return {};
    if (timerRunning) {
        timerPaused = true;  // the product cannot spoil while the worker comes for it
    } else {
        setFieldOf(task, n::startTimer, true);
    }
    return {};
}

// There is nothing to do for a worker only while the product is in its wait or cooldown step.
bool TimedIngredientButton::hasWorkAvailableFor(const Value& /*actor*/) { return !timerRunning || timerReady; }

// A running timer allows work only in the available step, and then the base decides. An idle
// button needs just stock, if it uses stock at all.
bool TimedIngredientButton::allowWork(const Value& actor) {
    if (timerRunning) return timerReady && IngredientButton::allowWork(actor);
    return !usesStock || stock > 0;
}

// A start goes straight to ObjectWork, past the product button's own handling, because there is no
// product to take yet. A task that is neither a valid start nor a take of an available product is
// refused.
Value TimedIngredientButton::onWorkStart(const Value& task) {
    if (startsTimer(task)) {
        if (!timerRunning) {
            const Value accepted = ObjectWork::onWorkStart(task);
            core::Object* worker = taskActor(task);
            // The worker is remembered only once the start is accepted; stopTimer later uses this
            // to release that worker's claim.
            if (accepted.truthy() && worker) starter_ = worker->ref();
            return accepted;
        }
        // A second start queued before the timer ran: by now it can only be a take.
        setFieldOf(task, n::startTimer, false);
    }
    if (timerRunning && timerReady) return IngredientButton::onWorkStart(task);
    return Value(false);
}

void TimedIngredientButton::onWorkCancel(const Value& task) {
    IngredientButton::onWorkCancel(task);
    timerPaused = false;
}

// Finishing a start only launches the timer. For a take, a nil answer counts as success like a
// true one; an explicit false does not stop the timer.
void TimedIngredientButton::onWorkFinish(const Value& task) {
    if (startsTimer(task)) {
        ops::startTimer(*this);
        return;
    }
    const Value answer = productWorkFinish(task);
    if (answer.isNil() || answer.truthy()) ops::stopTimer(*this, true);
}

void TimedIngredientButton::onReceiveNotifyCommit() {
    if (startTimerOnCommit.truthy()) ops::startTimer(*this);
}

// --- timer ---

void TimedIngredientButton::onTick(double dt) {
    tick(dt);
    if (timerRunning && !timerPaused) {
        // The clamp makes the last update land exactly on the end: 9990 of 10000 ms plus a tick of
        // 16 gives 10000. The displays get that final value before stopTimer resets them.
        time = std::min(time + dt, totalTime);
        ops::updateFractions(*this, time);
        if (time >= totalTime) ops::stopTimer(*this, false);
    }
    if (host::Level* lv = host::Level::current(runtime()); lv && lv->isShiftClosed()) {
        // Once the shift is closed the displays follow the level's fade, and a missing alpha
        // counts as 1.
        const double alpha = lv->get(n::storyFadeAlpha).asNumber(1);
        if (const TablePtr& displays = timeVisualisations.asTable()) {
            for (const Value& display : displays->array()) {
                if (auto* node = display.as<host::GameNode>()) node->setAlpha(alpha);
            }
        }
    }
    ops::setClickable(*this, !timerRunning || timerReady);
}

// onTick calls this on each tick, so the early return keeps the displays from being sent the same
// flag again and again.
void TimedIngredientButton::setClickable(bool flag) {
    if (clickable() == flag) return;
    host::GameNode::setClickable(flag);
    toDisplays(n::setClickable, {flag});
}

// With times of 4000, 3000 and 2000 ms, 5500 ms falls in the available step at a progress of 1500
// / 3000 = 0.5, while the total fraction is 5500 / 9000, about 0.61.
void TimedIngredientButton::updateFractions(double elapsed) {
    // A timer of no length has run out as soon as it starts.
    const double totalFraction = totalTime > 0 ? elapsed / totalTime : 1;
    int step = stepWait;
    double stepTime = elapsed;
    double length = waitTime;
    // The latest step is tested first and a boundary belongs to the later step: at exactly
    // waitTime the product is available. An available time of 0 is therefore passed over.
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
    ops::updateStepState(*this, Value(step), Value(progress));
    // Here each step counts for the same share, however long it lasts: step number 2 at a progress
    // of 0.5 gives 1.5 * stepFraction.
    const double overall = stepFraction * (step - 1) + progress * stepFraction;
    toDisplays(n::updateProgress, {totalFraction, overall, step, progress});
}

// A nil step means the empty one and a nil progress means 1, which is what the start and the end
// of a round send.
void TimedIngredientButton::updateStepState(const Value& step, const Value& progress) {
    ops::setStep(*this, static_cast<int>(step.asInt(stepEmpty)));
    // The frame index stays below the frame count: a full progress shows the last frame.
    if (frameCount() > 1 && !loopAnimation) setProgressFrame(progress.asNumber(1));
}

// The early return lets sounds, blinks and looks happen once on entering a step, although
// updateFractions reports the step on each counted tick. timerReady is true only in the available
// step, and the work and click checks rely on it.
void TimedIngredientButton::setStep(int step) {
    if (currentStep == Value(step)) return;
    currentStep = Value(step);
    const bool ready = step == stepAvailable;
    if (ready != timerReady) {
        if (ready && blinkWhenAvailable) ops::doAvailableBlink(*this);
        timerReady = ready;
    }
    const Value sound = step == stepWait ? startSound : step == stepAvailable ? readySound : step == stepCooldown ? cooldownSound : Value();
    if (sound.isString()) playSample(sound);
    setLook(step);
}

// A step with no string for its look has the state appearance removed. Cooldown changes the
// picture instead: the product milk with the appearance burnt asks for milk_burnt.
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

// The total is summed again in case the times have changed since init. The button stays in the
// empty step here; the first tick that counts moves it on and plays that step's sound.
void TimedIngredientButton::startTimer() {
    ops::calcTotalTime(*this);
    timerRunning = true;
    timerPaused = false;
    time = 0;
    // Sent after the running flag and the time are set, so a display that reads this button sees
    // the new round.
    toDisplays(n::startTimer, {this});
    if (loopAnimation) playAnimation(get(n::defaultAnimation), -1, workFrameTime, Value());
    ops::updateStepState(*this, Value(), Value());
}

// A product that was not taken has spoiled: it costs stock if stock is used, is logged and raises
// eventDecay. This comes before the reset, so eventDecay still finds the timer running with its
// time.
void TimedIngredientButton::stopTimer(bool taken) {
    if (!taken) {
        if (usesStock) decStock(true);
        host::levelLog(runtime(), "work", "spoils", ingredientName.str() + " at " + name().str());
        ops::eventDecay(*this);
    }
    timerRunning = false;
    timerPaused = false;
    time = 0;
    // The start's claim ends with the product, taken or spoiled, so that any worker can start
    // the button again.
    if (core::Object* held = holder(); held && held == starter_.get()) set(n::beingWorkedOnBy, Value());
    // Forgotten even when the claim belonged to someone else, so an old starter cannot release a
    // claim in a later round.
    starter_ = {};
    toDisplays(n::stopTimer, {});
    ops::updateStepState(*this, Value(), Value());
}

// --- binding ---

void TimedIngredientButton::bind(core::ClassBuilder<TimedIngredientButton>& b) {
    // The step numbers are published along with currentStep, so code that reaches the button by
    // name can compare steps without bare numbers.
    b.constant("stepEmpty", stepEmpty);
    b.constant("stepWait", stepWait);
    b.constant("stepAvailable", stepAvailable);
    b.constant("stepCooldown", stepCooldown);
    b.field<&T::waitTime>("waitTime");
    b.field<&T::availableTime>("availableTime");
    b.field<&T::cooldownTime>("cooldownTime");
    b.field<&T::totalTime>("totalTime");
    b.field<&T::time>("time");
    b.field<&T::stepFraction>("stepFraction");
    b.field<&T::currentStep>("currentStep");
    b.field<&T::timerRunning>("timerRunning");
    b.field<&T::timerPaused>("timerPaused");
    b.field<&T::timerReady>("timerReady");
    b.field<&T::loopAnimation>("loopAnimation");
    b.field<&T::timeVisualisationNames>("timeVisualisationNames");
    b.field<&T::timeVisualisations>("timeVisualisations");
    b.field<&T::startSound>("startSound");
    b.field<&T::readySound>("readySound");
    b.field<&T::cooldownSound>("cooldownSound");
    b.field<&T::emptyAppearance>("emptyAppearance");
    b.field<&T::waitAppearance>("waitAppearance");
    b.field<&T::readyAppearance>("readyAppearance");
    b.field<&T::cooldownAppearance>("cooldownAppearance");
    b.field<&T::startTimerOnCommit>("startTimerOnCommit");

    b.op(ops::calcTotalTime);
    b.method<&T::onReceiveNotifyCommit>("onReceiveNotifyCommit");
    b.op(ops::setClickable);
    b.op(ops::updateFractions);
    b.op(ops::setStep);
    b.op(ops::updateStepState);
    b.op(ops::startTimer);
    b.op(ops::stopTimer);
    b.op(ops::eventDecay);
}

}  // namespace atelier::game
