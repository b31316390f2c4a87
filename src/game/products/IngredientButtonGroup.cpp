/*
 * Builds and runs a balloon of product buttons that opens and closes above a level object. Level
 * initialisation resolves the configured ids to buttons, builds the balloon's nodes, moves the
 * buttons into them and ends with an instant close, so play begins with the balloon hidden. From
 * then on a click or a worker's arrival goes through tryOpen, while clicks elsewhere and the tick
 * may close the balloon. Opening and closing share groupIsOpen, groupOpenTime and the one
 * animation group in openCloseAnim, which both remove before they show their own state.
 */
#include "game/products/IngredientButtonGroup.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/products/productNames.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

// The two sizes must stay in step: a button is placed by its centre, so the first one sits half a
// cell in from the container's corner.
constexpr double kCell = 115;
constexpr double kHalfCell = 57.5;
// The factor multiplies the time, so a smaller one is faster: 250 * 0.7 gives 175 ms to open, and
// 250 * 0.85 gives 212.5 ms for the balloon to close.
constexpr double kOpenTime = 250;  // ms, before the speed factor
constexpr double kQuickTime = 150;

}  // namespace

// Fills rows from left to right and sizes the balloon around them. The column limit gives way to
// the row limit: 7 buttons with 2 columns and 3 rows need ceil(7 / 3) = 3 columns. A rowsMax of 0
// or less sets no row limit.
BalloonGrid balloonGrid(std::size_t count, double columnsMax, double rowsMax, double padding) {
    BalloonGrid grid;
    const double n = static_cast<double>(count);
    double columns = columnsMax;
    // Whole columns only: a fractional count would name no picture and break the row limit.
    if (rowsMax > 0 && rowsMax * columns < n) columns = std::ceil(n / rowsMax);
    // A limit of 0 or less still gives one column, since this number becomes part of the balloon
    // picture's name.
    grid.columns = static_cast<int>(std::max(1.0, columns));
    int c = 1, r = 1, maxC = 0, maxR = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // With a padding of 20 the centres stand 135 apart, so the third button in two columns (c
        // = 1, r = 2) lands at 57.5, 192.5.
        grid.cells.push_back({kHalfCell + (c - 1) * (kCell + padding), kHalfCell + (r - 1) * (kCell + padding)});
        // The size follows the cells in use, not the columns allowed: a single button in a
        // two-column grid gives a content width of 115, though the column count stays 2.
        maxC = std::max(maxC, c);
        maxR = std::max(maxR, r);
        if (++c > grid.columns) {
            c = 1;
            ++r;
        }
    }
    // Padding goes between cells only, so two cells with a padding of 20 span 250. No cells span
    // 0, where the formula alone would give minus one padding.
    auto span = [padding](int k) { return k > 0 ? kCell * k + padding * (k - 1) : 0.0; };
    grid.contentWidth = span(maxC);
    grid.contentHeight = span(maxR);
    // The margins equal the borders given to the balloon sprite: 30 + 30 across and 30 + 90 down.
    // Change them together.
    grid.balloonWidth = 60 + grid.contentWidth;
    grid.balloonHeight = 120 + grid.contentHeight;
    return grid;
}

void IngredientButtonGroup::init(const TablePtr& setup) {
    // Holds only until level initialisation, which sets it again by whether the group has buttons.
    setClickable(true);
    Base::init(setup);
    if (!ingredients.isTable()) ingredients = Value(Table::make());
    if (!ingredientButtons.isTable()) ingredientButtons = Value(Table::make());
    if (!balloonPosition.isTable()) balloonPosition = host::pointTable({0, 0});
    // The speeds are the group's own, whatever the setup says.
    groupOpenSpeed = 0.7;
    groupCloseSpeed = 0.85;
    groupIsOpen = false;
    groupOpenTime = 0;
    // Clicks heard this way arrive in onClicked, which needs them to notice a click outside the
    // balloon.
    if (host::Level* lv = host::Level::current(runtime())) core::callIfBound(lv, n::addOnClickListener, {this});
}

std::vector<host::GameNode*> IngredientButtonGroup::buttons() const { return core::objectsIn<host::GameNode>(ingredientButtons); }

