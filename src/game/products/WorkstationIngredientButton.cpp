#include "game/products/WorkstationIngredientButton.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/objects/objectNames.hpp"
#include "game/products/productButtonNames.hpp"
#include "game/products/restockHelpers.hpp"
#include "game/products/workstationButtonNames.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = workstationButtonNames;
namespace pn = productButtonNames;
namespace on = objectNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using host::Point;

namespace {

Point pointOr(const Value& v, Point fallback) { return host::readPoint(v).value_or(fallback); }

bool nonEmptyText(const Value& v) { return v.isString() && !v.asString().empty(); }

}  // namespace

// --- set-up ---

void WorkstationIngredientButton::init(const TablePtr& setup) {
    IngredientButton::init(setup);
    // The commit takes the button's own product, not what the worker's tray holds.
    if (dummyProducts.isNil()) dummyProducts = Value(true);
}

void WorkstationIngredientButton::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    host::Level* lv = host::Level::current(runtime());
    if (!lv || workstationName.empty()) return;
    creationStation = core::first(lv->call(n::getObject, {Value(workstationName)}));
    core::Object* at = station();
    runtime().assertion(at != nullptr, "Workstation '" + workstationName.str() + "' of '" + runtime().toText(get(on::name)) + "' was not found");
    if (!at) return;
    originalMinigameID = at->get(on::workMiniGameID);
    originalIngredientName = at->get(on::ingredientName);
}

// --- click and work, carried by the station's work task ---

Value WorkstationIngredientButton::getWorkCharacter() {
    core::Object* at = station();
    return at ? core::first(at->call(on::getWorkCharacter)) : Value();
}

Value WorkstationIngredientButton::onClick() {
    core::Object* at = station();
    if (!at) return Value(false);
    const Value worker = core::callOp(*this, on::getWorkCharacter, &WorkstationIngredientButton::getWorkCharacter);
    // A blocked or missing worker gets no task, as at any other object.
    if (!worker.asObject()) return Value(false);
    if (!core::first(at->call(on::allowWork, {worker})).truthy()) return Value(false);
    const Value task = core::first(at->call(on::onClickAddWorkTask));
    if (core::Object* t = task.asObject()) {
        t->set(on::triggeredBy, Value(this));
    } else if (const TablePtr& desc = task.asTable()) {
        desc->set(Value(on::triggeredBy), Value(this));
    } else {
        return Value(false);
    }
    return Value(true);
}

Value WorkstationIngredientButton::onWorkStart(const Value& task) {
    core::Object* at = station();
    const Value actor(taskActor(task));
    if (!at || !actor.asObject()) return Value(false);
    if (!core::first(at->call(on::canOrStartWorkOnBy, {actor})).truthy()) return Value(false);
    // A shelf without a stock limit is never full.
    if (auto* shelf = dynamic_cast<host::IngredientButton*>(notifyTarget()); shelf && shelf->maxStock > 0 && shelf->stock >= shelf->maxStock) {
        host::callHook(shelf, pn::doAvailableBlink);
        if (nonEmptyText(stockFullSound)) playSample(stockFullSound);
        return Value(false);
    }
    if (throwCopyToWorkstation) setUpStation(*at);
    return Value(true);
}

void WorkstationIngredientButton::setUpStation(core::Object& at) {
    at.set(on::workMiniGameID, workMiniGameID.isNil() ? originalMinigameID : workMiniGameID);
    at.set(on::ingredientName, ingredientName.empty() ? originalIngredientName : Value(ingredientName));
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    const Point from = levelPointOf(*this);
    const Point to = levelPointOf(at);
    call(n::throwCopy, {Value(from.x), Value(from.y), Value(to.x), Value(to.y), Value(&lv->topLayer())});
}

void WorkstationIngredientButton::onWorkFinish(const Value& task) {
    // The button holds no claim of its own: the station's finish releases the worker.
    // The level forgets a loss nobody waits for, so the station tells whether its own minigame
    // was lost; a loss the level still holds is read and cleared by the ordinary finish.
    host::Level* lv = host::Level::current(runtime());
    const bool levelHoldsLoss = lv && lv->get(pn::miniGameFailed).truthy();
    if (!levelHoldsLoss && host::askHook(station(), n::workMiniGameLost).truthy()) return;
    core::callOp(*this, pn::onIngredientFinished, &IngredientButton::onIngredientFinished, task);
}

// --- delivery to the shelf ---

Value WorkstationIngredientButton::commitTo(const Value& targetArg, const Value& productName) {
    core::Object* target = targetArg.asObject();
    if (!target) return {};
    const Point centre = pointOr(core::callOp(*this, pn::getProductGlobalPositionCenter, &IngredientButton::getProductGlobalPositionCenter), {x(), y()});
    Point from = centre;
    if (core::Object* at = station(); throwCopyToWorkstation && at) from = pointOr(host::askHook(at, n::getThrowPosition), centre);
    const Point to = pointOr(host::askHook(target, pn::getProductGlobalPositionCenter), centre);
    const Value handle = deliverStock(*this, *target, from, to, static_cast<int>(worth));
    core::callOp(*this, pn::defaultOnCommit, &IngredientButton::defaultOnCommit, productName, Value(), Value());
    return handle;
}

void WorkstationIngredientButton::restockNotifyObjectDirectly() {
    auto* shelf = dynamic_cast<host::IngredientButton*>(notifyTarget());
    // An overfilled shelf keeps what it has.
    if (!shelf || shelf->stock >= shelf->maxStock) return;
    const int room = shelf->maxStock - shelf->stock;
    const double y = pointOr(get(n::scaledSpriteCenter), {0, 0}).y;
    const TablePtr sparkle = Table::of({{Value(n::particle), Value(n::particlesEffects)},
                                        {Value(n::emitter), Value(n::eventScore)},
                                        {Value(n::ey), Value(y - 100)},
                                        {Value(n::eScale), Value(2)}});
    animate(*shelf, {Value(sparkle)});
    deliverStock(*this, *shelf, levelPointOf(*this), levelPointOf(*shelf), room);
}

// --- binding ---

void WorkstationIngredientButton::bind(core::ClassBuilder<WorkstationIngredientButton>& b) {
    using T = WorkstationIngredientButton;
    b.field(n::workstationName, &T::workstationName);
    b.field(n::creationStation, &T::creationStation);
    b.field(n::throwCopyToWorkstation, &T::throwCopyToWorkstation);
    b.field(n::originalMinigameID, &T::originalMinigameID);
    b.field(n::originalIngredientName, &T::originalIngredientName);
    b.field(n::stockFullSound, &T::stockFullSound);
    b.method(n::commitTo, &T::commitTo);
    b.method(n::restockNotifyObjectDirectly, &T::restockNotifyObjectDirectly);
}

}  // namespace atelier::game
