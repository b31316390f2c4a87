/*
 * Runs an object that refills product buttons on a timer. At level start it links the buttons
 * named in its setup and builds a hidden balloon with a button for each. A click on the object
 * opens or closes the balloon, and a click on a balloon button stores the product in restockObject
 * and starts the work. From then on onTick drives everything: it gathers time in progress, calls
 * Restock at each interval, and ends the work when the product is full or the stage is too late.
 * Steps are called through ops, the same constants that bind registers.
 */
#include "game/products/AutoRestocker.hpp"

#include <string>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/objects/ProgressBar.hpp"
#include "game/products/IngredientButtonGroup.hpp"
#include "game/products/productNames.hpp"
#include "game/products/restockHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/ProductManager.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

constexpr double kTopFloor = 9999999999.0;  // above every other node of the game layer
// Length of one scale step, for opening and closing alike.
constexpr double kOpenCloseMs = 150;
// Offsets balloon and buttons from each other: the balloon leads when opening, the buttons when
// closing.
constexpr double kButtonDelayMs = 100;
// From this gameplay stage on, onTick stops the work and keeps the chooser hidden.
constexpr int kShiftOver = 8;

// The delay is the wait before the step: a delay of 100 with the 150 ms duration ends 250 ms after
// the start.
Value scaleStep(double scale, const Str& ease, double delay) {
    return Table::of({{n::delay, delay}, {n::scale, scale}, {n::duration, kOpenCloseMs}, {n::ease, ease}});
}

}  // namespace

void AutoRestocker::init(const TablePtr& setup) {
    // The base goes first so that values from the setup are in place; the lines below fill in what
    // is still not a table.
    Base::init(setup);
    if (!restockObjectIds.isTable()) restockObjectIds = Value(Table::make());
    if (!progressBarOffset.isTable()) progressBarOffset = Value(host::pointTable({0, 0}));
    if (!balloonPosition.isTable()) balloonPosition = Value(host::pointTable({0, 0}));
    if (!restockObjects.isTable()) restockObjects = Value(Table::make());
    if (!balloonButtons.isTable()) balloonButtons = Value(Table::make());
    // Registers for clicks elsewhere in the level, which onClicked uses to close the balloon.
    if (host::Level* lv = host::Level::current(runtime())) core::callIfBound(lv, n::addOnClickListener, {this});
}

// Reads the list afresh on each call, so it is empty until onLevelInitialized has linked the
// buttons.
std::vector<host::IngredientButton*> AutoRestocker::linkedButtons() const { return buttonsIn(restockObjects); }

std::vector<host::GameNode*> AutoRestocker::buttons() const { return core::objectsIn<host::GameNode>(balloonButtons); }

host::GameNode* AutoRestocker::balloon() const { return groupBalloon.as<host::GameNode>(); }
ProgressBar* AutoRestocker::bar() const { return progressBar.as<ProgressBar>(); }
// Reads workDuration at each call, so a change takes effect on the next tick; 500 stands in when
// it holds no number.
double AutoRestocker::intervalMs() const { return get(n::workDuration).asNumber(500); }

// The -1 is passed where the cycle count goes; frame time and finish handling are left nil.
void AutoRestocker::loopCharacter(const Value& animation) {
    core::callIfBound(restockingCharacter, n::playAnimation, {animation, -1, Value(), Value()});
}

// --- linking and the balloon ---

