// The notify protocol of product buttons: a button that feeds another (its notify object)
// asks it first, and a product button answers as a notify object here. The answers keep nil
// (no opinion) apart from false.
#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/products/productNames.hpp"
#include "game/products/restockHelpers.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Str;
using core::Value;
using core::Values;

using core::fieldOf;

namespace {

// The ingredient names on the actor's tray followed by the source's own: a source that
// completes a compound matches the compound's product.
bool completesCompound(host::Tray* tray, const Value& actor, const Str& own, const Value& wanted) {
    // The two texts are joined with no separator and compared whole, so order matters: with "bun"
    // on the tray and "ham" as the source's own name, the wanted name must be "bunham". Without a
    // tray the answer is false.
    return tray && Value(Str(tray->getCurrentIngredients(actor).str() + own.str())) == wanted;
}

}  // namespace

// --- names and the commit check, as the source asks ---

Value IngredientButton::getIngredientNameForLogic() {
    // Only nil falls through to the button's own name; any other answer, even false, is returned
    // as it is.
    if (Value answer = askNotify(n::notify_getIngredientNameForLogic, {this}); !answer.isNil()) return answer;
    return Value(ingredientName);
}

// Reads the name from the asking source and not from this button, so by default a feeding button
// gets its own name back.
Value IngredientButton::notify_getIngredientNameForLogic(const Value& source) { return fieldOf(source, n::ingredientName); }

Value IngredientButton::getIngredientNameForHints() {
    // Hints have a question of their own, so a notify object can show one name and have the logic
    // use another.
    if (Value answer = askNotify(n::notify_getIngredientNameForHints, {this}); !answer.isNil()) return answer;
    return Value(ingredientName);
}

Value IngredientButton::notify_getIngredientNameForHints(const Value& source) { return fieldOf(source, n::ingredientName); }

// Asks with the task, this button and the product name. Nil counts as no here, so a product is
// valid only if the notify object says so.
bool IngredientButton::isValidProductForCommit(const Value& task, const Value& productName) {
    const Value answer = askNotify(n::notify_isValidProductForCommit, {task, this, productName});
    return !answer.isNil() && answer.truthy();
}

// Accepts whatever product is offered. It has to answer true and not nil, because
// isValidProductForCommit reads nil as a refusal.
Value IngredientButton::notify_isValidProductForCommit(const Value& /*task*/, const Value& /*source*/, const Value& /*productName*/) {
    return Value(true);
}

// --- work, as a notify object answers ---

bool IngredientButton::allowIngredientWork_forNotifyObject(const Value& target, const Value& actor) {
    const Value wanted = fieldOf(target, n::ingredientName);
    // Runs on the feeding button, with the notify object as target. Equal names are enough; the
    // tray's contents are read only when the names differ.
    return Value(ingredientName) == wanted || completesCompound(trayOf(actor), actor, ingredientName, wanted);
}

Value IngredientButton::notify_allowWork(const Value& /*source*/, const Value& /*actor*/) {
    // A maximum of zero or less means no limit for this question, so the stock is not looked at.
    if (maxStock <= 0) return Value(true);
    // The comparison is strict: with a maximum of 5, a stock of 4 has room and a stock of 5 does
    // not. The blink marks the refusal on the full button itself.
    const bool room = stock < maxStock;
    if (!room) ops::doAttentionBlink(*this);
    return Value(room);
}

