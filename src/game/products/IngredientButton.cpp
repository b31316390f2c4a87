/*
 * Runs a product button from click to delivery on the tray. A click leads to a work task;
 * onWorkStart checks stock, product and tray and begins the ingredient, and onWorkFinish leads to
 * onIngredientFinished, which commits the product directly or after a minigame. At most stages a
 * linked notify object is asked first: nil leaves the decision to the button, another answer can
 * settle it. Stock goes down in defaultOnCommit and comes back when a product leaves the tray or a
 * compound is interrupted. Steps called through ops share their names with bind.
 */
#include "game/products/IngredientButton.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/foundation/debugTrace.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/Task.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

using core::fieldOf;

namespace {

// Set: neither nothing nor false.
bool isSet(const Value& v) { return !v.isNil() && !v.isFalse(); }

// The size test comes first because the unsigned subtraction would wrap around for a text shorter
// than its ending.
bool endsWith(const std::string& s, std::string_view tail) { return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0; }

Value pointOf(double x, double y) { return Table::of({{n::x, x}, {n::y, y}}); }

// One fade value serves both directions: 75 gives a fadeIn of 75 and a fadeOut of 75.
TablePtr blinkDescription(double endAlpha, double fade, double loops) {
    return Table::of({{n::startAlpha, 1}, {n::endAlpha, endAlpha}, {n::fadeIn, fade}, {n::fadeOut, fade}, {n::loops, loops}});
}

}  // namespace

// --- setup and level start ---

void IngredientButton::init(const TablePtr& setup) {
    // The setup may be null. When it is not, the switch below is written into the caller's own
    // table and replaces a value given there.
    const TablePtr given = setup ? setup : Table::make();
    // Every product button has the availability switch, on at the level start.
    given->set(n::hasWorkAvailable, true);
    WorkObject::init(given);
    // Without a clickable of its own the button keeps the engine's: a button that fell back to
    // "no initial clickable" after its first take could never be clicked again.
    if (initialClickable.isNil()) initialClickable = Value(clickable());
    // Without a position of its own, a compound is placed where the button stands.
    if (compoundPosition.isNil()) compoundPosition = pointOf(x(), y());
    // Comes after the base's init, since the name is derived from the animation fields read
    // through get.
    if (ingredientName.empty()) {
        ingredientName = ops::getIngredientNameFromResource(*this, Value());
    }
}

void IngredientButton::onLevelInitialized() {
    WorkObject::onLevelInitialized();
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    // Turns an id from the setup into a sprite, and a missing id into nil without asking the
    // level.
    auto sprite = [&](const Value& id) { return id.isNil() ? Value() : core::first(lv->call(n::getSpriteExt, {id})); };
    if (const Value target = sprite(notifyObjectId); target.asObject()) {
        notifyObject = target;
        // Gives the notify object a way back to the button that refills it.
        target.asObject()->set(n::restocker, this);
    }
    if (const Value before = sprite(dependsOnIngredientId); before.asObject()) dependsOnIngredient = before;
}

void IngredientButton::onProductsInitialized() {
    WorkObject::onProductsInitialized();
    // Applied after the base has handled the hook. A setup without a state name leaves the current
    // state alone.
    if (initialState.isString()) setIngredientState(initialState.asStr(), false);
}

// --- names and position ---

Value IngredientButton::getProductGlobalPositionCenter() {
    // The middle is taken in local coordinates and then converted: a rectangle at (-20, -40) that
    // is 40 by 40 has its middle at (0, -20).
    const host::Rect r = localRect();
    return host::pointToValue(toGlobal({r.x + r.width / 2, r.y + r.height / 2}));
}

