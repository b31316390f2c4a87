/*
 * Tests two ways of offering ingredient buttons: a group that keeps them in a balloon opened by a
 * click, and a browser that shows one in the middle and squeezes the others to the sides. The
 * fixtures build the level objects first and then call onLevelInitialized by hand, since both
 * classes look up their buttons by name at that point. After that the tests click, call methods
 * and tick the level, and compare state that changes at once, such as groupIsOpen or middleId,
 * with positions and scales that follow through animation. The grid arithmetic is tested on its
 * own, without a level.
 */
#include <gtest/gtest.h>

#include "game/products/IngredientButtonBrowser.hpp"
#include "game/products/IngredientButtonGroup.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/taskHelpers.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::L;
using testing::point;
using testing::T;
using testing::WorkLevel;

// A value that holds no point becomes (-1, -1), which none of the expected positions use, so a
// missing point shows up as a failed comparison.
host::Point pt(const Value& v) { return host::readPoint(v).value_or(host::Point{-1, -1}); }

// A level with a hero, a default tray and helpers to build buttons and groups. Buttons must be
// made before the group that names them.
struct GroupLevel : WorkLevel {
    host::Tray* tray = nullptr;

    GroupLevel() {
        // The heroine's tray is the level's default one, 300 x 100 around (1000, 1400).
        auto& t = dynamic_cast<host::Tray&>(level->gameLayer().newChild(T({{"class", "Tray"},
                                                                          {"isDefaultTray", true},
                                                                          {"x", 850},
                                                                          {"y", 1350},
                                                                          {"width", 300},
                                                                          {"height", 100}})));
        // The tray belongs to the hero, whose products decide whether a group that depends on one
        // may open.
        t.setOwner(hero);
        level->addTray(t);
        tray = &t;
    }
    // With used set to false the button exists on the level but a group leaves it out, just as it
    // leaves out a name that isn't found.
    host::LevelObject& button(const char* name, const char* product, bool used = true) {
        return object(T({{"class", "IngredientButton"}, {"name", name}, {"ingredientName", product}, {"isUsed", used}}));
    }
    // A group at (500, 800) holding the named buttons, initialised as the level would.
    IngredientButtonGroup& group(std::initializer_list<Value> ids, std::initializer_list<std::pair<Value, Value>> more = {}) {
        // The caller's keys go in first and the fixed ones after, so class, name, position,
        // workPos and ingredients can't be changed through more.
        TablePtr setup = T(more);
        setup->set("class", "IngredientButtonGroup");
        setup->set("name", "bin");
        setup->set("x", 500);
        setup->set("y", 800);
        setup->set("workPos", point(500, 900));
        setup->set("ingredients", L(ids));
        auto& g = dynamic_cast<IngredientButtonGroup&>(object(setup));
        g.call(Str("onLevelInitialized"));
        return g;
    }
    // Needs a group whose set-up has made its balloon; the pointer isn't checked.
    host::GameNode& balloon(IngredientButtonGroup& g) { return *g.groupBalloon.as<host::GameNode>(); }
    // A point on the balloon (globally): a little above its bottom centre.
    host::Point onBalloon(IngredientButtonGroup& g) { return balloon(g).toGlobal({0, -50}); }
};

// --- balloon grid ---