void AutoRestocker::onLevelInitialized() {
    // May be null; the character lookup and the progress bar below both check it.
    host::Level* lv = host::Level::current(runtime());
    const TablePtr linked = Table::make();
    if (const TablePtr ids = restockObjectIds.asTable()) {
        for (const Value& id : ids->array()) {
            // An id without a used button is skipped, so the linked list can be shorter than the
            // id list.
            if (host::IngredientButton* button = usedButtonNamed(runtime(), id)) {
                linked->append(button);
                // The back link lets the product button find the object that refills it.
                button->restocker = this;
            }
        }
    }
    restockObjects = Value(linked);
    // The ids have been turned into objects, so the list is emptied.
    restockObjectIds = Value(Table::make());
    // Must follow the linking, because the balloon gets its buttons from restockObjects.
    ops::createChooseBalloon(*this);
    setClickable(true);
    // The field starts as an object's name and is replaced by the object itself, which
    // loopCharacter then calls.
    if (restockingCharacter.isString()) {
        const Str wanted = restockingCharacter.asStr();
        host::GameNode* character = lv ? lv->getObject(wanted) : nullptr;
        runtime().assertion(character != nullptr, "such restock character dont exist " + wanted.str());
        restockingCharacter = Value(character);
        if (character) {
            loopCharacter(idleCharacterAnimation);
            character->setVisible(true);
        }
    }
    if (showProgressBar && lv) {
        host::GameNode& layer = lv->gameLayer();
        host::GameNode& root = layer.addChild(Table::of({{n::class_, n::SpriteExt}, {n::floor, kTopFloor}}));
        // The bar hangs on the game layer, not on this object, so this object's origin is
        // converted to layer coordinates before the offset is added. An origin at (300, 200) with
        // offset (0, -50) puts the bar at (300, 150).
        const host::Point at = layer.toLocal(toGlobal({0, 0}));
        const host::Point offset = host::readPoint(progressBarOffset).value_or(host::Point{});
        progressBar = Value(addHiddenProgressBar(root, {at.x + offset.x, at.y + offset.y}));
    }
}

void AutoRestocker::createChooseBalloon() {
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    const std::vector<host::IngredientButton*> linked = linkedButtons();
    // The grid is computed from the number of linked buttons, and cells[i] below belongs to
    // linked[i].
    const BalloonGrid grid = balloonGrid(linked.size(), balloonColumnsMax, balloonRowsMax, buttonPadding);

    host::GameNode& root = lv->gameLayer().addChild(Table::of({{n::class_, n::SpriteExt}, {n::floor, kTopFloor}}));
    const TablePtr borders = Table::of({{n::left, 30}, {n::right, 30}, {n::top, 30}, {n::bottom, 90}});
    host::GameNode& shown = root.addChild(Table::of({{n::class_, n::BorderSprite},
                                                     {n::name, n::balloon},
                                                     {n::image, n::searchbin.str() + std::to_string(grid.columns)},
                                                     {n::borders, borders},
                                                     {n::anchor, n::bottom}}));
    // Starts at scale 0 and invisible, the state from which openRestockChooser grows it.
    shown.setScale(0);
    shown.setVisible(false);
    // The buttons sit in a container beside the balloon, not inside it, so the balloon's scaling
    // does not affect them.
    host::GameNode& container = root.addChild(Table::of({{n::class_, n::GameNode}}));
    balloonRoot = Value(&root);
    groupBalloon = Value(&shown);

    host::ProductManager& products = host::ProductManager::of(runtime());
    if (products.possible().empty()) return;  // no products, no buttons

    const TablePtr made = Table::make();
    // The click handlers keep a reference instead of the raw pointer and look the object up at
    // each click, doing nothing when it no longer resolves.
    const core::ObjectRef me = ref();
    for (std::size_t i = 0; i < linked.size(); ++i) {
        host::IngredientButton& product = *linked[i];
        const Str picture = products.getProductWithCustomization(product.ingredientName, Value());
        host::GameNode& b = container.addChild(Table::of({{n::class_, n::Object},
                                                          {n::name, n::autorestockIngredientButton_.str() + std::to_string(i + 1)},
                                                          {n::baseAnimation, product.get(n::baseAnimation)},
                                                          {n::defaultAnimation, n::button.str() + picture.str()},
                                                          {n::anchor, n::center},
                                                          {n::x, grid.cells[i].x},
                                                          {n::y, grid.cells[i].y},
                                                          {n::clickable, true}}));
        b.setClickable(true);
        b.setScale(0);
        // onBalloonButtonClick reads this entry to learn which product the button stands for.
        b.set(n::ingButton, &product);
        // The balloon button's click chooses its product; no work task is made.
        b.set(n::onClick, Value(core::makeFunction(n::onClick, [me](const Values& a) -> Values {
            if (auto* self = me.as<AutoRestocker>()) ops::onBalloonButtonClick(*self, core::arg(a, 0));
            return {true};
        })));
        made->append(&b);
    }
    balloonButtons = Value(made);
    shown.setWidth(grid.balloonWidth);
    shown.setHeight(grid.balloonHeight);
    const host::Point at = host::readPoint(balloonPosition).value_or(host::Point{});
    // balloonPosition is relative to this object, so it goes through global coordinates into those
    // of the root's parent.
    root.setPosition(root.parent()->toLocal(toGlobal(at)));
    // The balloon is anchored at its bottom, so its top edge lies at minus its height. With
    // content 200 wide and a balloon 300 high the container goes to (-100, -270), centred and 30
    // inside the top edge.
    container.setPosition({-grid.contentWidth / 2, 30 - grid.balloonHeight});
}