// Derives the product's name from a resource name, or from the button's two animation names joined
// when none is given. A name ending in button#tea_prepare becomes #tea: the cut keeps the # sign,
// and the state ending is dropped.
Str IngredientButton::getIngredientNameFromResource(const Value& resourceName) {
    std::string name;
    if (resourceName.isString()) {
        name = resourceName.asString();
    } else {
        const Value base = get(n::baseAnimation);
        const Value shown = get(n::defaultAnimation);
        // With neither animation to go by, the name is empty, and allowIngredientWork refuses an
        // empty name.
        if (!base.isString() && !shown.isString()) return Str();
        name = (base.isString() ? base.asString() : std::string()) + (shown.isString() ? shown.asString() : std::string());
    }
    // The markers are tried in this order, and the first one found decides even if another stands
    // earlier in the text.
    for (std::string_view marker : {std::string_view("button#"), std::string_view("product#"), std::string_view("icon#")}) {
        if (const std::size_t at = name.find(marker); at != std::string::npos) {
            // The marker's size less one leaves its last character, the # sign, at the start of
            // the name.
            name = name.substr(at + marker.size() - 1);
            break;
        }
    }
    // Both endings are tried in turn, so a name ending in _decay_prepare loses both, while
    // _prepare_decay loses just the last.
    for (std::string_view ending : {std::string_view("_prepare"), std::string_view("_decay")}) {
        if (endsWith(name, ending)) name.resize(name.size() - ending.size());
    }
    return Str(name);
}

Value IngredientButton::getNotifyObject(const Value& /*actor*/) { return notifyObject; }

// Goes through the operation instead of the field, so a replaced getNotifyObject is respected.
core::Object* IngredientButton::notifyTarget() {
    return ops::getNotifyObject(*this, Value()).asObject();
}

// Callers read a nil answer as no opinion, which differs from false.
Value IngredientButton::askNotify(const Str& op, const Values& args) { return core::askIfBound(notifyTarget(), op, args); }

// Gives null without a level, so callers must check the result.
host::Tray* IngredientButton::trayOf(const Value& actor) const {
    host::Level* lv = host::Level::current(runtime());
    return lv ? lv->getTray(actor) : nullptr;
}

// A task can be a host task or a plain table with a duration entry; both are read here.
Value IngredientButton::taskDuration(const Value& task) const {
    if (const auto* t = task.as<host::Task>()) return Value(t->duration());
    return fieldOf(task, n::duration);
}

// --- animations ---

void IngredientButton::playStretched(const Value& name, double cycles, double frameTime, const Value& whenFinished, double ms) {
    playAnimation(name, cycles, frameTime, whenFinished);
    // A negative frame time asks for the animation to be fitted to ms. This comes after the start
    // because it concerns the animation now playing.
    if (frameTime < 0) matchFrameTimeTo(ms);
}

// Shows progress from 0 to 1 as a frame. With 5 frames, 0.5 gives frame 2; 1.0 would give 5, so it
// is held at the last frame, 4.
void IngredientButton::setProgressFrame(double progress) {
    const int count = frameCount();
    if (count <= 1) return;
    const int at = static_cast<int>(std::floor(std::clamp(progress, 0.0, 1.0) * count));
    setFrame(std::min(at, count - 1));
}

void IngredientButton::onStartPreparing() {
    // Nil counts as yes here; just an explicit false turns the animation off.
    if (!doPrepareAnimation.isFalse()) playStretched(prepareAnimation, prepareCycles, prepareFrameTime, Value(), prepareDuration);
    setVisible(prepareVisible);
}

void IngredientButton::onDecay() {
    // Passes stay for what happens at the end, where the prepare animation passes nil.
    if (!doDecayAnimation.isFalse()) playStretched(decayAnimation, decayCycles, decayFrameTime, n::stay, decayDuration);
    setVisible(decayVisible);
    askNotify(n::notify_onDecay, {});
}

void IngredientButton::onDeactivate() {
    // Asked before the early return, so the notify object hears of it even when no inactive
    // animation is played. Unlike the two switches above, nil means no here.
    askNotify(n::notify_onDeactivate, {});
    if (!doInactiveAnimation.truthy()) return;
    playAnimation(n::inactive, 0, inactiveFrameTime, Value());
    setVisible(true);
}

// The description is looked up by name on the button, so the constants from bind apply unless the
// button has its own. Anything but a table means no blink.
void IngredientButton::blinkWith(const Str& description) {
    const Value desc = get(description);
    if (!desc.isTable()) return;
    animate(*this, {Table::of({{n::blink, desc}})});
}