TEST(IngredientButtonGroup, BalloonGridFillsRowsWithinItsLimits) {
    // The first four fields are the input of balloonGrid, the rest its expected result. The width
    // and height are those of the content, without the balloon's margins.
    struct Case {
        std::size_t count;
        double columnsMax, rowsMax, padding;
        int columns;
        std::vector<host::Point> cells;
        double width, height;
    };
    // A button takes 115 x 115 and a cell is its centre, so the first is at 57.5 and with padding
    // 20 the next is at 57.5 + 135 = 192.5. Five buttons in two columns make three rows: 2 x 115 +
    // 20 = 250 wide and 3 x 115 + 2 x 20 = 385 high. The width counts filled columns: three
    // buttons with four columns allowed take 365. Five buttons with two rows allowed need three
    // columns, although two was the limit.
    const std::vector<Case> cases = {
        {5, 2, 100, 20, 2, {{57.5, 57.5}, {192.5, 57.5}, {57.5, 192.5}, {192.5, 192.5}, {57.5, 327.5}}, 250, 385},
        {3, 4, 100, 10, 4, {{57.5, 57.5}, {182.5, 57.5}, {307.5, 57.5}}, 365, 115},
        // Too many for the rows: whole columns are added so the rows stay within the limit.
        {5, 2, 2, 20, 3, {{57.5, 57.5}, {192.5, 57.5}, {327.5, 57.5}, {57.5, 192.5}, {192.5, 192.5}}, 385, 250},
        {4, 1, 2, 0, 2, {{57.5, 57.5}, {172.5, 57.5}, {57.5, 172.5}, {172.5, 172.5}}, 230, 230},
        {1, 2, 100, 20, 2, {{57.5, 57.5}}, 115, 115},
        {0, 2, 100, 20, 2, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " buttons, " << c.columnsMax << " x " << c.rowsMax);
        const BalloonGrid grid = balloonGrid(c.count, c.columnsMax, c.rowsMax, c.padding);
        EXPECT_EQ(grid.columns, c.columns);
        // Stops the case here if the number of cells differs, because the loop indexes both lists.
        ASSERT_EQ(grid.cells.size(), c.cells.size());
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_DOUBLE_EQ(grid.cells[i].x, c.cells[i].x) << "cell " << i;
            EXPECT_DOUBLE_EQ(grid.cells[i].y, c.cells[i].y) << "cell " << i;
        }
        EXPECT_DOUBLE_EQ(grid.contentWidth, c.width);
        EXPECT_DOUBLE_EQ(grid.contentHeight, c.height);
        // The balloon adds fixed margins of 60 across and 120 down, even around an empty grid.
        EXPECT_DOUBLE_EQ(grid.balloonWidth, 60 + c.width);
        EXPECT_DOUBLE_EQ(grid.balloonHeight, 120 + c.height);
    }
}

TEST(IngredientButtonGroup, SetUpTakesTheUsedButtonsIntoAClosedBalloon) {
    GroupLevel g;
    for (const char* name : {"b1", "b2", "b3", "b4"}) g.button(name, "#d1_c2");
    g.button("spare", "#p1", false);
    // Of the seven names, "gone" never exists, "spare" isn't used and "b5" comes too late, which
    // leaves four buttons.
    IngredientButtonGroup& bin = g.group({"b1", "gone", "b2", "spare", "b3", "b4", "b5"},
                                         {{"balloonPosition", point(0, -100)}, {"customizationImage", "bin"}});
    g.button("b5", "#d1");  // built after the set-up: missing then

    const TablePtr used = bin.ingredientButtons.asTable();
    ASSERT_EQ(used->length(), 4u);
    // One part per name in the order listed, missing and unused ones included: b1 gives c2, gone
    // gives c0, b2 c2, spare c0, b3 and b4 c2, b5 c0. The c2 matches the ending of the product
    // #d1_c2.
    EXPECT_EQ(bin.get(Str("defaultAnimation")), Value("bin_c2_c0_c2_c0_c2_c2_c0"));
    EXPECT_TRUE(bin.clickable());
    EXPECT_EQ(bin.get(Str("initialClickable")), Value(true));

    // 4 buttons in 2 columns: 250 x 250 of content in a 310 x 370 balloon.
    host::GameNode& balloon = g.balloon(bin);
    EXPECT_EQ(balloon.get(Str("image")), Value("searchbin2"));
    EXPECT_EQ(balloon.width(), 310);
    EXPECT_EQ(balloon.height(), 370);
    EXPECT_EQ(balloon.anchor(), Value("bottom"));
    auto* root = bin.balloonRoot.as<host::GameNode>();
    EXPECT_EQ(root->parent(), &g.level->gameLayer());
    EXPECT_EQ(root->floor(), 9999999999.0);
    // The balloon's root hangs in the game layer and not under the group, so the two places can
    // only be compared in global coordinates. balloonPosition itself is relative to the group.
    const host::Point rootAt = g.level->gameLayer().toGlobal(root->position());
    const host::Point wanted = bin.toGlobal({0, -100});
    EXPECT_EQ(rootAt.x, wanted.x);
    EXPECT_EQ(rootAt.y, wanted.y);
    auto* container = bin.ingredientsContainer.as<host::GameNode>();
    // The content is centred on the root, half of 250 to the left. The balloon stands on its
    // bottom edge, so its top is at -370 and the content begins 30 below that, at -340.
    EXPECT_EQ(container->x(), -125);
    EXPECT_EQ(container->y(), 30 - 370);

    const std::vector<host::Point> cells = {{57.5, 57.5}, {192.5, 57.5}, {57.5, 192.5}, {192.5, 192.5}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The table counts from 1 and the vector from 0.
        auto* b = used->get(Value(static_cast<double>(i + 1))).as<host::GameNode>();
        EXPECT_EQ(b->parent(), container);
        EXPECT_EQ(b->x(), cells[i].x);
        EXPECT_EQ(b->y(), cells[i].y);
        EXPECT_EQ(b->anchor(), Value("center"));
        // The buttons take over the group's work position, (500, 900), so a worker goes to the
        // group and not to a spot inside the balloon.
        EXPECT_EQ(pt(b->get(Str("workPos"))).y, 900);
        EXPECT_EQ(b->get(Str("ingredientButtonGroup")), Value(&bin));
        // Closed means both hidden and shrunk to nothing; opening grows the buttons from there.
        EXPECT_FALSE(b->visible());
        EXPECT_EQ(b->scaleX(), 0);
    }
    EXPECT_FALSE(balloon.visible());
    EXPECT_FALSE(bin.groupIsOpen);

    // A group without used buttons cannot be clicked and never opens.
    IngredientButtonGroup& empty = g.group({"spare", "nothing"}, {{"customizationImage", "bin"}});
    EXPECT_FALSE(empty.clickable());
    EXPECT_FALSE(empty.get(Str("defaultAnimation")) == Value("bin_c0_c0"));
    EXPECT_FALSE(g.op(empty, "tryOpen").truthy());
    EXPECT_FALSE(empty.groupIsOpen);
}

