/*
 * Lets a product button borrow a station's work: the click queues the station's task and marks
 * this button on it, the start checks the shelf and sets the station up, and the commit sends
 * stock to the shelf. The station is looked up once, when the level is initialised, and the later
 * steps rely on it; without it, clicks and starts answer false. The station's original minigame
 * and product name are read at that same moment and serve buttons that give none of their own.
 */
#include "game/products/WorkstationIngredientButton.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/products/productNames.hpp"
#include "game/products/restockHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = productNames;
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
    // Comes first so that a dummyProducts given in the setup is already in place: only a nil one
    // becomes true below, while an explicit false stays.
    IngredientButton::init(setup);
    // The commit takes the button's own product, not what the worker's tray holds.
    if (dummyProducts.isNil()) dummyProducts = Value(true);
}

void WorkstationIngredientButton::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    host::Level* lv = host::Level::current(runtime());
    if (!lv || workstationName.empty()) return;
    creationStation = core::first(lv->call(n::getObject, {workstationName}));
    core::Object* at = station();
    runtime().assertion(at != nullptr, "Workstation '" + workstationName.str() + "' of '" + runtime().toText(get(n::name)) + "' was not found");
    if (!at) return;
    // Read while the station still has its own values; setUpStation later overwrites both.
    originalMinigameID = at->get(n::workMiniGameID);
    originalIngredientName = at->get(n::ingredientName);
}

// --- click and work, carried by the station's work task ---

Value WorkstationIngredientButton::getWorkCharacter() {
    core::Object* at = station();
    return at ? core::first(at->call(n::getWorkCharacter)) : Value();
}

Value WorkstationIngredientButton::onClick() {
    core::Object* at = station();
    if (!at) return Value(false);
    const Value worker = ops::getWorkCharacter(*this);
    // A blocked or missing worker gets no task, as at any other object.
    if (!worker.asObject()) return Value(false);
    if (!core::first(at->call(n::allowWork, {worker})).truthy()) return Value(false);
    const Value task = core::first(at->call(n::onClickAddWorkTask));
    // The queued task may come back as an object or as a table, and either gets the mark that ties
    // it to this button. Anything else counts as no task.
    if (core::Object* t = task.asObject()) {
        t->set(n::triggeredBy, this);
    } else if (const TablePtr& desc = task.asTable()) {
        desc->set(n::triggeredBy, this);
    } else {
        return Value(false);
    }
    return Value(true);
}

Value WorkstationIngredientButton::onWorkStart(const Value& task) {
    core::Object* at = station();
    const Value actor(taskActor(task));
    if (!at || !actor.asObject()) return Value(false);
    // Asked before the shelf is looked at, so a refusing station causes neither blink nor sound.
    if (!core::first(at->call(n::canOrStartWorkOnBy, {actor})).truthy()) return Value(false);
    // A shelf without a stock limit is never full.
    if (auto* shelf = dynamic_cast<host::IngredientButton*>(notifyTarget()); shelf && shelf->maxStock > 0 && shelf->stock >= shelf->maxStock) {
        core::callIfBound(shelf, ops::doAvailableBlink);
        if (nonEmptyText(stockFullSound)) playSample(stockFullSound);
        return Value(false);
    }
    // Comes after both refusals, so a refused start doesn't write this button's minigame or
    // product name to the station.
    if (throwCopyToWorkstation) setUpStation(*at);
    return Value(true);
}

void WorkstationIngredientButton::setUpStation(core::Object& at) {
    // Both values are written even when this button gives none, because another button sharing the
    // station may have left its own there. If one button sets minigame A and the next gives none,
    // the next gets the original back, not A.
    at.set(n::workMiniGameID, workMiniGameID.isNil() ? originalMinigameID : workMiniGameID);
    at.set(n::ingredientName, ingredientName.empty() ? originalIngredientName : Value(ingredientName));
    host::Level* lv = host::Level::current(runtime());
    // Without a current level the station is still set up; only the flying copy is left out, as it
    // needs the top layer.
    if (!lv) return;
    const Point from = levelPointOf(*this);
    const Point to = levelPointOf(at);
    call(n::throwCopy, {from.x, from.y, to.x, to.y, &lv->topLayer()});
}

void WorkstationIngredientButton::onWorkFinish(const Value& task) {
    // The button holds no claim of its own: the station's finish releases the worker.
    // The level forgets a loss nobody waits for, so the station tells whether its own minigame
    // was lost; a loss the level still holds is read and cleared by the ordinary finish.
    host::Level* lv = host::Level::current(runtime());
    const bool levelHoldsLoss = lv && lv->get(n::miniGameFailed).truthy();
    if (!levelHoldsLoss && core::askIfBound(station(), n::workMiniGameLost).truthy()) return;
    ops::onIngredientFinished(*this, task);
}

// --- delivery to the shelf ---

Value WorkstationIngredientButton::commitTo(const Value& targetArg, const Value& productName) {
    core::Object* target = targetArg.asObject();
    if (!target) return {};
    // The centre is also the fallback for both ends of the flight; the button's own position
    // stands in when the centre can't be read.
    const Point centre = pointOr(ops::getProductGlobalPositionCenter(*this), {x(), y()});
    Point from = centre;
    if (core::Object* at = station(); throwCopyToWorkstation && at) from = pointOr(core::askIfBound(at, n::getThrowPosition), centre);
    const Point to = pointOr(core::askIfBound(target, ops::getProductGlobalPositionCenter), centre);
    // Only the whole part of worth is passed on: 2.5 would count as 2.
    const Value handle = deliverStock(*this, *target, from, to, static_cast<int>(worth));
    host::levelLog(runtime(), "work", "makes", host::logName(runtime(), creationStation) + ": " + host::logName(runtime(), targetArg) + " +" +
                                                   std::to_string(static_cast<int>(worth)) + " from " + name().str());
    ops::defaultOnCommit(*this, productName, Value(), Value());
    return handle;
}

void WorkstationIngredientButton::restockNotifyObjectDirectly() {
    auto* shelf = dynamic_cast<host::IngredientButton*>(notifyTarget());
    // An overfilled shelf keeps what it has.
    if (!shelf || shelf->stock >= shelf->maxStock) return;
    // Asks for exactly the missing units, whatever the button's worth: a shelf with 2 of 5 gets 3.
    const int room = shelf->maxStock - shelf->stock;
    // Taken from this button's sprite centre, or 0 if that can't be read; a centre at 40 puts the
    // sparkle at -60.
    const double y = pointOr(get(n::scaledSpriteCenter), {0, 0}).y;
    const TablePtr sparkle = Table::of({{n::particle, n::particlesEffects}, {n::emitter, n::eventScore}, {n::ey, y - 100}, {n::eScale, 2}});
    animate(*shelf, {sparkle});
    deliverStock(*this, *shelf, levelPointOf(*this), levelPointOf(*shelf), room);
}

// --- binding ---

void WorkstationIngredientButton::bind(core::ClassBuilder<WorkstationIngredientButton>& b) {
    using T = WorkstationIngredientButton;
    b.field<&T::workstationName>("workstationName");
    b.field<&T::creationStation>("creationStation");
    b.field<&T::throwCopyToWorkstation>("throwCopyToWorkstation");
    b.field<&T::originalMinigameID>("originalMinigameID");
    b.field<&T::originalIngredientName>("originalIngredientName");
    b.field<&T::stockFullSound>("stockFullSound");
    b.method<&T::commitTo>("commitTo");
    b.method<&T::restockNotifyObjectDirectly>("restockNotifyObjectDirectly");
}

}  // namespace atelier::game