// --- the chooser ---

Value AutoRestocker::onClick() {
    const host::GameNode* b = balloon();
    // The balloon stays visible until its closing animation has ended, so a click during closing
    // starts the closing again.
    if (b && b->visible()) {
        ops::closeRestockChooser(*this);
    } else {
        ops::openRestockChooser(*this);
    }
    return Value(true);
}

// Must run before a new animation starts. A closing left over would otherwise still reach its last
// step and hide a balloon that has just been opened again.
void AutoRestocker::endOpenCloseAnimation() {
    for (const core::ObjectRef& r : openCloseAnims_) {
        if (auto* anim = r.as<host::ModifierRoot>(); anim && anim->hasContents()) anim->remove();
    }
    openCloseAnims_.clear();
}

void AutoRestocker::openRestockChooser() {
    ops::endOpenCloseAnimation(*this);
    if (host::GameNode* b = balloon()) {
        // The references are kept so that a later open, close or hide can cut these animations
        // short.
        openCloseAnims_.push_back(animate(*b, {scaleStep(1, n::easeInOvershoot, 0)}).ref());
        b->setVisible(true);
    }
    for (host::GameNode* button : buttons()) {
        // hideChooser may have made the buttons invisible, and scaling alone would not bring them
        // back.
        button->setVisible(true);
        openCloseAnims_.push_back(animate(*button, {scaleStep(1, n::easeInOvershoot, kButtonDelayMs)}).ref());
    }
}

void AutoRestocker::closeRestockChooser() {
    ops::endOpenCloseAnimation(*this);
    if (host::GameNode* b = balloon()) {
        const core::ObjectRef shown = b->ref();
        // Hiding is a step after the shrinking, so the balloon remains visible while it shrinks.
        // The handler holds a reference because it runs later.
        const Value hide(core::makeFunction(ops::closeRestockChooser, [shown](const Values&) -> Values {
            if (auto* node = shown.as<host::GameNode>()) node->setVisible(false);
            return {};
        }));
        openCloseAnims_.push_back(animate(*b, {scaleStep(0, n::easeIn, kButtonDelayMs), Table::of({{n::call, hide}})}).ref());
    }
    // The buttons shrink at once and are gone after 150 ms; the balloon waits 100 ms and ends at
    // 250.
    for (host::GameNode* button : buttons()) openCloseAnims_.push_back(animate(*button, {scaleStep(0, n::easeIn, 0)}).ref());
}

void AutoRestocker::hideChooser() {
    // Running animations are removed first, or they would go on changing the scale set here.
    ops::endOpenCloseAnimation(*this);
    if (host::GameNode* b = balloon()) {
        b->setScale(0);
        b->setVisible(false);
    }
    for (host::GameNode* button : buttons()) {
        button->setScale(0);
        button->setVisible(false);
    }
}

void AutoRestocker::onClicked(const Value& node, double x, double y) {
    const host::GameNode* b = balloon();
    // Its own click toggles the balloon; the listener hears that click too and must not undo it.
    if (!b || !b->visible() || !closeOnClickOutside || node.asObject() == this) return;
    // A click inside the balloon leaves it open; its buttons answer such clicks themselves.
    if (!b->isInside({x, y})) ops::closeRestockChooser(*this);
}

// The product has to be stored before the work starts. Without a product the field becomes nil,
// and the next onTick ends the work again. Choosing another product midway also restarts the
// interval from 0.
void AutoRestocker::onBalloonButtonClick(const Value& button) {
    core::Object* chosen = button.asObject();
    restockObject = chosen ? chosen->get(n::ingButton) : Value();
    ops::closeRestockChooser(*this);
    ops::startRestocking(*this);
}

// --- restocking ---