TEST(IngredientButtonGroup, OpensAndClosesWithItsAnimations) {
    GroupLevel g;
    g.button("b1", "#d1");
    g.button("b2", "#d2");
    IngredientButtonGroup& bin = g.group({"b1", "b2"}, {{"openGroupSound", "snd/open"}, {"closeGroupSound", "snd/close"}});
    host::GameNode& balloon = g.balloon(bin);
    auto* second = bin.ingredientButtons.asTable()->get(2).as<host::GameNode>();
    // Records each call of the group's "closed" hook, to show that it comes with the click and
    // doesn't wait for the animation.
    std::vector<Values> closedCalls;
    g.record(bin, "closed", closedCalls);

    EXPECT_EQ(bin.call(Str("onClick")), Values{true});
    EXPECT_TRUE(bin.groupIsOpen);
    EXPECT_TRUE(balloon.visible());
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(g.logged("sound", "snd/open"), 1u);
    g.tick(175);
    EXPECT_DOUBLE_EQ(balloon.scaleX(), 1);
    EXPECT_NE(second->scaleX(), 1);  // the second waits (100 + 50) x 0.7 ms first
    // Brings the time to 280 ms: after its 105 ms of waiting the second button has had 175 ms to
    // grow to full size.
    g.tick(105);
    EXPECT_DOUBLE_EQ(second->scaleX(), 1);

    // A second click closes: the balloon squeezes sideways, then down, and is hidden.
    bin.call(Str("onClick"));
    // The state, the hook and the sound change at once, while the balloon is still on the screen
    // for the rest of the animation.
    EXPECT_FALSE(bin.groupIsOpen);
    EXPECT_EQ(closedCalls.size(), 1u);
    EXPECT_EQ(g.logged("sound", "snd/close"), 1u);
    // The close in steps: at 100 ms the balloon is still at full width, at 320 ms it has no width
    // but some height, and at 340 ms it has neither and is hidden.
    g.tick(100);
    EXPECT_DOUBLE_EQ(balloon.scaleX(), 1);
    EXPECT_TRUE(balloon.visible());
    g.tick(220);
    EXPECT_DOUBLE_EQ(balloon.scaleX(), 0);
    EXPECT_DOUBLE_EQ(second->scaleX(), 0);
    EXPECT_GT(balloon.scaleY(), 0);
    EXPECT_TRUE(balloon.visible());
    g.tick(20);
    EXPECT_DOUBLE_EQ(balloon.scaleY(), 0);
    EXPECT_FALSE(balloon.visible());

    // Opened again while closing: the close stops and the balloon stays shown.
    bin.call(Str("openGroup"), {true});
    bin.call(Str("closeGroup"), {false});
    g.tick(200);
    // Reopened 200 ms into a close that takes about 340. The 400 ms that follow go well past the
    // moment when the old close would have hidden the balloon, so a close left running would be
    // noticed.
    bin.call(Str("openGroup"), {false});
    g.tick(400);
    EXPECT_TRUE(balloon.visible());
    EXPECT_DOUBLE_EQ(balloon.scaleX(), 1);
    EXPECT_DOUBLE_EQ(balloon.scaleY(), 1);
    // Closing a closed group is instant and quiet.
    bin.call(Str("closeGroup"), {true});
    // Counted after the group is closed, so the comparison concerns just the second, needless
    // close.
    const std::size_t closes = g.logged("sound", "snd/close");
    bin.call(Str("closeGroup"), {false});
    EXPECT_EQ(g.logged("sound", "snd/close"), closes);
    EXPECT_FALSE(balloon.visible());
}

