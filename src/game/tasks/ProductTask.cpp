/*
 * Runs a product order on a level object, from the first icon to delivery or time-out. start()
 * takes the object over and fills `pool_` and `additive_`; update() moves names from there into
 * `shown_`, the products still owed, and then runs the clock. workStarted() pays off `shown_` from
 * the hero's tray, and runClock() passes the order once the balloon is empty and the delivered
 * count is complete. The lists and the balloon's slots must change together, since one decides
 * what is accepted and the other when the order is done.
 */
#include "game/tasks/ProductTask.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Str;
using core::Value;
using core::Values;

// Bad settings throw here, before the object is taken over. An empty list is refused as well as a
// name that is not a string, so start() can read `productNames` without checking it again. An
// additive order must give its interval explicitly; zero is allowed.
void ProductTask::init(const core::TablePtr& setup) {
    ObjectChallengeTask::init(setup);
    const core::TablePtr names = productNames.asTable();
    bool good = names && names->length() > 0;
    for (const Value& v : names ? names->array() : std::vector<Value>{}) good = good && v.isString();
    if (!good) throw core::Error("ProductTask: productNames must be a list of product names, got " + productNames.describe());
    if (additiveProduct && !(setup && setup->get(n::timeOrderAdditiveProduct).isNumber() && timeOrderAdditiveProduct >= 0)) {
        throw core::Error("ProductTask: an additive order needs timeOrderAdditiveProduct, the ms between two products");
    }
    // update() compares this stage with the current one and ends the order when they differ.
    if (host::Level* level = host::Level::current(runtime())) levelStage = level->getGameplayStage();
}

core::TablePtr ProductTask::list(const std::vector<Str>& names) {
    core::TablePtr t = core::Table::make();
    for (const Str& name : names) t->append(Value(name));
    return t;
}

Str ProductTask::iconOf(const Str& name) const { return host::ProductManager::of(runtime()).getProductIconId(name); }

Value ProductTask::start() {
    auto* node = dynamic_cast<host::GameNode*>(actor());
    if (!node) return Value(false);
    takeOver(*node);
    addBalloon(*node);
    for (const Value& v : productNames.asTable()->array()) pool_.push_back(v.asStr());
    additive_ = pool_;
    origNumProdAdditive = origNumProductNormal = static_cast<double>(pool_.size());
    // Without a positive `timeOrder` the order has no limit: the remaining time stays 0, the clock
    // never lowers it, and the miss test in update() needs a value below 0.
    productTimeOrder = timeOrder > 0 ? timeOrder : 0;
    shouldShowGreenRect = productTimeOrder != 0;
    // Starting from 0, the first additive product appears in the first update with a positive
    // `dt`.
    nextProductIn_ = 0;
    std::string asked = host::logName(runtime(), customer) + ":";
    for (const Str& name : pool_) asked += " " + name.str();
    host::levelLog(runtime(), "event", "productOrder", asked);
    return {};
}

void ProductTask::orderReady() {
    // The order is all there: its clock may run from now on, once (a click pauses it until the next delivery).
    isMakingOrder = true;
    canStartTimer = true;
    if (host::OrderBalloon* b = balloon(); b && shouldShowGreenRect) b->showTimeBar();
}

void ProductTask::fillBalloon(double dt) {
    host::OrderBalloon* b = balloon();
    if (isMakingOrder || !b) return;
    // A plain order shows all its products in one update, and its clock may start in that same
    // update.
    if (!additiveProduct) {
        core::TablePtr icons = core::Table::make();
        for (const Str& name : pool_) icons->append(Value(iconOf(name)));
        b->addSlots(Value(icons));
        shown_.insert(shown_.end(), pool_.begin(), pool_.end());
        pool_.clear();
        additive_.clear();
        b->update(1, false);
        orderReady();
        return;
    }
    if (!additive_.empty()) {
        nextProductIn_ -= dt;
        // The test is strictly below zero: with an interval of 500 and updates of 100 ms, the
        // fifth update after a product reaches 0 and the sixth brings the next one.
        if (nextProductIn_ < 0) {
            const Str name = additive_.front();
            additive_.erase(additive_.begin());
            std::erase(pool_, name);
            b->addSlot(Value(iconOf(name)));
            shown_.push_back(name);
            b->update(1, false);
            nextProductIn_ = timeOrderAdditiveProduct;
        }
    }
    if (additive_.empty()) orderReady();
}

