#include "game/products/IngredientButtonGroup.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/products/productGroupNames.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = productGroupNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

using host::callIfAny;

namespace {

constexpr double kCell = 115;
constexpr double kHalfCell = 57.5;
constexpr double kOpenTime = 250;  // ms, before the speed factor
constexpr double kQuickTime = 150;

Value step(std::initializer_list<std::pair<Value, Value>> keys) { return Value(Table::of(keys)); }


}  // namespace

BalloonGrid balloonGrid(std::size_t count, double columnsMax, double rowsMax, double padding) {
    BalloonGrid grid;
    const double n = static_cast<double>(count);
    double columns = columnsMax;
    // Whole columns only: a fractional count would name no picture and break the row limit.
    if (rowsMax > 0 && rowsMax * columns < n) columns = std::ceil(n / rowsMax);
    grid.columns = static_cast<int>(std::max(1.0, columns));
    int c = 1, r = 1, maxC = 0, maxR = 0;
    for (std::size_t i = 0; i < count; ++i) {
        grid.cells.push_back({kHalfCell + (c - 1) * (kCell + padding), kHalfCell + (r - 1) * (kCell + padding)});
        maxC = std::max(maxC, c);
        maxR = std::max(maxR, r);
        if (++c > grid.columns) {
            c = 1;
            ++r;
        }
    }
    auto span = [padding](int k) { return k > 0 ? kCell * k + padding * (k - 1) : 0.0; };
    grid.contentWidth = span(maxC);
    grid.contentHeight = span(maxR);
    grid.balloonWidth = 60 + grid.contentWidth;
    grid.balloonHeight = 120 + grid.contentHeight;
    return grid;
}

void IngredientButtonGroup::init(const TablePtr& setup) {
    setClickable(true);
    Base::init(setup);
    if (!ingredients.isTable()) ingredients = Value(Table::make());
    if (!ingredientButtons.isTable()) ingredientButtons = Value(Table::make());
    if (!balloonPosition.isTable()) balloonPosition = Value(host::pointTable({0, 0}));
    // The speeds are the group's own, whatever the setup says.
    groupOpenSpeed = 0.7;
    groupCloseSpeed = 0.85;
    groupIsOpen = false;
    groupOpenTime = 0;
    if (host::Level* lv = host::Level::current(runtime())) callIfAny(lv, n::addOnClickListener, {Value(this)});
}

std::vector<host::GameNode*> IngredientButtonGroup::buttons() const { return core::objectsIn<host::GameNode>(ingredientButtons); }

void IngredientButtonGroup::onLevelInitialized() {
    Base::onLevelInitialized();
    host::Level* lv = host::Level::current(runtime());
    auto sprite = [lv](const Value& id) -> core::Object* {
        return lv && id.isString() ? core::first(lv->call(n::getSpriteExt, {id})).asObject() : nullptr;
    };
    if (!dependsOnIngredientButtonId.isNil()) {
        if (core::Object* button = sprite(dependsOnIngredientButtonId)) {
            dependsOnIngredientButton = Value(button);
            dependsOnIngredientName = button->get(n::ingredientName);
        }
    }
    const TablePtr list = Table::make();
    std::string suffix;
    host::ProductManager& pm = host::ProductManager::of(runtime());
    if (const TablePtr ids = ingredients.asTable()) {
        for (const Value& id : ids->array()) {
            core::Object* button = sprite(id);
            if (button && button->get(n::isUsed).truthy()) {
                list->append(Value(button));
                suffix += pm.getProductMainCustomization(core::fromValue<Str>(button->get(n::ingredientName))).str();
            } else {
                suffix += n::c0Suffix.str();
            }
        }
    }
    ingredientButtons = Value(list);
    const bool holdsButtons = list->length() > 0;
    if (!customizationImage.empty() && !suffix.empty() && holdsButtons) {
        set(n::defaultAnimation, Value(customizationImage.str() + suffix));
        playDefaultAnimation();
    }
    core::callOp(*this, n::createIngredientsBalloon, &IngredientButtonGroup::createIngredientsBalloon);
    core::callOp(*this, n::closeGroup, &IngredientButtonGroup::closeGroup, true);
    setClickable(holdsButtons);
    initialClickable = Value(holdsButtons);
}