TEST(IngredientButtonGroup, ClicksElsewhereFollowTheGroupsKeys) {
    // Where the click lands: on a button in the balloon, on the hero's tray, on empty ground, or
    // on the group itself.
    enum class Where { Balloon, Tray, Elsewhere, Group };
    struct Case {
        bool closeOnPick, stayOpen;
        Where where;
        bool staysOpen;
    };
    // Clicks on the balloon or the tray look at closeOnPick alone: the group stays open unless it
    // is set. Clicks elsewhere look at stayOpen alone. A click on the group leaves it open here,
    // because opening and closing by its own click is the work of onClick.
    const std::vector<Case> cases = {
        {false, false, Where::Balloon, true},  {true, false, Where::Balloon, false}, {false, true, Where::Balloon, true},
        {true, true, Where::Balloon, false},   {false, false, Where::Tray, true},    {true, false, Where::Tray, false},
        {false, true, Where::Tray, true},      {true, true, Where::Tray, false},     {false, false, Where::Elsewhere, false},
        {true, false, Where::Elsewhere, false}, {false, true, Where::Elsewhere, true}, {true, true, Where::Elsewhere, true},
        {false, false, Where::Group, true},    {true, false, Where::Group, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "closeOnPick " << c.closeOnPick << ", stayOpen " << c.stayOpen << ", where " << static_cast<int>(c.where));
        GroupLevel g;
        g.button("b1", "#d1");
        IngredientButtonGroup& bin = g.group({"b1"}, {{"balloonCloseOnPick", c.closeOnPick},
                                                      {"balloonStayOpenOnClickOutside", c.stayOpen}});
        bin.call(Str("openGroup"), {true});
        // Any value but 0 would do: it makes visible that a click which leaves the group open also
        // starts its open time anew.
        bin.groupOpenTime = 1000;
        Value node;
        // Far from the balloon above (500, 800) and from the tray, and with no node: the plain
        // click elsewhere.
        host::Point at{20, 20};
        switch (c.where) {
            case Where::Balloon: at = g.onBalloon(bin); node = bin.ingredientButtons.asTable()->get(1); break;
            case Where::Tray: at = {1000, 1400}; node = Value(g.tray); break;
            case Where::Elsewhere: break;
            case Where::Group: node = Value(&bin); break;
        }
        // As the level hands every click to its listeners.
        g.level->call(Str("handleClick"), {node, at.x, at.y});
        EXPECT_EQ(bin.groupIsOpen, c.staysOpen);
        if (c.staysOpen && c.where != Where::Group) {
            EXPECT_EQ(bin.groupOpenTime, 0);
        }
    }
}