// Runs on the button being fed. It answers nil when the source is no product button of this class,
// false when the start is refused and true when it is accepted.
Value IngredientButton::notify_onWorkStart(const Value& source, const Value& task) {
    auto* feeder = source.as<IngredientButton>();
    if (!feeder) return {};
    const Value actor(taskActor(task));
    // Any one of the three is enough: no stock kept, overload allowed, or stock below the maximum.
    const bool room = !usesStock || allowRestockOverload || stock < maxStock;
    // Has to be settled before the tray is cleared below, since the feeder's check may need the
    // ingredients on it to recognise a compound. A feeder that is not available is refused before
    // that check runs.
    const bool accepted = feeder->state() == n::available && ops::allowIngredientWork_forNotifyObject(*feeder, Value(this), actor) && room;
    if (!accepted) {
        feeder->call(n::doWrongAnimation, {task, Value()});
        return Value(false);
    }
    host::Tray* tray = trayOf(actor);
    // Only an accepted start clears the tray's compound in making: a refusal keeps it whole.
    if (tray && feeder->ingredientName == ingredientName) tray->clearCurrentIngredients(actor);
    feeder->call(n::defaultOnWorkStart, {task, Value(), Value()});
    // Returns before the tray is required, so with this flag set an actor without a tray is
    // accepted too.
    if (ignoreCommitOnTray) return Value(true);
    // The tray is tested once more after the assertion, so a null tray is not used even if
    // execution goes on.
    runtime().assertion(tray != nullptr, "Actor '" + runtime().toText(actor) + "' does not have a tray!");
    if (tray && tray->makesValidProductOrStart(actor, feeder->ingredientName)) {
        tray->startIngredient(actor, taskDuration(task).asNumber(0), feeder->compoundPosition, feeder->compoundTipType, true, source);
    }
    // Also reached when the tray did not take the ingredient: the answer concerns the work, not
    // the tray.
    return Value(true);
}

Value IngredientButton::notify_onWorkFinish(const Value& /*source*/, const Value& /*task*/) { return {}; }

// --- the commit to the notify object ---

Value IngredientButton::notify_onCommit(const Value& /*task*/, const Value& source, const Value& name, const Value& /*x*/, const Value& /*y*/) {
    // The position arguments go unused because commitTo works out both ends of the throw itself. A
    // source that is no object, or does not respond to commitTo, gives nil.
    core::Object* feeder = source.asObject();
    if (!feeder || !core::respondsTo(*feeder, n::commitTo)) return {};
    return core::first(feeder->call(n::commitTo, {this, name}));
}

// Runs on the feeding button: it finds both centres, checks the names, delivers the stock and then
// performs its own default commit. The handle of the thrown copy is returned, or nil if the target
// is no object.
Value IngredientButton::commitTo(const Value& target, const Value& productName) {
    core::Object* to = target.asObject();
    if (!to) return {};
    const host::Point from = host::readPoint(ops::getProductGlobalPositionCenter(*this)).value_or(host::Point{});
    // A target that gives no readable centre gets the start point instead, so the copy has the
    // same start and end.
    const host::Point landing = host::readPoint(core::askIfBound(to, ops::getProductGlobalPositionCenter)).value_or(from);
    const Value theirs = to->get(n::ingredientName);
    runtime().assertion(theirs == productName, "To facilitate hints, please use the same ingredient name for the restocker " +
                                                   runtime().toText(productName) + " and the to be stocked ingredient " +
                                                   runtime().toText(theirs) + ".");
    // The cast drops any fraction of worth. The target's stock is already raised when the default
    // commit below runs.
    const Value handle = deliverStock(*to, from, landing, static_cast<int>(worth));
    ops::defaultOnCommit(*this, productName, Value(), Value());
    return handle;
}

// Makes the protocol reachable by name. Callers depend on that: notify_onCommit finds commitTo
// this way, and the landing callback of a delivery finds onReceiveNotifyCommit.
void IngredientButton::bindNotify(core::ClassBuilder<IngredientButton>& b) {
    using T = IngredientButton;
    b.method<&T::getIngredientNameForLogic>("getIngredientNameForLogic");
    b.method<&T::notify_getIngredientNameForLogic>("notify_getIngredientNameForLogic");
    b.method<&T::getIngredientNameForHints>("getIngredientNameForHints");
    b.method<&T::notify_getIngredientNameForHints>("notify_getIngredientNameForHints");
    b.method<&T::isValidProductForCommit>("isValidProductForCommit");
    b.method<&T::notify_isValidProductForCommit>("notify_isValidProductForCommit");
    b.op(ops::allowIngredientWork_forNotifyObject);
    b.method<&T::notify_allowWork>("notify_allowWork");
    b.method<&T::notify_onWorkStart>("notify_onWorkStart");
    b.method<&T::notify_onWorkFinish>("notify_onWorkFinish");
    b.method<&T::notify_onCommit>("notify_onCommit");
    b.method<&T::commitTo>("commitTo");
    b.method<&T::onReceiveNotifyCommit>("onReceiveNotifyCommit");
}

}  // namespace atelier::game
