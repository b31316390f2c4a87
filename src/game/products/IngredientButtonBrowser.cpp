/*
 * Lets the player page through a list of product buttons of which one stands at the middle at full
 * size, while the others wait scaled in a left and a right stack. Once the level is initialized,
 * sprite ids are resolved to objects, the two browse buttons get new click handlers and the
 * product buttons are laid out. From then on `middleId`, a 1-based index into the resolved list,
 * decides everything: a click moves it by one, two buttons swap places by animation, and the
 * browse buttons are enabled or disabled to match.
 */
#include "game/products/IngredientButtonBrowser.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/products/productNames.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

host::Point pointOr(const Value& v, host::Point fallback) { return host::readPoint(v).value_or(fallback); }

Value pointValue(host::Point p) { return host::pointTable(p); }

// Gives null for an id that is not a string as well as when there is no current level, so callers
// have to check the result.
core::Object* spriteOf(core::Runtime& rt, const Value& id) {
    host::Level* lv = host::Level::current(rt);
    if (!lv || !id.isString()) return nullptr;
    return core::first(lv->call(n::getSpriteExt, {id})).asObject();
}

}  // namespace

// Defaults go in after `Base::init` and only where a field holds no table. The default offsets
// make the left stack grow by 5 in x per button and the right stack by -5.
void IngredientButtonBrowser::init(const TablePtr& setup) {
    Base::init(setup);
    if (!ingredientButtons.isTable()) ingredientButtons = Value(Table::make());
    if (!storeLocationLeft.isTable()) storeLocationLeft = pointValue({0, 0});
    if (!storeLocationRight.isTable()) storeLocationRight = pointValue({0, 0});
    if (!browseLeftOffset.isTable()) browseLeftOffset = pointValue({5, 0});
    if (!browseRightOffset.isTable()) browseRightOffset = pointValue({-5, 0});
}

std::vector<host::GameNode*> IngredientButtonBrowser::buttons() const { return core::objectsIn<host::GameNode>(ingredientButtons); }

// Takes a 1-based index and answers null outside the list, which lets `browse` skip a missing
// button.
host::GameNode* IngredientButtonBrowser::button(int index) const {
    const std::vector<host::GameNode*> list = buttons();
    return index >= 1 && index <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index - 1)] : nullptr;
}

// Turns a sprite into a browse control by replacing its `allowWork` and `onClick`: it refuses
// work, and a click calls the browse operation by name. The handler holds an object reference and
// checks it on each click, as the browser may be gone by then.
void IngredientButtonBrowser::takeOver(const Value& browseButton, bool left) {
    core::Object* b = browseButton.asObject();
    if (!b) return;
    b->set(n::clickable, true);
    b->set(n::allowWork, core::makeFunction(n::allowWork, [](const Values&) -> Values { return {false}; }));
    const core::ObjectRef browser = ref();
    const Str& op = left ? n::browseLeft : n::browseRight;
    b->set(n::onClick, core::makeFunction(n::onClick, [browser, op](const Values&) -> Values {
        if (core::Object* o = browser.get()) o->call(op);
        return {true};
    }));
}

void IngredientButtonBrowser::onLevelInitialized() {
    Base::onLevelInitialized();
    core::Runtime& rt = runtime();
    rt.assertion(!browseButtonLeft.isNil(), "No left browse button!");
    rt.assertion(!browseButtonRight.isNil(), "No right browse button!");
    rt.assertion(!ingredientButtonIds.isNil(), "No ingredient buttons!");
    // The fields change here from ids to sprites. This can run only once, because `spriteOf` gives
    // null for a value that is no longer a string.
    browseButtonLeft = Value(spriteOf(rt, browseButtonLeft));
    browseButtonRight = Value(spriteOf(rt, browseButtonRight));
    takeOver(browseButtonLeft, true);
    takeOver(browseButtonRight, false);

    const TablePtr list = Table::make();
    if (const TablePtr ids = ingredientButtonIds.asTable()) {
        for (const Value& id : ids->array()) {
            auto* b = dynamic_cast<host::GameNode*>(spriteOf(rt, id));
            // Ids without a matching node are left out, so indices count the buttons found and not
            // the ids given.
            if (!b) continue;
            list->append(b);
            b->set(n::ingredientButtonBrowser, this);
            b->setAnchor(n::center);
        }
    }
    ingredientButtons = Value(list);
    const int total = count();
    // The lower half is chosen for an even split: 5 buttons give 2, 4 give 2. The outer `max`
    // keeps the index at 1 for a single button, where 1 / 2 is 0, and for an empty list.
    middleId = std::max(1, std::min(total, total / 2));
    for (int i = 1; i <= total; ++i) {
        host::GameNode* b = button(i);
        if (i == middleId) {
            b->setPosition(middlePos());
            continue;
        }
        b->setPosition(getBrowsePos(i));
        b->setScaleX(browseScaleX);
        b->setScaleY(browseScaleY);
        b->setClickable(false);
    }
    ops::setButtonStates(*this);
}