void IngredientButton::doAvailableBlink() { blinkWith(n::availableBlink); }
void IngredientButton::doAttentionBlink() { blinkWith(n::attentionBlink); }

// --- click and availability ---

Value IngredientButton::onClick() {
    // A nil answer lets the normal work click go ahead; with any other, the notify object has
    // taken the click over. The click counts as handled either way.
    if (askNotify(n::notify_onClick, {this}).isNil()) ObjectWork::onClick();
    return Value(true);
}

// A button without stock keeping has work at all times; one with it needs at least one unit left.
bool IngredientButton::hasWorkAvailableFor(const Value& /*actor*/) { return !usesStock || stock > 0; }

bool IngredientButton::allowWork(const Value& actor) {
    const Value verdict = askNotify(n::notify_allowWork, {this, actor});
    if (!verdict.isNil()) trace::pe(runtime(), {n::allowTrace, verdict});
    // Asked even when the notify object has already refused, so whatever the base does in its
    // check still happens. Both have to agree.
    const bool object = ObjectWork::allowWork(actor);
    return (verdict.isNil() || verdict.truthy()) && object;
}

// Decides whether the actor may take this product now. A missing name refuses, a missing tray
// allows, and otherwise the required ingredient and the tray's contents decide.
bool IngredientButton::allowIngredientWork(const Value& actor) {
    if (ingredientName.empty()) return false;
    host::Tray* tray = trayOf(actor);
    if (!tray) return true;
    if (core::Object* before = dependsOnIngredient.asObject()) {
        // The other button's product has to lie on the tray already. If it does not, that button
        // blinks to show what is needed first.
        const Value wanted = before->get(n::ingredientName);
        bool onTray = false;
        for (const host::Product* p : tray->products()) onTray = onTray || Value(p->name()) == wanted;
        if (!onTray) {
            before->call(ops::doAttentionBlink);
            return false;
        }
    }
    // With a notify object the tray's product check is skipped, as onWorkStart puts the question
    // to that object.
    if (!notifyTarget() && !tray->makesValidProductOrStart(actor, ingredientName)) return false;
    return true;
}

// Refuses in one case: the tray is full although the product would be valid. An unsuitable product
// passes here, since allowIngredientWork deals with it.
bool IngredientButton::checkTrayAvailable(const Value& task) {
    if (const Value verdict = askNotify(n::notify_checkTrayAvailable, {this, task}); !verdict.isNil()) return verdict.truthy();
    const Value actor(taskActor(task));
    host::Tray* tray = trayOf(actor);
    if (!tray || !tray->full() || !tray->makesValidProduct(actor, ingredientName)) return true;
    tray->doBlink(true);
    return false;
}

// --- work start ---

Value IngredientButton::onWorkStart_doNotify(const Value& task) { return askNotify(n::notify_onWorkStart, {this, task}); }

Value IngredientButton::onWorkStart(const Value& task) {
    // When the base refuses, the method ends without a wrong animation of its own.
    if (!ObjectWork::onWorkStart(task).truthy()) return Value(false);
    isDoingWrongAnimation = false;
    stopLoopSample();
    // Plays the wrong animation and gives the false that ends the start.
    auto refuse = [&](const Value& animation) {
        ops::doWrongAnimation(*this, task, animation);
        return Value(false);
    };
    // Stock is checked first, so an empty button neither asks the notify object nor looks at the
    // tray.
    if (!checkStock()) {
        playSample(n::soundStockEmpty);
        return refuse(Value());
    }
    const Value actor(taskActor(task));
    // The result is kept instead of acted on, because the tray check below has its own animation
    // and takes precedence.
    const bool allowed = ops::allowIngredientWork(*this, actor);
    if (allowed) {
        const Value verdict = ops::onWorkStart_doNotify(*this, task);
        // Any answer but nil settles the start here, and neither the tray nor the state is
        // checked.
        if (!verdict.isNil()) {
            const Value target(notifyTarget());
            // The restock hint is withdrawn when the target accepted and still has room, such as 2
            // of 5.
            if (verdict.truthy() && fieldOf(target, n::usesStock).truthy() &&
                fieldOf(target, n::stock).asNumber() < fieldOf(target, n::maxStock).asNumber()) {
                host::LevelHints::of(runtime()).revokeHint(n::Restock, this);
            }
            return Value(verdict.truthy());
        }
    }
    // Comes before the refusal for a product that is not allowed, so a full tray is answered with
    // the head shake.
    if (!ops::checkTrayAvailable(*this, task)) return refuse(n::shakeno);
    // A button that is not available ends the start without an animation.
    if (state() != n::available) return Value(false);
    if (!allowed) return refuse(Value());
    // The default start runs before the tray is told, so the ingredient begins on work that is
    // under way.
    ops::defaultOnWorkStart(*this, task, Value(), Value());
    ops::startIngredient(*this, task);
    return Value(true);
}

