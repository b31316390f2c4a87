#include "game/products/AutoRestocker.hpp"

#include <string>

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/objects/ProgressBar.hpp"
#include "game/products/IngredientButtonGroup.hpp"
#include "game/products/restockHelpers.hpp"
#include "game/products/restockerNames.hpp"
#include "host/level/Level.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/ProductManager.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = restockerNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

constexpr double kTopFloor = 9999999999.0;  // above every other node of the game layer
constexpr double kOpenCloseMs = 150;
constexpr double kButtonDelayMs = 100;
constexpr int kShiftOver = 8;

Value step(std::initializer_list<std::pair<Value, Value>> keys) { return Value(Table::of(keys)); }

Value scaleStep(double scale, const Str& ease, double delay) {
    return step({{Value(n::delay), Value(delay)}, {Value(n::scale), Value(scale)}, {Value(n::duration), Value(kOpenCloseMs)}, {Value(n::ease), Value(ease)}});
}

}  // namespace

void AutoRestocker::init(const TablePtr& setup) {
    Base::init(setup);
    if (!restockObjectIds.isTable()) restockObjectIds = Value(Table::make());
    if (!progressBarOffset.isTable()) progressBarOffset = Value(host::pointTable({0, 0}));
    if (!balloonPosition.isTable()) balloonPosition = Value(host::pointTable({0, 0}));
    if (!restockObjects.isTable()) restockObjects = Value(Table::make());
    if (!balloonButtons.isTable()) balloonButtons = Value(Table::make());
    if (host::Level* lv = host::Level::current(runtime())) host::callHook(lv, n::addOnClickListener, {Value(this)});
}

std::vector<host::IngredientButton*> AutoRestocker::linkedButtons() const { return buttonsIn(restockObjects); }

std::vector<host::GameNode*> AutoRestocker::buttons() const { return core::objectsIn<host::GameNode>(balloonButtons); }

host::GameNode* AutoRestocker::balloon() const { return groupBalloon.as<host::GameNode>(); }
ProgressBar* AutoRestocker::bar() const { return progressBar.as<ProgressBar>(); }
double AutoRestocker::intervalMs() const { return get(n::workDuration).asNumber(500); }

void AutoRestocker::loopCharacter(const Value& animation) {
    host::callHook(restockingCharacter.asObject(), n::playAnimation, {animation, Value(-1), Value(), Value()});
}

// --- linking and the balloon ---

void AutoRestocker::onLevelInitialized() {
    host::Level* lv = host::Level::current(runtime());
    const TablePtr linked = Table::make();
    if (const TablePtr ids = restockObjectIds.asTable()) {
        for (const Value& id : ids->array()) {
            if (host::IngredientButton* button = usedButtonNamed(runtime(), id)) {
                linked->append(Value(button));
                button->restocker = Value(this);
            }
        }
    }
    restockObjects = Value(linked);
    restockObjectIds = Value(Table::make());
    core::callOp(*this, n::createChooseBalloon, &AutoRestocker::createChooseBalloon);
    setClickable(true);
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
        host::GameNode& root = layer.addChild(Value(Table::of({{Value(n::class_), Value(n::SpriteExt)}, {Value(n::floor), Value(kTopFloor)}})));
        const host::Point at = layer.toLocal(toGlobal({0, 0}));
        const host::Point offset = host::readPoint(progressBarOffset).value_or(host::Point{});
        progressBar = Value(addHiddenProgressBar(root, {at.x + offset.x, at.y + offset.y}));
    }
}