void ProductTask::runClock(double dt) {
    host::OrderBalloon* b = balloon();
    if (!canStartTimer || !b) return;
    if (b->slotCount() > 0) {
        if (shouldShowGreenRect) {
            productTimeOrder -= dt;
            // With 2500 of 10000 ms left the bar shows 0.25. The clamp keeps it at 0 in the update
            // where the time drops below zero.
            b->SetFraction(std::max(0.0, productTimeOrder / timeOrder));
        }
    } else if (numDeliveredProducts == origNumProductNormal) {
        // The count is needed besides the empty balloon. In an additive order of three, the first
        // product can be delivered before the second appears, which leaves no slots but only 1 of
        // 3 delivered.
        isOrderFinished = true;
        host::levelLog(runtime(), "event", "productOrderDone", host::logName(runtime(), customer));
        passEventStep();
        triggerAnimation(onPassedAnimation);
        if (!finishCalled()) finish();
    }
}

// The order ends through finish(), never through the return value. A changed gameplay stage ends
// it without passing or failing a step.
bool ProductTask::update(double dt) {
    if (finishCalled()) return false;
    host::Level* level = host::Level::current(runtime());
    if (level && level->getGameplayStage() != levelStage) {
        finish();
        return false;
    }
    fillBalloon(dt);
    runClock(dt);
    // runClock() has already run, so an order completed in this update counts as passed and is not
    // also missed.
    if (!finishCalled() && productTimeOrder < 0 && !isOrderFinished) {
        isOrderFinished = true;
        host::levelLog(runtime(), "event", "productOrderMissed", host::logName(runtime(), customer));
        // The step is failed before the animation is triggered, because triggerAnimation()
        // finishes the task and finish() may put the balloon away.
        if (host::OrderBalloon* b = balloon(); b && b->slotCount() > 0 && failProductTaskFailStep) failEventStep();
        triggerAnimation(onFailedAnimation);
        if (!finishCalled()) finish();
    }
    return false;
}

// Ends the order even when `id` is nil or an animation is already running, so a call from a script
// closes the task too.
void ProductTask::triggerAnimation(const Value& id) {
    ObjectChallengeTask::triggerAnimation(id);
    if (!finishCalled()) finish();
}

// The clock stops before the click is passed on, so the time until the next delivery is not
// counted against the order.
Values ProductTask::clicked(const Values& args) {
    canStartTimer = false;
    return ownClick(args);
}

// Goes through the tray and lets each product pay for one matching entry. With a, b, a asked for
// and a, a, c on the tray, both a are delivered, b is still owed and c stays on the tray. The
// result tells whether at least one product was delivered.
Values ProductTask::workStarted(const Values& args) {
    if (shown_.empty()) return {false};
    host::Level* level = host::Level::current(runtime());
    host::Tray* tray = level ? level->getTray(level->heroValue()) : nullptr;
    host::OrderBalloon* b = balloon();
    if (!tray || !b) return {false};
    bool delivered = false;
    for (host::Product* product : tray->products()) {
        const auto it = std::find(shown_.begin(), shown_.end(), product->name());
        if (it == shown_.end()) continue;
        // The icon is looked up before the erase below, which makes `it` invalid.
        b->removeSlot(Value(iconOf(*it)));
        shown_.erase(it);
        canStartTimer = true;
        if (b->slotCount() == 0) {
            b->hideTimeBar();
            b->hide();
        }
        tray->removeIconToTarget(Value(product), customer);
        tray->removeProduct(Value(product));
        numDeliveredProducts += 1;
        delivered = true;
        host::levelLog(runtime(), "event", "productDelivered", host::logName(runtime(), customer) + ": " + product->name().str());
        // The object's own work start runs once for each delivered product, and its result is not
        // used.
        ownWorkStart(args);
    }
    return {delivered};
}