TEST(IngredientButtonGroup, TryOpenWaitsForTheProductItDependsOn) {
    GroupLevel g;
    g.button("b1", "#d1");
    host::LevelObject& thread = g.button("thread", "#t1");
    std::vector<Values> blinks;
    // The blink is how the player is shown what is missing, so counting its calls tells a refusal
    // from an ordinary close.
    g.record(thread, "doAttentionBlink", blinks);
    IngredientButtonGroup& bin = g.group({"b1"}, {{"dependsOnIngredientButtonId", "thread"}});
    // Only the button's id was given; the product name to look for on the tray is taken from that
    // button during set-up.
    EXPECT_EQ(bin.dependsOnIngredientName, Value("#t1"));
    EXPECT_EQ(bin.dependsOnIngredientButton, Value(&thread));

    // The product isn't on the tray yet: the group refuses to open and the thread button blinks
    // once.
    EXPECT_FALSE(g.op(bin, "tryOpen").truthy());
    EXPECT_FALSE(bin.groupIsOpen);
    EXPECT_EQ(blinks.size(), 1u);

    g.tray->commitProduct(Value(g.hero), Str("#t1"), Value(), Value());
    EXPECT_TRUE(g.op(bin, "tryOpen").truthy());
    EXPECT_TRUE(bin.groupIsOpen);
    EXPECT_EQ(blinks.size(), 1u);
    EXPECT_FALSE(g.op(bin, "tryOpen").truthy());  // open: the second try closes
    EXPECT_FALSE(bin.groupIsOpen);

    // Delivered meanwhile: an open group closes and the prerequisite blinks.
    bin.call(Str("openGroup"), {true});
    // The product leaves the tray while the group is open. tryOpen closes the group as a second
    // try would, but the blink count going from 1 to 2 shows that it was for the missing product.
    g.tray->destroyProduct(g.tray->getProducts()->get(1));
    g.tick(1);
    EXPECT_FALSE(g.op(bin, "tryOpen").truthy());
    EXPECT_FALSE(bin.groupIsOpen);
    EXPECT_EQ(blinks.size(), 2u);

    // A name alone, and a worker without a tray: the group stays closed, nothing blinks.
    IngredientButtonGroup& named = g.group({"b1"}, {{"dependsOnIngredientName", "#t1"}, {"workCharacter", g.character("helper")}});
    EXPECT_FALSE(g.op(named, "tryOpen").truthy());
    EXPECT_EQ(blinks.size(), 2u);
}

TEST(IngredientButtonGroup, BalloonClosesAfterItsMaxOpenTimeUnlessAClickResetsIt) {
    GroupLevel g;
    g.button("b1", "#d1");
    IngredientButtonGroup& bin = g.group({"b1"}, {{"balloonMaxOpenTime", 3000}});
    bin.call(Str("onClick"));
    // Two steps of 1000 ms stay under the limit of 3000.
    g.tick(1000, 2);
    EXPECT_TRUE(bin.groupIsOpen);
    const host::Point at = g.onBalloon(bin);
    g.level->call(Str("handleClick"), {Value(), at.x, at.y});  // on the balloon: the time starts again
    // By now 4000 ms have passed since the opening but only 2000 since the click, so the balloon
    // must still be open. The next 1000 ms reach the limit.
    g.tick(1000, 2);
    EXPECT_TRUE(bin.groupIsOpen);
    g.tick(1000);
    EXPECT_FALSE(bin.groupIsOpen);
    // The group must stay closed: the timer neither runs on nor opens it again.
    g.tick(5000);
    EXPECT_FALSE(bin.groupIsOpen);

    // Without a limit the balloon stays open.
    IngredientButtonGroup& open = g.group({"b1"});
    open.call(Str("onClick"));
    g.tick(10000);
    EXPECT_TRUE(open.groupIsOpen);
}

TEST(IngredientButtonGroup, OpenOnWorkSendsTheWorkerAndOpensWhenTheWorkStarts) {
    GroupLevel g;
    g.button("b1", "#d1");
    IngredientButtonGroup& bin = g.group({"b1"}, {{"openOnWork", true}});
    std::vector<Values> queued;
    // Catches the tasks given to the hero, so the test sees the order without waiting for a walk.
    g.record(*g.hero, "addTask", queued);
    bin.call(Str("onClick"));
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(core::arg(queued[0], 1).asTable()->get(Str("target")), Value(&bin));
    // The click only sends the worker. The group opens later, in onWorkStart, once allowWork has
    // let the hero in.
    EXPECT_FALSE(bin.groupIsOpen);
    EXPECT_TRUE(g.op(bin, "allowWork", {g.hero}).truthy());
    EXPECT_TRUE(g.op(bin, "onWorkStart", {g.task(g.hero)}).truthy());
    EXPECT_TRUE(bin.groupIsOpen);

    // Without the key, a click opens at once and no worker may start.
    IngredientButtonGroup& plain = g.group({"b1"});
    plain.call(Str("onClick"));
    // Still the one task from before: without openOnWork the click gives the hero nothing to do.
    EXPECT_EQ(queued.size(), 1u);
    EXPECT_TRUE(plain.groupIsOpen);
    EXPECT_FALSE(g.op(plain, "allowWork", {g.hero}).truthy());
    EXPECT_FALSE(g.op(plain, "onWorkStart", {g.task(g.hero)}).truthy());
}

