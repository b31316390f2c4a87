// The notify protocol of product buttons: a button that feeds another (its notify object)
// asks it first, and a product button answers as a notify object here. The answers keep nil
// (no opinion) apart from false.
#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/products/restockHelpers.hpp"
#include "game/products/restockerNames.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = restockerNames;
using core::Str;
using core::Value;
using core::Values;

using core::fieldOf;

namespace {


// The ingredient names on the actor's tray followed by the source's own: a source that
// completes a compound matches the compound's product.
bool completesCompound(host::Tray* tray, const Value& actor, const Str& own, const Value& wanted) {
    return tray && Value(Str(tray->getCurrentIngredients(actor).str() + own.str())) == wanted;
}

}  // namespace

// --- names and the commit check, as the source asks ---

Value IngredientButton::getIngredientNameForLogic() {
    if (Value answer = askNotify(n::notify_getIngredientNameForLogic, {Value(this)}); !answer.isNil()) return answer;
    return Value(ingredientName);
}

Value IngredientButton::notify_getIngredientNameForLogic(const Value& source) { return fieldOf(source, n::ingredientName); }

Value IngredientButton::getIngredientNameForHints() {
    if (Value answer = askNotify(n::notify_getIngredientNameForHints, {Value(this)}); !answer.isNil()) return answer;
    return Value(ingredientName);
}

Value IngredientButton::notify_getIngredientNameForHints(const Value& source) { return fieldOf(source, n::ingredientName); }

bool IngredientButton::isValidProductForCommit(const Value& task, const Value& productName) {
    const Value answer = askNotify(n::notify_isValidProductForCommit, {task, Value(this), productName});
    return !answer.isNil() && answer.truthy();
}

Value IngredientButton::notify_isValidProductForCommit(const Value& /*task*/, const Value& /*source*/, const Value& /*productName*/) {
    return Value(true);
}

// --- work, as a notify object answers ---

bool IngredientButton::allowIngredientWork_forNotifyObject(const Value& target, const Value& actor) {
    const Value wanted = fieldOf(target, n::ingredientName);
    return Value(ingredientName) == wanted || completesCompound(trayOf(actor), actor, ingredientName, wanted);
}

Value IngredientButton::notify_allowWork(const Value& /*source*/, const Value& /*actor*/) {
    if (maxStock <= 0) return Value(true);
    const bool room = stock < maxStock;
    if (!room) core::callOp(*this, n::doAttentionBlink, &IngredientButton::doAttentionBlink);
    return Value(room);
}

Value IngredientButton::notify_onWorkStart(const Value& source, const Value& task) {
    auto* feeder = source.as<IngredientButton>();
    if (!feeder) return {};
    const Value actor(taskActor(task));
    const bool room = !usesStock || allowRestockOverload || stock < maxStock;
    const bool accepted = feeder->state() == n::available &&
                          core::callOp(*feeder, n::allowIngredientWork_forNotifyObject, &IngredientButton::allowIngredientWork_forNotifyObject,
                                       Value(this), actor) &&
                          room;
    if (!accepted) {
        feeder->call(n::doWrongAnimation, {task, Value()});
        return Value(false);
    }
    host::Tray* tray = trayOf(actor);
    // Only an accepted start clears the tray's compound in making: a refusal keeps it whole.
    if (tray && feeder->ingredientName == ingredientName) tray->clearCurrentIngredients(actor);
    feeder->call(n::defaultOnWorkStart, {task, Value(), Value()});
    if (ignoreCommitOnTray) return Value(true);
    runtime().assertion(tray != nullptr, "Actor '" + runtime().toText(actor) + "' does not have a tray!");
    if (tray && tray->makesValidProductOrStart(actor, feeder->ingredientName)) {
        tray->startIngredient(actor, taskDuration(task).asNumber(0), feeder->compoundPosition, feeder->compoundTipType, true, source);
    }
    return Value(true);
}

Value IngredientButton::notify_onWorkFinish(const Value& /*source*/, const Value& /*task*/) { return {}; }

// --- the commit to the notify object ---

Value IngredientButton::notify_onCommit(const Value& /*task*/, const Value& source, const Value& name, const Value& /*x*/, const Value& /*y*/) {
    core::Object* feeder = source.asObject();
    if (!feeder || !host::hasOp(*feeder, n::commitTo)) return {};
    return core::first(feeder->call(n::commitTo, {Value(this), name}));
}

Value IngredientButton::commitTo(const Value& target, const Value& productName) {
    core::Object* to = target.asObject();
    if (!to) return {};
    const host::Point from = host::readPoint(core::callOp(*this, n::getProductGlobalPositionCenter, &IngredientButton::getProductGlobalPositionCenter))
                                 .value_or(host::Point{});
    const host::Point landing = host::readPoint(host::askHook(to, n::getProductGlobalPositionCenter)).value_or(from);
    const Value theirs = to->get(n::ingredientName);
    runtime().assertion(theirs == productName, "To facilitate hints, please use the same ingredient name for the restocker " +
                                                   runtime().toText(productName) + " and the to be stocked ingredient " +
                                                   runtime().toText(theirs) + ".");
    const Value handle = deliverStock(*to, from, landing, static_cast<int>(worth));
    core::callOp(*this, n::defaultOnCommit, &IngredientButton::defaultOnCommit, productName, Value(), Value());
    return handle;
}

void IngredientButton::bindNotify(core::ClassBuilder<IngredientButton>& b) {
    using T = IngredientButton;
    b.method(n::getIngredientNameForLogic, &T::getIngredientNameForLogic);
    b.method(n::notify_getIngredientNameForLogic, &T::notify_getIngredientNameForLogic);
    b.method(n::getIngredientNameForHints, &T::getIngredientNameForHints);
    b.method(n::notify_getIngredientNameForHints, &T::notify_getIngredientNameForHints);
    b.method(n::isValidProductForCommit, &T::isValidProductForCommit);
    b.method(n::notify_isValidProductForCommit, &T::notify_isValidProductForCommit);
    b.method(n::allowIngredientWork_forNotifyObject, &T::allowIngredientWork_forNotifyObject);
    b.method(n::notify_allowWork, &T::notify_allowWork);
    b.method(n::notify_onWorkStart, &T::notify_onWorkStart);
    b.method(n::notify_onWorkFinish, &T::notify_onWorkFinish);
    b.method(n::notify_onCommit, &T::notify_onCommit);
    b.method(n::commitTo, &T::commitTo);
    b.method(n::onReceiveNotifyCommit, &T::onReceiveNotifyCommit);
}

}  // namespace atelier::game