// With 5 buttons and `middleId` 1, left is disabled and shows frame 1, while right stays clickable
// on frame 0.
void IngredientButtonBrowser::setButtonStates() {
    auto state = [](const Value& browseButton, bool possible) {
        if (core::Object* b = browseButton.asObject()) {
            b->set(n::clickable, possible);
            b->set(n::frame, possible ? 0 : 1);
        }
    };
    state(browseButtonLeft, middleId > 1);
    state(browseButtonRight, middleId < count());
}

void IngredientButtonBrowser::browse(int step) {
    const int next = middleId + step;
    // Only towards a side that has buttons left: past the end there is nothing to bring in.
    if (next < 1 || next > count()) return;
    const int previous = middleId;
    // Has to change before `getBrowsePos(previous)` below, which picks the stack by comparing with
    // `middleId`. Going from 2 to 3, button 2 is then below the middle and goes left; with the old
    // value it would be sent to the right stack.
    middleId = next;
    auto move = [this](host::Point to, double sx, double sy) {
        return Value(Table::of({{n::x, to.x}, {n::y, to.y}, {n::scaleX, sx}, {n::scaleY, sy}, {n::duration, browseSpeed}}));
    };
    if (host::GameNode* b = button(middleId)) {
        animate(*b, {move(middlePos(), 1, 1)});
        b->setClickable(true);
    }
    // Only the outgoing button needs a new stack place. The others keep theirs, since a place
    // depends on the index and the total, not on `middleId`. `browsed` is called from the end of
    // this button's animation.
    if (host::GameNode* b = button(previous)) {
        b->setClickable(false);
        const core::ObjectRef me = ref();
        const Value done(core::makeFunction(n::browsed, [me](const Values&) -> Values {
            if (core::Object* o = me.get()) o->call(n::browsed);
            return {};
        }));
        animate(*b, {move(getBrowsePos(previous), browseScaleX, browseScaleY), Table::of({{n::call, done}})});
    }
    if (browseSound.isString() || browseSound.isTable()) playSample(browseSound);
    ops::setButtonStates(*this);
}

void IngredientButtonBrowser::browseLeft() { browse(-1); }
void IngredientButtonBrowser::browseRight() { browse(1); }

// Stacks are counted from their outer ends: button 1 lies at the left store location and the last
// button at the right one. With 5 buttons, `middleId` 2 and the default offsets, button 3 is at
// right.x - 10 and button 4 at right.x - 5. An index below 1 or above the total gives the bare
// store location. The index of the middle button itself would fall to the right stack, so callers
// here don't ask for it.
host::Point IngredientButtonBrowser::getBrowsePos(double index) {
    const double total = count();
    const host::Point left = pointOr(storeLocationLeft, {});
    const host::Point right = pointOr(storeLocationRight, {});
    if (index < 1) return left;
    if (index > total) return right;
    if (index < middleId) {
        const host::Point step = pointOr(browseLeftOffset, {5, 0});
        return {left.x + step.x * (index - 1), left.y + step.y * (index - 1)};
    }
    const host::Point step = pointOr(browseRightOffset, {-5, 0});
    return {right.x + step.x * (total - index), right.y + step.y * (total - index)};
}

// Negative means left of the middle, 0 the middle itself. A button that isn't in the list counts
// as one past the end: with 5 buttons and `middleId` 2 the answer is 4.
int IngredientButtonBrowser::getButtonCenterOffset(const Value& b) {
    const std::vector<host::GameNode*> list = buttons();
    const auto it = std::find(list.begin(), list.end(), b.as<host::GameNode>());
    const int index = it == list.end() ? static_cast<int>(list.size()) + 1 : static_cast<int>(it - list.begin()) + 1;
    return index - middleId;
}

void IngredientButtonBrowser::bind(core::ClassBuilder<IngredientButtonBrowser>& b) {
    using T = IngredientButtonBrowser;
    b.field<&T::ingredientButtonIds>("ingredientButtonIds");
    b.field<&T::ingredientButtons>("ingredientButtons");
    b.field<&T::browseButtonLeft>("browseButtonLeft");
    b.field<&T::browseButtonRight>("browseButtonRight");
    b.field<&T::storeLocationLeft>("storeLocationLeft");
    b.field<&T::storeLocationRight>("storeLocationRight");
    b.field<&T::browseLeftOffset>("browseLeftOffset");
    b.field<&T::browseRightOffset>("browseRightOffset");
    b.field<&T::browseScaleX>("browseScaleX");
    b.field<&T::browseScaleY>("browseScaleY");
    b.field<&T::browseSpeed>("browseSpeed");
    b.field<&T::browseSound>("browseSound");
    b.field<&T::middleId>("middleId");
    // Bound as an operation, since `browse` and `onLevelInitialized` call it through `ops`.
    b.op(ops::setButtonStates);
    b.method<&T::browseLeft>("browseLeft");
    b.method<&T::browseRight>("browseRight");
    b.method<&T::browsed>("browsed");
    b.method<&T::getBrowsePos>("getBrowsePos");
    b.method<&T::getCenterPos>("getCenterPos");
    b.method<&T::getButtonCenterOffset>("getButtonCenterOffset");
}

}  // namespace atelier::game