// Announces the ingredient to the worker's tray with the task's duration, or 0 when it has none.
// Nothing is announced when commits to the tray are ignored.
void IngredientButton::startIngredient(const Value& task) {
    if (ignoreCommitOnTray) return;
    const Value actor(taskActor(task));
    if (host::Tray* tray = trayOf(actor)) {
        tray->startIngredient(actor, taskDuration(task).asNumber(0), compoundPosition, compoundTipType, false, Value(this));
    }
}

// The notify object's answer is passed on unchanged, nil included.
Value IngredientButton::onWorkUpdate(const Value& task, double dt) { return askNotify(n::notify_onWorkUpdate, {this, task, dt}); }

// --- finish and commit ---

Value IngredientButton::onWorkFinish_doNotify(const Value& task) { return askNotify(n::notify_onWorkFinish, {this, task}); }

void IngredientButton::onWorkFinish(const Value& task) { productWorkFinish(task); }

Value IngredientButton::productWorkFinish(const Value& task) {
    ObjectWork::onWorkFinish(task);
    stopLoopSample();
    // A task set off by another object ends here: the work is finished and the sound stopped, but
    // this button commits no product.
    const core::Object* rider = fieldOf(task, n::triggeredBy).asObject();
    if (rider && rider != this) return {};
    return ops::onIngredientFinished(*this, task);
}

// Turns finished work into a product on the tray. The ingredients may change the product's name
// and then get their onCommit; if the last answer is nil and the name is valid, the product is
// delivered here. The return value tells whether it was dealt with.
Value IngredientButton::onIngredientFinished(const Value& task) {
    if (Value verdict = ops::onWorkFinish_doNotify(*this, task); !verdict.isNil()) {
        return verdict;
    }
    const Value worker(taskActor(task));
    host::Tray* tray = trayOf(worker);
    if (!tray) return Value(false);
    host::Level* lv = host::Level::current(runtime());
    if (lv && lv->get(n::miniGameFailed).truthy()) {
        // The flag is cleared so that one failed minigame costs one product and not the next as
        // well.
        lv->set(n::miniGameFailed, false);  // that product is lost
        return Value(false);
    }
    if (!tray->commitIngredient(worker, Value(this))) return Value(false);
    // Stays true when no ingredient has an onCommit, in which case the delivery further down is
    // skipped.
    Value result(true);

    // A dummy product stands for itself, under its own name and as the sole ingredient; otherwise
    // the tray tells what has been gathered.
    Value name(ingredientName);
    TablePtr ingredients = Table::list({this});
    if (!isSet(dummyProducts)) {
        name = Value(tray->getCurrentIngredients(worker));
        ingredients = tray->getCurrentIngredientList(worker);
    }
    // A list of its own, so the loops and the test for the last entry do not depend on changes to
    // the tray during the commits.
    const std::vector<Value> listed = ingredients->array();
    for (const Value& ingredient : listed) {
        // Each ingredient sees the name left by those before it, so the last replacement wins. An
        // empty text changes nothing.
        const Value replaced = core::askIfBound(ingredient, n::getProductToCommit, {name});
        if (replaced.isString() && !replaced.asString().empty()) name = replaced;
    }

    const Value position = tray->getProductGlobalPositionCenter(worker, Value(this));
    const Value x = fieldOf(position, n::x);
    const Value y = fieldOf(position, n::y);
    // Without a number there is one round. An amount of 2.5 gives three, for k = 0, 1 and 2.
    const double times = amountOfRestock.isNumber() ? amountOfRestock.asNumber() : 1;
    for (double k = 0; k < times; ++k) {
        for (std::size_t i = 0; i < listed.size(); ++i) {
            core::Object* ingredient = listed[i].asObject();
            if (!ingredient || !core::respondsTo(*ingredient, n::onCommit)) continue;
            // Each answer overwrites the one before, so the last ingredient asked in the last
            // round decides. The final argument is true for the last entry of each round.
            result = core::first(ingredient->call(n::onCommit, {task, name, x, y, i + 1 == listed.size()}));
        }
    }

    const Str product = core::fromValue<Str>(name);
    host::ProductManager& products = host::ProductManager::of(runtime());
    // Nil means that no ingredient delivered the product itself. A name that is no valid product
    // leaves the result nil, and the tray keeps its ingredients.
    if (result.isNil() && products.isValidProduct(product, true)) {
        if (!ignoreCommitOnTray) {
            const Value settings = products.getProductSettings(product);
            Value minigame = fieldOf(settings, n::createMiniGame);
            // createMiniGame takes precedence; deliverMinigame is looked at when the first is
            // missing.
            if (minigame.isNil()) minigame = fieldOf(settings, n::deliverMinigame);
            if (!minigame.isNil()) {
                ops::startMiniGameFromFinish(*this, task, Value(tray), name, position, minigame, fieldOf(settings, n::posMinigame),
                                             fieldOf(settings, n::anchorMinigame));
            } else {
                host::levelLog(runtime(), "work", "takes", host::logName(runtime(), worker) + ": " + product.str() + " from " + host::logName(runtime(), Value(this)));
                tray->commitProduct(worker, product, position, Value(this));
            }
        }
        // Counts as dealt with even when ignoreCommitOnTray kept the product off the tray.
        result = Value(true);
    }
    // Nil and false leave the ingredients on the tray.
    if (isSet(result)) tray->clearCurrentIngredients(worker);
    return result;
}