void AutoRestocker::createChooseBalloon() {
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    const std::vector<host::IngredientButton*> linked = linkedButtons();
    const BalloonGrid grid = balloonGrid(linked.size(), balloonColumnsMax, balloonRowsMax, buttonPadding);

    host::GameNode& root = lv->gameLayer().addChild(Value(Table::of({{Value(n::class_), Value(n::SpriteExt)}, {Value(n::floor), Value(kTopFloor)}})));
    const TablePtr borders = Table::of({{Value(n::left), Value(30)}, {Value(n::right), Value(30)}, {Value(n::top), Value(30)}, {Value(n::bottom), Value(90)}});
    host::GameNode& shown = root.addChild(Value(Table::of({{Value(n::class_), Value(n::BorderSprite)},
                                                           {Value(n::name), Value(n::balloon)},
                                                           {Value(n::image), Value(n::searchbin.str() + std::to_string(grid.columns))},
                                                           {Value(n::borders), Value(borders)},
                                                           {Value(n::anchor), Value(n::bottom)}})));
    shown.setScale(0);
    shown.setVisible(false);
    host::GameNode& container = root.addChild(Value(Table::of({{Value(n::class_), Value(n::GameNode)}})));
    balloonRoot = Value(&root);
    groupBalloon = Value(&shown);

    host::ProductManager& products = host::ProductManager::of(runtime());
    if (products.possible().empty()) return;  // no products, no buttons

    const TablePtr made = Table::make();
    const core::ObjectRef me = ref();
    for (std::size_t i = 0; i < linked.size(); ++i) {
        host::IngredientButton& product = *linked[i];
        const Str picture = products.getProductWithCustomization(product.ingredientName, Value());
        host::GameNode& b = container.addChild(Value(Table::of({{Value(n::class_), Value(n::Object)},
                                                                {Value(n::name), Value(n::autorestockIngredientButton_.str() + std::to_string(i + 1))},
                                                                {Value(n::baseAnimation), product.get(n::baseAnimation)},
                                                                {Value(n::defaultAnimation), Value(n::button.str() + picture.str())},
                                                                {Value(n::anchor), Value(n::center)},
                                                                {Value(n::x), Value(grid.cells[i].x)},
                                                                {Value(n::y), Value(grid.cells[i].y)},
                                                                {Value(n::clickable), Value(true)}})));
        b.setClickable(true);
        b.setScale(0);
        b.set(n::ingButton, Value(&product));
        // The balloon button's click chooses its product; no work task is made.
        b.set(n::onClick, Value(core::makeFunction(n::onClick, [me](const Values& a) -> Values {
            if (auto* self = me.as<AutoRestocker>()) {
                core::callOp(*self, n::onBalloonButtonClick, &AutoRestocker::onBalloonButtonClick, core::arg(a, 0));
            }
            return {Value(true)};
        })));
        made->append(Value(&b));
    }
    balloonButtons = Value(made);
    shown.setWidth(grid.balloonWidth);
    shown.setHeight(grid.balloonHeight);
    const host::Point at = host::readPoint(balloonPosition).value_or(host::Point{});
    root.setPosition(root.parent()->toLocal(toGlobal(at)));
    container.setPosition({-grid.contentWidth / 2, 30 - grid.balloonHeight});
}

// --- the chooser ---

Value AutoRestocker::onClick() {
    const host::GameNode* b = balloon();
    if (b && b->visible()) {
        core::callOp(*this, n::closeRestockChooser, &AutoRestocker::closeRestockChooser);
    } else {
        core::callOp(*this, n::openRestockChooser, &AutoRestocker::openRestockChooser);
    }
    return Value(true);
}

void AutoRestocker::endOpenCloseAnimation() {
    for (const core::ObjectRef& r : openCloseAnims_) {
        if (auto* anim = r.as<host::ModifierRoot>(); anim && anim->hasContents()) anim->remove();
    }
    openCloseAnims_.clear();
}

void AutoRestocker::openRestockChooser() {
    core::callOp(*this, n::endOpenCloseAnimation, &AutoRestocker::endOpenCloseAnimation);
    if (host::GameNode* b = balloon()) {
        openCloseAnims_.push_back(animate(*b, {scaleStep(1, n::easeInOvershoot, 0)}).ref());
        b->setVisible(true);
    }
    for (host::GameNode* button : buttons()) {
        button->setVisible(true);
        openCloseAnims_.push_back(animate(*button, {scaleStep(1, n::easeInOvershoot, kButtonDelayMs)}).ref());
    }
}

void AutoRestocker::closeRestockChooser() {
    core::callOp(*this, n::endOpenCloseAnimation, &AutoRestocker::endOpenCloseAnimation);
    if (host::GameNode* b = balloon()) {
        const core::ObjectRef shown = b->ref();
        const Value hide(core::makeFunction(n::closeRestockChooser, [shown](const Values&) -> Values {
            if (auto* node = shown.as<host::GameNode>()) node->setVisible(false);
            return {};
        }));
        openCloseAnims_.push_back(animate(*b, {scaleStep(0, n::easeIn, kButtonDelayMs), step({{Value(n::call), hide}})}).ref());
    }
    for (host::GameNode* button : buttons()) openCloseAnims_.push_back(animate(*button, {scaleStep(0, n::easeIn, 0)}).ref());
}