void AutoRestocker::onTick(double dt) {
    tick(dt);
    host::Level* lv = host::Level::current(runtime());
    const Value stage = lv ? core::first(lv->call(n::getGameplayStage)) : Value();
    // A missing level or stage reads as 0, which counts as a running shift. The check comes before
    // the refill, so nothing is delivered once the shift is over.
    if (stage.asNumber(0) >= kShiftOver) {
        if (restocking) ops::restockingEnded(*this);
        hideChooser();
        return;
    }
    const auto* chosen = restockObject.as<host::IngredientButton>();
    // Covers no choice as well as a full product; at 5 of 5 the work ends on this tick and the
    // choice is cleared.
    if (!chosen || chosen->stock >= chosen->maxStock) {
        if (restocking) ops::restockingEnded(*this);
        return;
    }
    // Starts the work when restockObject was set without a click on a balloon button.
    if (!restocking) ops::startRestocking(*this);
    progress += dt;
    const double interval = intervalMs();
    // With an interval of 500 and ticks of 16 ms the refill comes on the 32nd tick, at 512; the
    // extra 12 are dropped. An interval of 0 refills on each tick.
    if (progress >= interval) {
        progress = 0;
        ops::Restock(*this);
    }
    // Guards the division: an interval of 0 shows a full bar.
    if (ProgressBar* shown = bar()) shown->setProgress(interval > 0 ? progress / interval : 1);
}

void AutoRestocker::startRestocking() {
    progress = 0;
    if (ProgressBar* shown = bar()) shown->setVisible(true);
    loopCharacter(restockCharacterAnimation);
    restocking = true;
}

void AutoRestocker::restockingEnded() {
    restocking = false;
    // Clearing the choice keeps the work from resuming by itself when the product is sold again
    // later.
    restockObject = Value();
    loopCharacter(idleCharacterAnimation);
    if (ProgressBar* shown = bar()) shown->setVisible(false);
}

void AutoRestocker::Restock() {
    auto* chosen = restockObject.as<host::IngredientButton>();
    // Repeats the check of onTick because Restock is also bound by name and can be called
    // directly.
    if (!chosen || chosen->stock >= chosen->maxStock) return;
    // The cast drops fractions, so an amount of 2.5 asks for 2; refillAmount gives the number that
    // is delivered and logged.
    const int given = chosen->refillAmount(static_cast<int>(restockAmount));
    deliverStock(*chosen, levelPointOf(*this), levelPointOf(*chosen), given);
    host::levelLog(runtime(), "work", "restocks", name().str() + ": " + chosen->name().str() + " +" + std::to_string(given));
}

// The strings are the keys under which data sets and reads the fields. Operations pass their ops
// constant, the same one the code above calls through, while onClicked is bound by a plain string.
void AutoRestocker::bind(core::ClassBuilder<AutoRestocker>& b) {
    using T = AutoRestocker;
    b.field<&T::restockObjectIds>("restockObjectIds");
    b.field<&T::restockAmount>("restockAmount");
    b.field<&T::showProgressBar>("showProgressBar");
    b.field<&T::progressBarOffset>("progressBarOffset");
    b.field<&T::balloonPosition>("balloonPosition");
    b.field<&T::balloonRowsMax>("balloonRowsMax");
    b.field<&T::balloonColumnsMax>("balloonColumnsMax");
    b.field<&T::buttonPadding>("buttonPadding");
    b.field<&T::restockingCharacter>("restockingCharacter");
    b.field<&T::restockCharacterAnimation>("restockCharacterAnimation");
    b.field<&T::idleCharacterAnimation>("idleCharacterAnimation");
    b.field<&T::closeOnClickOutside>("closeOnClickOutside");
    b.field<&T::restockObjects>("restockObjects");
    b.field<&T::restockObject>("restockObject");
    b.field<&T::progress>("progress");
    b.field<&T::restocking>("restocking");
    b.field<&T::balloonRoot>("balloonRoot");
    b.field<&T::groupBalloon>("groupBalloon");
    b.field<&T::balloonButtons>("balloonButtons");
    b.field<&T::progressBar>("progressBar");
    b.op(ops::createChooseBalloon);
    b.op(ops::openRestockChooser);
    b.op(ops::closeRestockChooser);
    b.op(ops::endOpenCloseAnimation);
    b.op(ops::onBalloonButtonClick);
    b.op(ops::startRestocking);
    b.op(ops::restockingEnded);
    b.op(ops::Restock);
    b.method<&T::onClicked>("onClicked");
}

}  // namespace atelier::game