void IngredientButton::startMiniGameFromFinish(const Value& task, const Value& trayArg, const Value& name, const Value& position,
                                               const Value& minigameId, const Value& minigamePosition, const Value& minigameAnchor) {
    // Without a position in the product's settings the minigame appears at the button.
    const Value where = minigamePosition.isNil() ? pointOf(x(), y()) : minigamePosition;
    const Value worker(taskActor(task));
    const Str product = core::fromValue<Str>(name);
    const bool created = ops::createMiniGameIngredient(*this, minigameId, where, minigameAnchor, name);
    host::Level* lv = host::Level::current(runtime());
    auto* tray = trayArg.as<host::Tray>();
    // A minigame that could not be made would leave the product to whichever minigame ends next.
    if (!created || !lv) {
        if (tray) tray->commitProduct(worker, product, position, Value(this));
        return;
    }
    // The handler runs when the minigame ends, by which time these objects may be gone. It
    // therefore holds references and looks them up then.
    const core::ObjectRef button = ref();
    const core::ObjectRef trayRef = trayArg.asObjectRef();
    const core::ObjectRef workerRef = worker.asObjectRef();
    // The level has one such entry, so setting it replaces a handler stored there before.
    lv->set(n::onMiniGameComplete, Value(core::makeFunction(n::onMiniGameComplete, [button, trayRef, workerRef, product, position](const Values& a) -> Values {
        core::Object* level = core::arg(a, 0).asObject();
        auto* self = button.as<IngredientButton>();
        if (level && level->get(n::miniGameFailed).truthy()) {
            // Clears the flag for the next minigame. The worker gets the head shake and the
            // product is not delivered.
            level->set(n::miniGameFailed, false);
            if (self) self->call(n::doWrongAnimationOnCharacter, {workerRef, n::shakeno});
            return {};
        }
        if (auto* t = trayRef.as<host::Tray>()) t->commitProduct(Value(workerRef), product, position, Value(button));
        return {};
    })));
}