bool IngredientButtonGroup::containsIngredients() { return !buttons().empty(); }

void IngredientButtonGroup::createIngredientsBalloon() {
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    const std::vector<host::GameNode*> list = buttons();
    const BalloonGrid grid = balloonGrid(list.size(), balloonColumnsMax, balloonRowsMax, buttonPadding);

    host::GameNode& root = lv->gameLayer().addChild(Value(Table::of({{Value(n::class_), Value(n::SpriteExt)}, {Value(n::floor), Value(9999999999.0)}})));
    const TablePtr borders = Table::of({{Value(n::left), Value(30)}, {Value(n::right), Value(30)}, {Value(n::top), Value(30)}, {Value(n::bottom), Value(90)}});
    host::GameNode& balloon = root.addChild(Value(Table::of({{Value(n::class_), Value(n::BorderSprite)},
                                                             {Value(n::name), Value(n::balloon)},
                                                             {Value(n::image), Value(n::searchbin.str() + std::to_string(grid.columns))},
                                                             {Value(n::borders), Value(borders)},
                                                             {Value(n::anchor), Value(n::bottom)}})));
    host::GameNode& container = root.addChild(Value(Table::of({{Value(n::class_), Value(n::GameNode)}})));
    balloonRoot = Value(&root);
    groupBalloon = Value(&balloon);
    ingredientsContainer = Value(&container);

    const Value work = get(n::workPos);
    for (std::size_t i = 0; i < list.size(); ++i) {
        host::GameNode& button = *list[i];
        button.becomeChildOf(container);
        button.setAnchor(Value(n::center));
        button.setPosition(grid.cells[i]);
        button.setClickable(true);
        button.set(n::workPos, work);
        button.set(n::ingredientButtonGroup, Value(this));
    }
    balloon.setWidth(grid.balloonWidth);
    balloon.setHeight(grid.balloonHeight);
    const host::Point at = host::readPoint(balloonPosition).value_or(host::Point{});
    root.setPosition(root.parent()->toLocal(toGlobal(at)));
    container.setPosition({-grid.contentWidth / 2, 30 - grid.balloonHeight});
}

void IngredientButtonGroup::removeOpenCloseAnim() {
    if (auto* running = openCloseAnim.as<host::Modifier>()) running->remove();
    openCloseAnim = Value();
}

host::ModifierRoot& IngredientButtonGroup::newOpenCloseAnim() {
    host::ModifierRoot& group = runtime().service<host::AnimationEngine>().newRoot(this, Str());
    openCloseAnim = Value(&group);
    return group;
}

void IngredientButtonGroup::playSound(const Value& sound) {
    if (sound.isString() || sound.isTable()) playSample(sound);
}

void IngredientButtonGroup::openGroup(bool instant) {
    auto* balloon = groupBalloon.as<host::GameNode>();
    if (!groupIsOpen) {
        playSound(openGroupSound);
        if (balloon) balloon->setVisible(true);
        groupIsOpen = true;
        groupOpenTime = 0;
    } else {
        instant = true;
    }
    removeOpenCloseAnim();
    const std::vector<host::GameNode*> list = buttons();
    if (instant) {
        if (balloon) balloon->setScale(1);
        for (host::GameNode* b : list) {
            b->setScale(1);
            b->setVisible(true);
        }
        return;
    }
    host::ModifierRoot& group = newOpenCloseAnim();
    const double ms = kOpenTime * groupOpenSpeed;
    if (balloon) {
        group.add(animate(*balloon, {step({{Value(n::scale), Value(1)}, {Value(n::duration), Value(ms)}, {Value(n::ease), Value(n::easeInOvershoot)}})}));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        host::GameNode& b = *list[i];
        b.setVisible(true);
        const double delay = (100 + 25 * static_cast<double>(i + 1)) * groupOpenSpeed;
        group.add(animate(b, {step({{Value(n::delay), Value(delay)},
                                    {Value(n::scale), Value(1)},
                                    {Value(n::duration), Value(ms)},
                                    {Value(n::ease), Value(n::easeInOvershoot)}})}));
    }
}

