#include "game/products/Restocker.hpp"

#include <string>

#include "core/Runtime.hpp"
#include "game/objects/ProgressBar.hpp"
#include "game/products/restockHelpers.hpp"
#include "game/products/restockerNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/ProductManager.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = restockerNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

void Restocker::init(const TablePtr& setup) {
    Base::init(setup);
    if (!restockObjectIds.isTable()) restockObjectIds = Value(Table::make());
    if (!progressBarOffset.isTable()) progressBarOffset = Value(host::pointTable({0, 0}));
    if (!restockObjects.isTable()) restockObjects = Value(Table::make());
}

std::vector<host::IngredientButton*> Restocker::linkedButtons() const { return buttonsIn(restockObjects); }

ProgressBar* Restocker::bar() const { return progressBar.as<ProgressBar>(); }

double Restocker::workDurationMs() const { return get(n::workDuration).asNumber(500); }

void Restocker::onLevelInitialized() {
    host::ProductManager& products = host::ProductManager::of(runtime());
    if (products.possible().empty()) return;  // nothing to stock: the layout's clickability stays
    const TablePtr linked = Table::make();
    std::string suffix;
    if (const TablePtr ids = restockObjectIds.asTable()) {
        for (const Value& id : ids->array()) {
            if (host::IngredientButton* button = usedButtonNamed(runtime(), id)) {
                linked->append(Value(button));
                button->restocker = Value(this);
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
    restockObjectIds = Value(Table::make());
    setClickable(true);
    if (showProgressBar) progressBar = Value(addHiddenProgressBar(*this, host::readPoint(progressBarOffset).value_or(host::Point{})));
}

bool Restocker::isRestockAvailable() {
    for (const host::IngredientButton* b : linkedButtons()) {
        if (b->stock < b->maxStock) return true;
    }
    return false;
}

Value Restocker::onWorkStart(const Value& task) {
    if (!core::callOp(*this, n::isRestockAvailable, &Restocker::isRestockAvailable)) {
        for (host::IngredientButton* b : linkedButtons()) host::callHook(b, n::doAvailableBlink);
        playSample(stockFullSound);
        return Value(false);
    }
    progress = 0;
    if (ProgressBar* shown = bar()) {
        shown->setProgress(0);
        shown->setVisible(true);
    }
    if (core::Object* worker = host::LevelObject::taskActor(task)) {
        host::callHook(worker, n::playAnimation, {get(n::workAnimation), Value(-1), get(n::workFrameTime), Value()});
        worker->set(n::direction, get(n::workDirection));
    }
    host::setTaskDuration(task, workDurationMs());
    return Value(true);
}

Value Restocker::onWorkUpdate(const Value& /*task*/, double dt) {
    if (ProgressBar* shown = bar()) {
        progress += dt;
        const double whole = workDurationMs();
        shown->setProgress(whole > 0 ? progress / whole : 1);
    }
    return {};
}

void Restocker::onWorkFinish(const Value& task) {
    host::callHook(host::LevelObject::taskActor(task), n::playDefaultAnimation);
    if (ProgressBar* shown = bar()) shown->setVisible(false);
    core::callOp(*this, n::increaseStock, &Restocker::increaseStock, restockAmount);
}

void Restocker::increaseStock(double amount) {
    const host::Point from = levelPointOf(*this);
    for (host::IngredientButton* b : linkedButtons()) {
        if (b->stock >= b->maxStock) continue;
        deliverStock(*b, from, levelPointOf(*b), b->refillAmount(static_cast<int>(amount)));
        host::LevelHints::of(runtime()).revokeHint(Value(n::Restock), Value(this));
    }
}

void Restocker::throwRestockObjectCopies() {
    host::Level* lv = host::Level::current(runtime());
    const Value layer = lv ? Value(&lv->topLayer()) : Value();
    const host::Point from = levelPointOf(*this);
    for (host::IngredientButton* b : linkedButtons()) {
        const host::Point to = levelPointOf(*b);
        b->call(n::throwCopy, {Value(from.x), Value(from.y), Value(to.x), Value(to.y), layer});
    }
}

void Restocker::bind(core::ClassBuilder<Restocker>& b) {
    using T = Restocker;
    b.field(n::restockObjectIds, &T::restockObjectIds);
    b.field(n::restockAmount, &T::restockAmount);
    b.field(n::stockFullSound, &T::stockFullSound);
    b.field(n::showProgressBar, &T::showProgressBar);
    b.field(n::progressBarOffset, &T::progressBarOffset);
    b.field(n::customizationImage, &T::customizationImage);
    b.field(n::restockObjects, &T::restockObjects);
    b.field(n::progressBar, &T::progressBar);
    b.field(n::progress, &T::progress);
    b.method(n::onWorkUpdate, &T::onWorkUpdate);
    b.method(n::isRestockAvailable, &T::isRestockAvailable);
    b.method(n::increaseStock, &T::increaseStock);
    b.method(n::throwRestockObjectCopies, &T::throwRestockObjectCopies);
}

}  // namespace atelier::game