// Returns nil after the default handling, and that is what lets onIngredientFinished deliver the
// product.
Value IngredientButton::onCommit(const Value& task, const Value& name, const Value& x, const Value& y, const Value& isLast) {
    // The notify object is asked once per round, at the last ingredient, and its answer replaces
    // the default handling.
    if (isLast.truthy() && notifyTarget()) {
        if (Value answer = askNotify(n::notify_onCommit, {task, this, name, x, y}); !answer.isNil()) return answer;
    }
    if (name.isString() && host::ProductManager::of(runtime()).isValidProduct(name.asStr(), true)) {
        core::Object* worker = taskActor(task);
        // defaultOnCommit has no parameter for the worker, so the worker is left in this field for
        // the length of the call and cleared afterwards.
        committingWorker_ = worker ? worker->ref() : core::ObjectRef();
        ops::defaultOnCommit(*this, name, x, y);
        committingWorker_ = {};
    }
    return {};
}

void IngredientButton::defaultOnCommit(const Value& /*name*/, const Value& /*x*/, const Value& /*y*/) {
    cpp_onProductTaken();
    // Happens before the stock check, so a button without stock is deactivated too.
    if (isSet(deactivateOnWorkFinish)) setIngredientState(n::inactive, false);
    if (!usesStock || stock <= 0) return;
    host::Tray* tray = trayOf(Value(committingWorker_));
    // Falls back to the level's default tray when no worker is known, as in a direct call by name.
    if (!tray) {
        host::Level* lv = host::Level::current(runtime());
        tray = lv ? lv->getDefaultTray() : nullptr;
    }
    // Stock is left alone here while the tray is making a compound; without a tray the unit is
    // taken off.
    if (!tray || !tray->isMakingCompound()) decStock(true);
}

// --- tray removal and stock ---

Values IngredientButton::onRemoveProductFromTray(const Value& tray, const Value& product) {
    // Stays null when no handler is named or there is no level to find it in.
    core::Object* handler = nullptr;
    if (removeTrayHandler.isString()) {
        // The special name makes the button its own handler, with no search in the level.
        if (removeTrayHandler.asStr() == n::self) {
            handler = this;
        } else if (host::Level* lv = host::Level::current(runtime())) {
            handler = core::first(lv->call(n::resolveSprite, {removeTrayHandler})).asObject();
        }
    }
    bool handled = core::askIfBound(handler, ops::handleRemoveProductFromTray, {tray, product}).truthy();
    // Leaves out the button when it was the handler already, or one removal would move the product
    // and raise the stock twice.
    if (restockableFromTray && handler != this && ops::handleRemoveProductFromTray(*this, tray, product)) handled = true;
    // The first value tells whether somebody dealt with the removal; the second is false in each
    // case.
    return {handled, false};
}

// Moves the product from the tray to this button, puts its units back into stock and wakes an
// inactive button. Reports true to onRemoveProductFromTray.
bool IngredientButton::handleRemoveProductFromTray(const Value& tray, const Value& product) {
    // Through the global tray class, which data may have amended.
    const Value move = fieldOf(runtime().global(n::Tray), n::removeProductsToTarget);
    // An operation found on the global class takes precedence over the built-in one, which serves
    // as the fallback.
    if (core::isCallable(move)) {
        runtime().call(move, {tray, Table::list({product}), this});
    } else if (auto* t = tray.as<host::Tray>()) {
        t->removeProductsToTarget(Table::list({product}), this);
    }
    if (usesStock) {
        // The worth of the product's source sets the units returned: a worth of 3 gives back 3,
        // and a missing one counts as 1.
        const Value source = fieldOf(product, n::source);
        const Value sourceWorth = fieldOf(source, n::worth);
        incStock(static_cast<int>(sourceWorth.isNumber() ? sourceWorth.asInt(1) : 1), true);
    }
    // A button that was switched off goes through preparing again instead of straight to
    // available.
    if (state() == n::inactive) setIngredientState(n::prepare, false);
    return true;
}

// The order matters to the callback: it runs last and so sees the button after the empty handling
// and the change of state. At stock 0 a button that hides when empty becomes inactive, above 0
// available.
void IngredientButton::onStockChange() {
    if (stock == 0) ops::onStockEmpty(*this);
    if (hideWhenStockEmpty) setIngredientState(stock > 0 ? n::available : n::inactive, false);
    if (core::isCallable(onStockChangedCallback)) runtime().call(onStockChangedCallback, {this});
}