void IngredientButtonGroup::closeGroup(bool instant) {
    auto* balloon = groupBalloon.as<host::GameNode>();
    if (groupIsOpen) {
        playSound(closeGroupSound);
        groupIsOpen = false;
        groupOpenTime = 0;
        core::callOp(*this, n::closed, &IngredientButtonGroup::closed);
    } else {
        instant = true;
    }
    removeOpenCloseAnim();
    const std::vector<host::GameNode*> list = buttons();
    if (instant) {
        if (balloon) {
            balloon->setScale(0);
            balloon->setVisible(false);
        }
        for (host::GameNode* b : list) {
            b->setScale(0);
            b->setVisible(false);
        }
        return;
    }
    host::ModifierRoot& group = newOpenCloseAnim();
    const double ms = kOpenTime * groupCloseSpeed;
    const double quick = kQuickTime * groupCloseSpeed;
    if (balloon) {
        const core::ObjectRef me = ref();
        const core::ObjectRef shown = balloon->ref();
        const Value hide(core::makeFunction(n::closeGroup, [me, shown](const Values&) -> Values {
            auto* g = me.as<IngredientButtonGroup>();
            auto* b = shown.as<host::GameNode>();
            if (g && b && !g->groupIsOpen) b->setVisible(false);
            return {};
        }));
        const TablePtr squeeze = Table::list({step({{Value(n::delay), Value(100)}, {Value(n::scaleX), Value(0)}, {Value(n::duration), Value(ms)}, {Value(n::ease), Value(n::easeIn)}}),
                                              step({{Value(n::delay), Value(quick)}, {Value(n::scaleY), Value(0)}, {Value(n::duration), Value(ms)}, {Value(n::ease), Value(n::easeIn)}})});
        group.add(animate(*balloon, {Value(squeeze), step({{Value(n::call), hide}})}));
    }
    for (host::GameNode* b : list) {
        group.add(animate(*b, {step({{Value(n::delay), Value(100 * groupCloseSpeed)},
                                     {Value(n::scale), Value(0)},
                                     {Value(n::duration), Value(quick)},
                                     {Value(n::ease), Value(n::easeIn)}})}));
    }
}

bool IngredientButtonGroup::dependencyMet() {
    if (dependsOnIngredientName.isNil()) return true;
    const Value worker = core::callOp(static_cast<Base&>(*this), n::getWorkCharacter, &Base::getWorkCharacter);
    host::Level* lv = host::Level::current(runtime());
    host::Tray* tray = lv ? lv->getTray(worker) : nullptr;
    if (!tray) return false;
    const TablePtr products = tray->getProducts();
    for (const Value& p : products->array()) {
        if (core::Object* product = p.asObject(); product && product->get(n::name) == dependsOnIngredientName) return true;
    }
    return false;
}

bool IngredientButtonGroup::tryOpen() {
    bool possible = containsIngredients() && !groupIsOpen;
    if (!dependsOnIngredientName.isNil() && !dependencyMet()) {
        possible = false;
        callIfAny(dependsOnIngredientButton.asObject(), n::doAttentionBlink);
    }
    if (possible) {
        core::callOp(*this, n::openGroup, &IngredientButtonGroup::openGroup, false);
    } else if (groupIsOpen) {
        core::callOp(*this, n::closeGroup, &IngredientButtonGroup::closeGroup, false);
    }
    return possible;
}

Value IngredientButtonGroup::onClick() {
    if (openOnWork) return Base::onClick();
    return Value(core::callOp(*this, n::tryOpen, &IngredientButtonGroup::tryOpen));
}

bool IngredientButtonGroup::allowWork(const Value& /*actor*/) { return openOnWork; }

Value IngredientButtonGroup::onWorkStart(const Value& task) {
    if (!openOnWork) return Value(false);
    core::callOp(*this, n::tryOpen, &IngredientButtonGroup::tryOpen);
    return Base::onWorkStart(task);
}