// The base gives the object back first. The balloon is emptied and hidden only in a gameplay
// level, while the lists are cleared in either case, after which workStarted() refuses work and no
// product is requested.
void ProductTask::finish() {
    ObjectChallengeTask::finish();
    host::Level* level = host::Level::current(runtime());
    if (host::OrderBalloon* b = balloon(); b && level && level->get(n::isGamePlayLevel).truthy()) {
        b->SetFraction(0);
        b->hideTimeBar();
        b->hide();
    }
    isOrderFinished = true;
    pool_.clear();
    additive_.clear();
    shown_.clear();
}

// Nothing is to be clicked before the first product shows or after the last one is delivered.
Value ProductTask::getRequestClick() const { return shown_.empty() ? Value() : ObjectChallengeTask::getRequestClick(); }

Value ProductTask::getRequestProduct() const {
    // The first product asked for that the heroine does not carry yet.
    const host::Level* level = host::Level::current(runtime());
    const host::Tray* tray = level ? level->getTray(level->heroValue()) : nullptr;
    std::vector<Str> carried;
    if (tray) {
        for (const host::Product* p : tray->products()) carried.push_back(p->name());
    }
    // Each carried product covers one entry only: with a, a, b asked for and a single a on the
    // tray, the second a is returned. Nil means that everything shown is already carried.
    for (const Str& name : shown_) {
        if (const auto it = std::find(carried.begin(), carried.end(), name); it != carried.end()) {
            carried.erase(it);
            continue;
        }
        return Value(name);
    }
    return {};
}

void ProductTask::bind(core::ClassBuilder<ProductTask>& b) {
    using T = ProductTask;
    b.field<&T::productNames>("productNames");
    b.field<&T::timeOrder>("timeOrder");
    b.field<&T::additiveProduct>("additiveProduct");
    b.field<&T::timeOrderAdditiveProduct>("timeOrderAdditiveProduct");
    b.field<&T::failProductTaskFailStep>("failProductTaskFailStep");
    b.field<&T::onPassedAnimation>("onPassedAnimation");
    b.field<&T::onFailedAnimation>("onFailedAnimation");
    b.field<&T::productTimeOrder>("productTimeOrder");
    b.field<&T::numDeliveredProducts>("numDeliveredProducts");
    b.field<&T::origNumProdAdditive>("origNumProdAdditive");
    b.field<&T::origNumProductNormal>("origNumProductNormal");
    b.field<&T::shouldShowGreenRect>("shouldShowGreenRect");
    b.field<&T::canStartTimer>("canStartTimer");
    b.field<&T::isMakingOrder>("isMakingOrder");
    b.field<&T::isOrderFinished>("isOrderFinished");
    b.field<&T::levelStage>("levelStage");
    b.field<&T::customer>("customer");
    b.field<&T::orderBalloon>("orderBalloon");
    b.field<&T::playingAnimation>("playingAnimation");
    // The three lists are offered to scripts through getters only, unlike the fields above.
    b.getter<&T::taskObjectsPool>("taskObjectsPool");
    b.getter<&T::taskObjectAdditive>("taskObjectAdditive");
    b.getter<&T::orderBalloonProducts>("orderBalloonProducts");
    b.method<&T::triggerAnimation>("triggerAnimation");
    b.method<&T::getRequestClick>("getRequestClick");
    b.method<&T::getRequestProduct>("getRequestProduct");
}

}  // namespace atelier::game
