/*
 * Refills the linked product buttons when a worker finishes working at this object. Level
 * initialisation turns the configured ids into the restockObjects list and points each linked
 * button's restocker back here. The work hooks then run in order: onWorkStart refuses the task
 * when no button has room, onWorkUpdate moves the optional progress bar, and onWorkFinish hides it
 * and hands out the stock through increaseStock.
 */
#include "game/products/Restocker.hpp"

#include <string>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/objects/ProgressBar.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/products/productNames.hpp"
#include "game/products/restockHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/ProductManager.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

void Restocker::init(const TablePtr& setup) {
    Base::init(setup);
    // Values that are not tables are replaced, so a setup may leave these keys out.
    if (!restockObjectIds.isTable()) restockObjectIds = Value(Table::make());
    if (!progressBarOffset.isTable()) progressBarOffset = Value(host::pointTable({0, 0}));
    if (!restockObjects.isTable()) restockObjects = Value(Table::make());
}

std::vector<host::IngredientButton*> Restocker::linkedButtons() const { return buttonsIn(restockObjects); }

ProgressBar* Restocker::bar() const { return progressBar.as<ProgressBar>(); }

// Falls back to 500 ms when workDuration is not a number. The task's length and the bar's fraction
// both come from here, which keeps the bar in step with the work.
double Restocker::workDurationMs() const { return get(n::workDuration).asNumber(500); }

void Restocker::onLevelInitialized() {
    host::ProductManager& products = host::ProductManager::of(runtime());
    if (products.possible().empty()) return;  // nothing to stock: the layout's clickability stays
    const TablePtr linked = Table::make();
    std::string suffix;
    if (const TablePtr ids = restockObjectIds.asTable()) {
        for (const Value& id : ids->array()) {
            // An id that finds no used button is not linked but still adds c0Suffix, so the parts
            // of the picture's name keep the order of the ids.
            if (host::IngredientButton* button = usedButtonNamed(runtime(), id)) {
                linked->append(button);
                button->restocker = this;
                suffix += products.getProductMainCustomization(button->ingredientName).str();
            } else {
                suffix += n::c0Suffix.str();
            }
        }
    }
    restockObjects = Value(linked);
    if (!customizationImage.empty() && !suffix.empty() && linked->length() > 0) {
        set(n::defaultAnimation, Value(customizationImage.str() + suffix));
        playDefaultAnimation();
    }
    // The ids are spent once the buttons are linked: running this again would find none and leave
    // restockObjects empty.
    restockObjectIds = Value(Table::make());
    setClickable(true);
    // Without showProgressBar no bar is made, so bar() can return null and its callers check for
    // that.
    if (showProgressBar) progressBar = Value(addHiddenProgressBar(*this, host::readPoint(progressBarOffset).value_or(host::Point{})));
}

// One button with room is enough. With no linked buttons the answer is false, so onWorkStart
// refuses the work.
bool Restocker::isRestockAvailable() {
    for (const host::IngredientButton* b : linkedButtons()) {
        if (b->stock < b->maxStock) return true;
    }
    return false;
}

Value Restocker::onWorkStart(const Value& task) {
    // The refusal comes before the progress, the bar and the worker are touched, so there is
    // nothing to undo.
    if (!ops::isRestockAvailable(*this)) {
        for (host::IngredientButton* b : linkedButtons()) core::callIfBound(b, ops::doAvailableBlink);
        playSample(stockFullSound);
        return Value(false);
    }
    progress = 0;
    if (ProgressBar* shown = bar()) {
        shown->setProgress(0);
        shown->setVisible(true);
    }
    // The work animation begun here ends in onWorkFinish, which puts the worker back to the
    // default one.
    if (core::Object* worker = host::LevelObject::taskActor(task)) {
        core::callIfBound(worker, n::playAnimation, {get(n::workAnimation), -1, get(n::workFrameTime), Value()});
        worker->set(n::direction, get(n::workDirection));
    }
    host::setTaskDuration(task, workDurationMs());
    return Value(true);
}

Value Restocker::onWorkUpdate(const Value& /*task*/, double dt) {
    if (ProgressBar* shown = bar()) {
        // progress counts elapsed milliseconds, not a fraction, and moves only while there is a
        // bar.
        progress += dt;
        const double whole = workDurationMs();
        // After 125 of 500 ms the bar stands at 0.25. A duration of 0 shows a full bar instead of
        // dividing by zero.
        shown->setProgress(whole > 0 ? progress / whole : 1);
    }
    return {};
}

void Restocker::onWorkFinish(const Value& task) {
    core::callIfBound(host::LevelObject::taskActor(task), n::playDefaultAnimation);
    if (ProgressBar* shown = bar()) shown->setVisible(false);
    ops::increaseStock(*this, restockAmount);
}

void Restocker::increaseStock(double amount) {
    const host::Point from = levelPointOf(*this);
    std::string refilled;
    for (host::IngredientButton* b : linkedButtons()) {
        // A full button is passed over: no copy flies to it and it is left out of the log line.
        if (b->stock >= b->maxStock) continue;
        const int given = b->refillAmount(static_cast<int>(amount));
        deliverStock(*b, from, levelPointOf(*b), given);
        refilled += (refilled.empty() ? "" : ", ") + b->name().str() + " +" + std::to_string(given);
        host::LevelHints::of(runtime()).revokeHint(n::Restock, this);
    }
    // Two refilled buttons give one line such as "box: milk +2, tea +1"; when nothing was
    // refilled, nothing is logged.
    if (!refilled.empty()) host::levelLog(runtime(), "work", "restocks", name().str() + ": " + refilled);
}

// Full buttons get a copy too, since the stock is not looked at. Without a current level the layer
// is passed as nil.
void Restocker::throwRestockObjectCopies() {
    host::Level* lv = host::Level::current(runtime());
    const Value layer = lv ? Value(&lv->topLayer()) : Value();
    const host::Point from = levelPointOf(*this);
    for (host::IngredientButton* b : linkedButtons()) {
        const host::Point to = levelPointOf(*b);
        b->call(n::throwCopy, {from.x, from.y, to.x, to.y, layer});
    }
}

void Restocker::bind(core::ClassBuilder<Restocker>& b) {
    using T = Restocker;
    b.field<&T::restockObjectIds>("restockObjectIds");
    b.field<&T::restockAmount>("restockAmount");
    b.field<&T::stockFullSound>("stockFullSound");
    b.field<&T::showProgressBar>("showProgressBar");
    b.field<&T::progressBarOffset>("progressBarOffset");
    b.field<&T::customizationImage>("customizationImage");
    b.field<&T::restockObjects>("restockObjects");
    b.field<&T::progressBar>("progressBar");
    b.field<&T::progress>("progress");
    // This hook is introduced by this class, while the start and finish hooks override the base's,
    // so its name is registered here.
    b.method<&T::onWorkUpdate>("onWorkUpdate");
    b.op(ops::isRestockAvailable);
    b.op(ops::increaseStock);
    b.method<&T::throwRestockObjectCopies>("throwRestockObjectCopies");
}

}  // namespace atelier::game