void IngredientButtonGroup::onClicked(const Value& node, double x, double y) {
    if (!groupIsOpen || node.asObject() == this) return;
    const host::Point at{x, y};
    host::Level* lv = host::Level::current(runtime());
    const host::Tray* tray = lv ? lv->getDefaultTray() : nullptr;
    const auto* balloon = groupBalloon.as<host::GameNode>();
    const bool onPickArea = (tray && tray->isInside(at)) || (balloon && balloon->isInside(at));
    const bool close = onPickArea ? balloonCloseOnPick : !balloonStayOpenOnClickOutside;
    if (close) {
        core::callOp(*this, n::closeGroup, &IngredientButtonGroup::closeGroup, false);
    } else {
        core::callOp(*this, n::resetGroupOpenTimer, &IngredientButtonGroup::resetGroupOpenTimer);
    }
}

void IngredientButtonGroup::onTick(double dt) {
    tick(dt);
    if (!balloonMaxOpenTime.isNumber() || !groupIsOpen) return;
    groupOpenTime += dt;
    if (groupOpenTime >= balloonMaxOpenTime.asNumber()) core::callOp(*this, n::closeGroup, &IngredientButtonGroup::closeGroup, false);
}

void IngredientButtonGroup::bind(core::ClassBuilder<IngredientButtonGroup>& b) {
    using T = IngredientButtonGroup;
    b.field(n::ingredients, &T::ingredients);
    b.field(n::ingredientButtons, &T::ingredientButtons);
    b.field(n::balloonPosition, &T::balloonPosition);
    b.field(n::buttonPadding, &T::buttonPadding);
    b.field(n::balloonColumnsMax, &T::balloonColumnsMax);
    b.field(n::balloonRowsMax, &T::balloonRowsMax);
    b.field(n::balloonMaxOpenTime, &T::balloonMaxOpenTime);
    b.field(n::balloonCloseOnPick, &T::balloonCloseOnPick);
    b.field(n::balloonStayOpenOnClickOutside, &T::balloonStayOpenOnClickOutside);
    b.field(n::dependsOnIngredientName, &T::dependsOnIngredientName);
    b.field(n::dependsOnIngredientButtonId, &T::dependsOnIngredientButtonId);
    b.field(n::dependsOnIngredientButton, &T::dependsOnIngredientButton);
    b.field(n::openGroupSound, &T::openGroupSound);
    b.field(n::closeGroupSound, &T::closeGroupSound);
    b.field(n::openOnWork, &T::openOnWork);
    b.field(n::groupOpenSpeed, &T::groupOpenSpeed);
    b.field(n::groupCloseSpeed, &T::groupCloseSpeed);
    b.field(n::groupIsOpen, &T::groupIsOpen);
    b.field(n::groupOpenTime, &T::groupOpenTime);
    b.field(n::openCloseAnim, &T::openCloseAnim);
    b.field(n::customizationImage, &T::customizationImage);
    b.field(n::balloonRoot, &T::balloonRoot);
    b.field(n::groupBalloon, &T::groupBalloon);
    b.field(n::ingredientsContainer, &T::ingredientsContainer);
    b.method(n::containsIngredients, &T::containsIngredients);
    b.method(n::createIngredientsBalloon, &T::createIngredientsBalloon);
    b.rawMethod(n::openGroup, [](T& g, const Values& a) -> Values {
        g.openGroup(core::arg(a, 0).truthy());
        return {};
    });
    b.rawMethod(n::closeGroup, [](T& g, const Values& a) -> Values {
        g.closeGroup(core::arg(a, 0).truthy());
        return {};
    });
    b.method(n::closed, &T::closed);
    b.method(n::resetGroupOpenTimer, &T::resetGroupOpenTimer);
    b.method(n::isShowingIngredients, &T::isShowingIngredients);
    b.method(n::tryOpen, &T::tryOpen);
    b.rawMethod(n::onClicked, [](T& g, const Values& a) -> Values {
        g.onClicked(core::arg(a, 0), core::arg(a, 1).asNumber(0), core::arg(a, 2).asNumber(0));
        return {};
    });
}

}  // namespace atelier::game