void AutoRestocker::hideChooser() {
    core::callOp(*this, n::endOpenCloseAnimation, &AutoRestocker::endOpenCloseAnimation);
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
    if (!b->isInside({x, y})) core::callOp(*this, n::closeRestockChooser, &AutoRestocker::closeRestockChooser);
}

void AutoRestocker::onBalloonButtonClick(const Value& button) {
    core::Object* chosen = button.asObject();
    restockObject = chosen ? chosen->get(n::ingButton) : Value();
    core::callOp(*this, n::closeRestockChooser, &AutoRestocker::closeRestockChooser);
    core::callOp(*this, n::startRestocking, &AutoRestocker::startRestocking);
}

// --- restocking ---

void AutoRestocker::onTick(double dt) {
    tick(dt);
    host::Level* lv = host::Level::current(runtime());
    const Value stage = lv ? core::first(lv->call(n::getGameplayStage)) : Value();
    if (stage.asNumber(0) >= kShiftOver) {
        if (restocking) core::callOp(*this, n::restockingEnded, &AutoRestocker::restockingEnded);
        hideChooser();
        return;
    }
    const auto* chosen = restockObject.as<host::IngredientButton>();
    if (!chosen || chosen->stock >= chosen->maxStock) {
        if (restocking) core::callOp(*this, n::restockingEnded, &AutoRestocker::restockingEnded);
        return;
    }
    if (!restocking) core::callOp(*this, n::startRestocking, &AutoRestocker::startRestocking);
    progress += dt;
    const double interval = intervalMs();
    if (progress >= interval) {
        progress = 0;
        core::callOp(*this, n::Restock_, &AutoRestocker::Restock);
    }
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
    restockObject = Value();
    loopCharacter(idleCharacterAnimation);
    if (ProgressBar* shown = bar()) shown->setVisible(false);
}

void AutoRestocker::Restock() {
    auto* chosen = restockObject.as<host::IngredientButton>();
    if (!chosen || chosen->stock >= chosen->maxStock) return;
    deliverStock(*chosen, levelPointOf(*this), levelPointOf(*chosen), chosen->refillAmount(static_cast<int>(restockAmount)));
}

void AutoRestocker::bind(core::ClassBuilder<AutoRestocker>& b) {
    using T = AutoRestocker;
    b.field(n::restockObjectIds, &T::restockObjectIds);
    b.field(n::restockAmount, &T::restockAmount);
    b.field(n::showProgressBar, &T::showProgressBar);
    b.field(n::progressBarOffset, &T::progressBarOffset);
    b.field(n::balloonPosition, &T::balloonPosition);
    b.field(n::balloonRowsMax, &T::balloonRowsMax);
    b.field(n::balloonColumnsMax, &T::balloonColumnsMax);
    b.field(n::buttonPadding, &T::buttonPadding);
    b.field(n::restockingCharacter, &T::restockingCharacter);
    b.field(n::restockCharacterAnimation, &T::restockCharacterAnimation);
    b.field(n::idleCharacterAnimation, &T::idleCharacterAnimation);
    b.field(n::closeOnClickOutside, &T::closeOnClickOutside);
    b.field(n::restockObjects, &T::restockObjects);
    b.field(n::restockObject, &T::restockObject);
    b.field(n::progress, &T::progress);
    b.field(n::restocking, &T::restocking);
    b.field(n::balloonRoot, &T::balloonRoot);
    b.field(n::groupBalloon, &T::groupBalloon);
    b.field(n::balloonButtons, &T::balloonButtons);
    b.field(n::progressBar, &T::progressBar);
    b.method(n::createChooseBalloon, &T::createChooseBalloon);
    b.method(n::openRestockChooser, &T::openRestockChooser);
    b.method(n::closeRestockChooser, &T::closeRestockChooser);
    b.method(n::endOpenCloseAnimation, &T::endOpenCloseAnimation);
    b.method(n::onBalloonButtonClick, &T::onBalloonButtonClick);
    b.method(n::startRestocking, &T::startRestocking);
    b.method(n::restockingEnded, &T::restockingEnded);
    b.method(n::Restock_, &T::Restock);
    b.rawMethod(n::onClicked, [](T& o, const Values& a) -> Values {
        o.onClicked(core::arg(a, 0), core::arg(a, 1).asNumber(0), core::arg(a, 2).asNumber(0));
        return {};
    });
}

}  // namespace atelier::game