void IngredientButton::onCompoundInterrupt() {
    // Gives back one unit, whatever the worth of the product.
    if (usesStock) incStock(1, true);
}

// --- binding ---

void IngredientButton::bind(core::ClassBuilder<IngredientButton>& b) {
    using T = IngredientButton;
    // The strings are the keys that data uses for these fields, so renaming a member must leave
    // its string as it is.
    b.field<&T::isUsed>("isUsed");
    b.field<&T::prepareAnimation>("prepareAnimation");
    b.field<&T::prepareVisible>("prepareVisible");
    b.field<&T::prepareFrameTime>("prepareFrameTime");
    b.field<&T::prepareCycles>("prepareCycles");
    b.field<&T::decayAnimation>("decayAnimation");
    b.field<&T::decayDuration>("decayDuration");
    b.field<&T::decayVisible>("decayVisible");
    b.field<&T::decayFrameTime>("decayFrameTime");
    b.field<&T::decayCycles>("decayCycles");
    b.field<&T::inactiveFrameTime>("inactiveFrameTime");
    b.field<&T::worth>("worth");
    b.field<&T::blinkWhenAvailable>("blinkWhenAvailable");
    b.field<&T::restockableFromTray>("restockableFromTray");
    b.field<&T::amountOfRestock>("amountOfRestock");
    b.field<&T::ignoreCommitOnTray>("ignoreCommitOnTray");
    b.field<&T::hideWhenStockEmpty>("hideWhenStockEmpty");
    b.field<&T::notifyObjectId>("notifyObjectId");
    b.field<&T::notifyObject>("notifyObject");
    b.field<&T::dependsOnIngredientId>("dependsOnIngredientId");
    b.field<&T::dependsOnIngredient>("dependsOnIngredient");
    b.field<&T::initialState>("initialState");
    b.field<&T::doPrepareAnimation>("doPrepareAnimation");
    b.field<&T::doDecayAnimation>("doDecayAnimation");
    b.field<&T::doInactiveAnimation>("doInactiveAnimation");
    b.field<&T::deactivateOnWorkFinish>("deactivateOnWorkFinish");
    b.field<&T::removeTrayHandler>("removeTrayHandler");
    b.field<&T::dummyProducts>("dummyProducts");
    b.field<&T::onStockChangedCallback>("onStockChangedCallback");
    // These class constants are the tables blinkWith finds by name: the first fades out fully,
    // four times; the second goes down to 0.25, slower and three times.
    b.constant("availableBlink", blinkDescription(0, 75, 4));
    b.constant("attentionBlink", blinkDescription(0.25, 200, 3));

    // Entries bound with op use the constants that the code above calls through; those bound with
    // method give their name as a string.
    b.op(ops::getProductGlobalPositionCenter);
    b.op(ops::getIngredientNameFromResource);
    b.op(ops::getNotifyObject);
    b.method<&T::onStartPreparing>("onStartPreparing");
    b.op(ops::doAvailableBlink);
    b.op(ops::doAttentionBlink);
    b.method<&T::onDecay>("onDecay");
    b.method<&T::onDeactivate>("onDeactivate");
    b.op(ops::allowIngredientWork);
    b.op(ops::onWorkStart_doNotify);
    b.op(ops::startIngredient);
    b.op(ops::checkTrayAvailable);
    b.method<&T::onWorkUpdate>("onWorkUpdate");
    b.op(ops::onWorkFinish_doNotify);
    b.op(ops::onIngredientFinished);
    b.op(ops::startMiniGameFromFinish);
    b.method<&T::onCommit>("onCommit");
    b.op(ops::defaultOnCommit);
    b.method<&T::onRemoveProductFromTray>("onRemoveProductFromTray");
    b.op(ops::handleRemoveProductFromTray);
    b.method<&T::onStockChange>("onStockChange");
    b.method<&T::onCompoundInterrupt>("onCompoundInterrupt");
    b.op(ops::onStockEmpty);
    bindNotify(b);
}

}  // namespace atelier::game