// --- browser ---

struct BrowserLevel : GroupLevel {
    host::LevelObject* left = nullptr;
    host::LevelObject* right = nullptr;
    BrowserLevel() {
        left = &object(T({{"name", "left"}}));
        right = &object(T({{"name", "right"}}));
    }
    IngredientButtonBrowser& browser(int count, std::initializer_list<std::pair<Value, Value>> more = {}) {
        const TablePtr ids = Table::make();
        // Makes p1, p2 and so on, offering #d1, #d2 and so on, and lists their names in that
        // order, which is also their order from left to right.
        for (int i = 1; i <= count; ++i) {
            const std::string name = "p" + std::to_string(i);
            button(name.c_str(), ("#d" + std::to_string(i)).c_str());
            ids->append(name);
        }
        TablePtr setup = T(more);
        setup->set("class", "IngredientButtonBrowser");
        // The default names are filled in only where the caller gave none, unlike the ids and
        // store locations below, which always win.
        if (setup->get(Str("browseButtonLeft")).isNil()) setup->set("browseButtonLeft", "left");
        if (setup->get(Str("browseButtonRight")).isNil()) setup->set("browseButtonRight", "right");
        setup->set("ingredientButtonIds", ids);
        setup->set("storeLocationLeft", point(100, 500));
        setup->set("storeLocationRight", point(900, 500));
        auto& b = dynamic_cast<IngredientButtonBrowser&>(object(setup));
        b.call(Str("onLevelInitialized"));
        return b;
    }
    // Counts from 1, like middleId.
    host::GameNode& at(IngredientButtonBrowser& b, int i) { return *b.ingredientButtons.asTable()->get(Value(i)).as<host::GameNode>(); }
    // Left and right browse buttons: clickable, and frame 0 when so.
    std::pair<bool, bool> arrows() const {
        // Reading the arrows also checks that their picture agrees: frame 0 for a clickable one,
        // frame 1 for one that is switched off.
        EXPECT_EQ(left->get(Str("frame")), Value(left->clickable() ? 0 : 1));
        EXPECT_EQ(right->get(Str("frame")), Value(right->clickable() ? 0 : 1));
        return {left->clickable(), right->clickable()};
    }
};

TEST(IngredientButtonBrowser, StartsWithTheMiddleButtonAndTheOthersSqueezed) {
    BrowserLevel g;
    IngredientButtonBrowser& b = g.browser(4);
    // Of four buttons the second is the first in the middle, so there is one to the left and two
    // to the right.
    EXPECT_EQ(b.middleId, 2);
    EXPECT_EQ(g.arrows(), std::make_pair(true, true));
    // Left of the middle: stacked from the left store by (5, 0); from it on: from the right store by (-5, 0).
    const std::vector<host::Point> squeezed = {{100, 500}, {0, 0}, {895, 500}, {900, 500}};
    for (int i : {1, 3, 4}) {
        host::GameNode& p = g.at(b, i);
        EXPECT_EQ(p.x(), squeezed[static_cast<std::size_t>(i - 1)].x) << i;
        EXPECT_EQ(p.scaleX(), 0.2);
        EXPECT_FALSE(p.clickable());
        EXPECT_EQ(p.anchor(), Value("center"));
        EXPECT_EQ(p.get(Str("ingredientButtonBrowser")), Value(&b));
    }
    host::GameNode& middle = g.at(b, 2);
    EXPECT_EQ(middle.x(), (100 + 895) / 2.0);  // between positions 1 and 3
    EXPECT_EQ(middle.scaleX(), 1);
    EXPECT_TRUE(middle.clickable());
    // The offset is the button's position less the middle one: 4 - 2 = 2.
    EXPECT_EQ(g.op(b, "getButtonCenterOffset", {&g.at(b, 4)}), Value(2));
    EXPECT_EQ(g.op(b, "getButtonCenterOffset", {g.left}), Value(3));  // not in the browser: n + 1 - middle
    // Positions 0 and 5 lie just outside the four buttons and stand for the stores themselves.
    // They give the middle button a neighbour on both sides when it is the first or the last.
    EXPECT_EQ(pt(g.op(b, "getBrowsePos", {0})).x, 100);
    EXPECT_EQ(pt(g.op(b, "getBrowsePos", {5})).x, 900);

    // The browse buttons never get a worker.
    EXPECT_FALSE(g.op(*g.left, "allowWork", {g.hero}).truthy());
}