// The order matters here: the balloon is built from ingredientButtons, and the instant close can
// hide only what has been built.
void IngredientButtonGroup::onLevelInitialized() {
    Base::onLevelInitialized();
    host::Level* lv = host::Level::current(runtime());
    auto sprite = [lv](const Value& id) -> core::Object* {
        return lv && id.isString() ? core::first(lv->call(n::getSpriteExt, {id})).asObject() : nullptr;
    };
    // The product's name is copied from the button, because dependencyMet compares names. If the
    // id finds no sprite, dependsOnIngredientName keeps the value it had, and nil means no
    // condition.
    if (!dependsOnIngredientButtonId.isNil()) {
        if (core::Object* button = sprite(dependsOnIngredientButtonId)) {
            dependsOnIngredientButton = button;
            dependsOnIngredientName = button->get(n::ingredientName);
        }
    }
    const TablePtr list = Table::make();
    std::string suffix;
    host::ProductManager& pm = host::ProductManager::of(runtime());
    if (const TablePtr ids = ingredients.asTable()) {
        for (const Value& id : ids->array()) {
            core::Object* button = sprite(id);
            // A missing or unused button stays out of the balloon but still adds a part to the
            // suffix, so the parts keep the order of the ids. With the second of two ids unused,
            // the suffix is the first product's customization followed by c0Suffix.
            if (button && button->get(n::isUsed).truthy()) {
                list->append(button);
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
    ops::createIngredientsBalloon(*this);
    // The group counts as closed already, so this only hides the nodes: no sound is played and
    // closed is not called.
    ops::closeGroup(*this, true);
    setClickable(holdsButtons);
    initialClickable = Value(holdsButtons);
}

bool IngredientButtonGroup::containsIngredients() { return !buttons().empty(); }

// Puts a root node on the game layer with the balloon picture and the button container under it.
// Without a current level nothing is built, which is why opening and closing check the balloon for
// null.
void IngredientButtonGroup::createIngredientsBalloon() {
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    const std::vector<host::GameNode*> list = buttons();
    const BalloonGrid grid = balloonGrid(list.size(), balloonColumnsMax, balloonRowsMax, buttonPadding);

    host::GameNode& root = lv->gameLayer().addChild(Table::of({{n::class_, n::SpriteExt}, {n::floor, 9999999999.0}}));
    const TablePtr borders = Table::of({{n::left, 30}, {n::right, 30}, {n::top, 30}, {n::bottom, 90}});
    // The column count picks the picture, so a two-column grid asks for the searchbin name with 2
    // appended. The anchor at the bottom lets the balloon stand on the root's position and scale
    // from there.
    host::GameNode& balloon = root.addChild(Table::of({{n::class_, n::BorderSprite},
                                                       {n::name, n::balloon},
                                                       {n::image, n::searchbin.str() + std::to_string(grid.columns)},
                                                       {n::borders, borders},
                                                       {n::anchor, n::bottom}}));
    host::GameNode& container = root.addChild(Table::of({{n::class_, n::GameNode}}));
    balloonRoot = &root;
    groupBalloon = &balloon;
    ingredientsContainer = &container;

    // Read once, before the loop: a later change of the group's work position does not reach the
    // buttons through this code.
    const Value work = get(n::workPos);
    for (std::size_t i = 0; i < list.size(); ++i) {
        host::GameNode& button = *list[i];
        // The button changes parent before it is placed, because the cell positions are in the
        // container's coordinates.
        button.becomeChildOf(container);
        button.setAnchor(n::center);
        button.setPosition(grid.cells[i]);
        button.setClickable(true);
        button.set(n::workPos, work);
        button.set(n::ingredientButtonGroup, this);
    }
    balloon.setWidth(grid.balloonWidth);
    balloon.setHeight(grid.balloonHeight);
    const host::Point at = host::readPoint(balloonPosition).value_or(host::Point{});
    // balloonPosition is relative to this object, while the root hangs under the game layer, so
    // the point goes through global coordinates to keep its place.
    root.setPosition(root.parent()->toLocal(toGlobal(at)));
    // Centres the content on the root and leaves the top border free. One row makes the balloon
    // 235 high, so the container starts at -205 and its 115-unit cell ends at -90, just above the
    // bottom border.
    container.setPosition({-grid.contentWidth / 2, 30 - grid.balloonHeight});
}

void IngredientButtonGroup::removeOpenCloseAnim() {
    if (auto* running = openCloseAnim.as<host::Modifier>()) running->remove();
    openCloseAnim = Value();
}

// Overwrites openCloseAnim without stopping what it held, so removeOpenCloseAnim must come first.
host::ModifierRoot& IngredientButtonGroup::newOpenCloseAnim() {
    host::ModifierRoot& group = runtime().service<host::AnimationEngine>().newRoot(this, Str());
    openCloseAnim = &group;
    return group;
}

// A sound may be a string or a table; any other value, nil included, stays silent.
void IngredientButtonGroup::playSound(const Value& sound) {
    if (sound.isString() || sound.isTable()) playSample(sound);
}

// Calling this on an open group forces the instant way: a running opening jumps to full size,
// without the sound and without restarting the open timer.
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
    // Needed for the instant way too, or an animation still running would go on changing the
    // scales set below.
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
        group.add(animate(*balloon, {Table::of({{n::scale, 1}, {n::duration, ms}, {n::ease, n::easeInOvershoot}})}));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        host::GameNode& b = *list[i];
        b.setVisible(true);
        // Staggers the buttons: at a speed of 0.7 the first starts after 87.5 ms and each later
        // one 17.5 ms after the one before.
        const double delay = (100 + 25 * static_cast<double>(i + 1)) * groupOpenSpeed;
        group.add(animate(b, {Table::of({{n::delay, delay}, {n::scale, 1}, {n::duration, ms}, {n::ease, n::easeInOvershoot}})}));
    }
}

// groupIsOpen turns false before closed is called and before the animation runs, so the hook and
// later clicks see a closed group while the balloon still shrinks. On a group already closed it
// just hides everything at once.
void IngredientButtonGroup::closeGroup(bool instant) {
    auto* balloon = groupBalloon.as<host::GameNode>();
    if (groupIsOpen) {
        playSound(closeGroupSound);
        groupIsOpen = false;
        groupOpenTime = 0;
        ops::closed(*this);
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
        // The callback runs later, so it keeps references and resolves them then, skipping a group
        // or balloon that no longer resolves. The check of groupIsOpen keeps it from hiding a
        // balloon that was opened again meanwhile.
        const core::ObjectRef me = ref();
        const core::ObjectRef shown = balloon->ref();
        const Value hide(core::makeFunction(ops::closeGroup, [me, shown](const Values&) -> Values {
            auto* g = me.as<IngredientButtonGroup>();
            auto* b = shown.as<host::GameNode>();
            if (g && b && !g->groupIsOpen) b->setVisible(false);
            return {};
        }));
        // Only the second delay follows the speed factor: at 0.85 it is 127.5 ms, while the first
        // stays at 100 ms.
        const TablePtr squeeze = Table::list({Table::of({{n::delay, 100}, {n::scaleX, 0}, {n::duration, ms}, {n::ease, n::easeIn}}),
                                              Table::of({{n::delay, quick}, {n::scaleY, 0}, {n::duration, ms}, {n::ease, n::easeIn}})});
        group.add(animate(*balloon, {squeeze, Table::of({{n::call, hide}})}));
    }
    for (host::GameNode* b : list) {
        group.add(animate(*b, {Table::of({{n::delay, 100 * groupCloseSpeed}, {n::scale, 0}, {n::duration, quick}, {n::ease, n::easeIn}})}));
    }
}

// Compares by product name, against the tray of the character that ops::getWorkCharacter gives for
// this group. Having no level or no tray counts as not met.
bool IngredientButtonGroup::dependencyMet() {
    if (dependsOnIngredientName.isNil()) return true;
    const Value worker = ops::getWorkCharacter(*this);
    host::Level* lv = host::Level::current(runtime());
    host::Tray* tray = lv ? lv->getTray(worker) : nullptr;
    if (!tray) return false;
    const TablePtr products = tray->getProducts();
    for (const Value& p : products->array()) {
        if (core::Object* product = p.asObject(); product && product->get(n::name) == dependsOnIngredientName) return true;
    }
    return false;
}

// Works as a toggle and returns true only when this call opens the balloon. An open group is
// closed and the answer is false, as it is for an empty group or an unmet dependency.
bool IngredientButtonGroup::tryOpen() {
    bool possible = containsIngredients() && !groupIsOpen;
    if (!dependsOnIngredientName.isNil() && !dependencyMet()) {
        possible = false;
        core::callIfBound(dependsOnIngredientButton, ops::doAttentionBlink);
    }
    if (possible) {
        ops::openGroup(*this, false);
    } else if (groupIsOpen) {
        ops::closeGroup(*this, false);
    }
    return possible;
}

// With openOnWork the click takes the base's path and the balloon waits for onWorkStart. Otherwise
// the click toggles the balloon itself and the base's click handling does not run.
Value IngredientButtonGroup::onClick() {
    if (openOnWork) return Base::onClick();
    return Value(ops::tryOpen(*this));
}

bool IngredientButtonGroup::allowWork(const Value& /*actor*/) { return openOnWork; }

// The result of tryOpen does not affect the task: the base decides on it even when the balloon was
// closed or stayed shut.
Value IngredientButtonGroup::onWorkStart(const Value& task) {
    if (!openOnWork) return Value(false);
    ops::tryOpen(*this);
    return Base::onWorkStart(task);
}

// The group's own click is left to onClick; handled here as well, it could close the balloon that
// it had just opened.
void IngredientButtonGroup::onClicked(const Value& node, double x, double y) {
    if (!groupIsOpen || node.asObject() == this) return;
    const host::Point at{x, y};
    host::Level* lv = host::Level::current(runtime());
    const host::Tray* tray = lv ? lv->getDefaultTray() : nullptr;
    const auto* balloon = groupBalloon.as<host::GameNode>();
    const bool onPickArea = (tray && tray->isInside(at)) || (balloon && balloon->isInside(at));
    // A click on the default tray or the balloon counts as a pick. With both flags false, a pick
    // keeps the balloon open and restarts its timer, while a click elsewhere closes it.
    const bool close = onPickArea ? balloonCloseOnPick : !balloonStayOpenOnClickOutside;
    if (close) {
        ops::closeGroup(*this, false);
    } else {
        ops::resetGroupOpenTimer(*this);
    }
}

// Without a number in balloonMaxOpenTime the balloon has no time limit. With 3000, it closes on
// the first tick that brings the summed time to 3000 or more.
void IngredientButtonGroup::onTick(double dt) {
    tick(dt);
    if (!balloonMaxOpenTime.isNumber() || !groupIsOpen) return;
    groupOpenTime += dt;
    if (groupOpenTime >= balloonMaxOpenTime.asNumber()) ops::closeGroup(*this, false);
}

// The strings are the names by which the fields are reached at run time, so they must match the
// keys used in setups. The ops bring their own names from the header.
void IngredientButtonGroup::bind(core::ClassBuilder<IngredientButtonGroup>& b) {
    using T = IngredientButtonGroup;
    b.field<&T::ingredients>("ingredients");
    b.field<&T::ingredientButtons>("ingredientButtons");
    b.field<&T::balloonPosition>("balloonPosition");
    b.field<&T::buttonPadding>("buttonPadding");
    b.field<&T::balloonColumnsMax>("balloonColumnsMax");
    b.field<&T::balloonRowsMax>("balloonRowsMax");
    b.field<&T::balloonMaxOpenTime>("balloonMaxOpenTime");
    b.field<&T::balloonCloseOnPick>("balloonCloseOnPick");
    b.field<&T::balloonStayOpenOnClickOutside>("balloonStayOpenOnClickOutside");
    b.field<&T::dependsOnIngredientName>("dependsOnIngredientName");
    b.field<&T::dependsOnIngredientButtonId>("dependsOnIngredientButtonId");
    b.field<&T::dependsOnIngredientButton>("dependsOnIngredientButton");
    b.field<&T::openGroupSound>("openGroupSound");
    b.field<&T::closeGroupSound>("closeGroupSound");
    b.field<&T::openOnWork>("openOnWork");
    b.field<&T::groupOpenSpeed>("groupOpenSpeed");
    b.field<&T::groupCloseSpeed>("groupCloseSpeed");
    b.field<&T::groupIsOpen>("groupIsOpen");
    b.field<&T::groupOpenTime>("groupOpenTime");
    b.field<&T::openCloseAnim>("openCloseAnim");
    b.field<&T::customizationImage>("customizationImage");
    b.field<&T::balloonRoot>("balloonRoot");
    b.field<&T::groupBalloon>("groupBalloon");
    b.field<&T::ingredientsContainer>("ingredientsContainer");
    b.method<&T::containsIngredients>("containsIngredients");
    b.op(ops::createIngredientsBalloon);
    b.op(ops::openGroup);
    b.op(ops::closeGroup);
    b.op(ops::closed);
    b.op(ops::resetGroupOpenTimer);
    b.method<&T::isShowingIngredients>("isShowingIngredients");
    b.op(ops::tryOpen);
    b.method<&T::onClicked>("onClicked");
}

}  // namespace atelier::game