TEST(IngredientButtonBrowser, BrowsesTowardsASideOnlyWhileButtonsAreLeftThere) {
    BrowserLevel g;
    IngredientButtonBrowser& b = g.browser(4, {{"browseSound", "snd/browse"}});
    std::vector<Values> browsed;
    g.record(b, "browsed", browsed);

    g.left->call(Str("onClick"));
    // The middle, the arrows and the clickable state change with the click; places and scales are
    // read only after the 500 ms of sliding.
    EXPECT_EQ(b.middleId, 1);
    EXPECT_EQ(g.arrows(), std::make_pair(false, true));
    EXPECT_TRUE(g.at(b, 1).clickable());
    EXPECT_FALSE(g.at(b, 2).clickable());
    EXPECT_EQ(g.logged("sound", "snd/browse"), 1u);
    g.tick(500);
    EXPECT_EQ(browsed.size(), 1u);
    EXPECT_EQ(g.at(b, 1).scaleX(), 1);
    // With position 1 in the middle, 2 joins the right stack at 900 - 2 x 5 = 890, which puts the
    // middle at 495.
    EXPECT_EQ(g.at(b, 1).x(), (100 + 890) / 2.0);  // between the left store and position 2
    EXPECT_EQ(g.at(b, 2).x(), 890);
    EXPECT_EQ(g.at(b, 2).scaleX(), 0.2);

    // At the left end, browsing left again changes nothing.
    b.call(Str("browseLeft"));
    EXPECT_EQ(b.middleId, 1);
    EXPECT_EQ(g.logged("sound", "snd/browse"), 1u);

    // Three clicks without a tick between them: each moves the middle at once from 1 to 4, without
    // waiting for the slide before it.
    for (int i = 0; i < 3; ++i) g.right->call(Str("onClick"));
    EXPECT_EQ(b.middleId, 4);
    EXPECT_EQ(g.arrows(), std::make_pair(true, false));
    b.call(Str("browseRight"));
    EXPECT_EQ(b.middleId, 4);
    g.tick(500);
    // One call from the first browse and three from these clicks; the browseRight at the end adds
    // none.
    EXPECT_EQ(browsed.size(), 4u);
    // Position 3 is now in the left stack at 100 + 2 x 5 = 110, so the middle lies at 505.
    EXPECT_EQ(g.at(b, 4).x(), (110 + 900) / 2.0);  // between position 3 (now on the left) and the right store
    EXPECT_TRUE(g.at(b, 4).clickable());
}

TEST(IngredientButtonBrowser, OneButtonDisablesBothWaysAndMissingKeysAreReported) {
    BrowserLevel g;
    IngredientButtonBrowser& one = g.browser(1);
    EXPECT_EQ(one.middleId, 1);
    EXPECT_EQ(g.arrows(), std::make_pair(false, false));
    EXPECT_TRUE(g.rt.assertions().empty());

    // Built without the browser helper, which would fill in the keys that must be missing here.
    auto& bare = dynamic_cast<IngredientButtonBrowser&>(g.object(T({{"class", "IngredientButtonBrowser"}})));
    bare.call(Str("onLevelInitialized"));
    // Each missing key is reported on its own and in this order; the first one doesn't end the
    // set-up.
    EXPECT_EQ(g.rt.assertions(), (std::vector<std::string>{"No left browse button!", "No right browse button!", "No ingredient buttons!"}));
    // With nothing to browse both calls must leave middleId at 1 and not reach for a button that
    // isn't there.
    bare.call(Str("browseLeft"));
    bare.call(Str("browseRight"));
    EXPECT_EQ(bare.middleId, 1);
}

}  // namespace
}  // namespace atelier::game
