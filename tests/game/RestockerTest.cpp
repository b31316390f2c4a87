/*
 * Tests the two ways a linked product button gets refilled: a Restocker that the heroine works,
 * and an AutoRestocker that refills one chosen product on a timer. Both find their buttons by id
 * in onLevelInitialized, so the buttons must be created first and that call has to come before any
 * restock. A refill goes through the button's incStock; after a worked restock the stock rises at
 * once and the shown stock follows when the thrown copy lands. Most tests use a RestockLevel and
 * advance the clock by hand, while the last one plays a real chapter level.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/level/placeholderClasses.hpp"
#include "game/objects/ProgressBar.hpp"
#include "game/products/AutoRestocker.hpp"
#include "game/products/Restocker.hpp"
#include "host/level/LevelHints.hpp"
#include "host/products/IngredientButton.hpp"
#include "productLevelSupport.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::L;
using testing::ProductLevel;
using testing::T;

struct RestockLevel : ProductLevel {
    // The class is written over whatever the caller passed, so the table can't choose another
    // type, and the cast to a reference throws if the built object is not a Restocker.
    Restocker& restocker(std::initializer_list<std::pair<Value, Value>> more) {
        TablePtr setup = T(more);
        setup->set("class", "Restocker");
        if (setup->get(Str("name")).isNil()) setup->set("name", "stock_room");
        return dynamic_cast<Restocker&>(object(setup));
    }
    AutoRestocker& autoRestocker(std::initializer_list<std::pair<Value, Value>> more) {
        TablePtr setup = T(more);
        setup->set("class", "AutoRestocker");
        if (setup->get(Str("name")).isNil()) setup->set("name", "machine");
        return dynamic_cast<AutoRestocker&>(object(setup));
    }
    // Records every `incStock` the button receives and still applies it.
    void recordIncStock(IngredientButton& b, std::vector<Values>& log) {
        // The override takes the place of the method that is called by name on this one button. It
        // applies the units through a call qualified with the host class, which does not go
        // through the override again. Slot 1 of the values is the amount and slot 2 the flag. Both
        // log and b are held by reference, so no refill may follow once the log is gone.
        b.set(Str("incStock"), core::makeFunction(Str("incStock"), [&log, &b](const Values& a) -> Values {
            log.push_back({core::arg(a, 1), core::arg(a, 2)});
            b.host::IngredientButton::incStock(static_cast<int>(core::arg(a, 1).asInt(0)), core::arg(a, 2).truthy());
            return {};
        }));
    }
    // Ticks 20 ms frames until the condition holds or `limit` ms have passed.
    void runUntil(const std::function<bool()>& done, int limit = 20000) {
        // The condition is tested before each frame, so one that already holds costs no time.
        // Reaching the limit is not reported, so callers must assert the state they waited for.
        for (int ms = 0; ms < limit && !done(); ms += 20) tick(20);
    }
};

TEST(Restocker, LinksUsedButtonsAndNamesItsPictureByTheirVariants) {
    RestockLevel g;
    IngredientButton& red = g.stocked("#s1_c1", 1, 4, {{"name", "s1"}});
    g.stocked("#s2", 1, 4, {{"name", "s2"}, {"isUsed", false}});
    IngredientButton& blue = g.stocked("#s3_c2", 1, 4, {{"name", "s3"}});
    // Each listed id contributes one part to the picture's name, in order: c1 from #s1_c1, c0 for
    // the unused s2, c0 for the unknown id and c2 from #s3_c2. Only the two used buttons are
    // linked, but the skipped ids keep their place in the name.
    Restocker& r = g.restocker({{"restockObjectIds", L({"s1", "s2", "nothing", "s3"})},
                                {"customizationImage", "boxes"},
                                {"showProgressBar", true},
                                {"progressBarOffset", testing::point(0, -150)}});
    r.onLevelInitialized();
    const std::vector<host::IngredientButton*> linked = r.linkedButtons();
    ASSERT_EQ(linked.size(), 2u);
    EXPECT_EQ(linked[0], &red);
    EXPECT_EQ(linked[1], &blue);
    EXPECT_EQ(red.restocker, Value(&r));
    EXPECT_EQ(r.get(Str("defaultAnimation")), Value("boxes_c1_c0_c0_c2"));
    EXPECT_EQ(r.currentAnimation(), Value("boxes_c1_c0_c0_c2"));
    EXPECT_EQ(r.restockObjectIds.asTable()->length(), 0u);
    EXPECT_TRUE(r.clickable());
    ASSERT_NE(r.bar(), nullptr);
    EXPECT_EQ(r.bar()->parent(), &r);
    EXPECT_EQ(r.bar()->position(), (host::Point{0, -150}));
    EXPECT_FALSE(r.bar()->visible());

    // A level without products links nothing and keeps the layout's clickability.
    RestockLevel bare;
    host::ProductManager::of(bare.rt).reset(L({}));
    bare.stocked("#s1", 1, 4, {{"name", "s1"}});
    Restocker& idle = bare.restocker({{"restockObjectIds", L({"s1"})}, {"clickable", false}});
    idle.onLevelInitialized();
    EXPECT_TRUE(idle.linkedButtons().empty());
    EXPECT_FALSE(idle.clickable());
}

// The heroine walks to the stock room, works it for exactly its work time, and the buttons
// with room each get a thrown copy and their units.
TEST(Restocker, AWorkedRestock) {
    RestockLevel g;
    // One button has room for two, one is full and one is a single unit short, so an amount of 2
    // fits the first, is not wanted by the second and overshoots the third.
    IngredientButton& s1 = g.stocked("#s1", 2, 4, {{"x", 300}, {"y", 300}});
    IngredientButton& s2 = g.stocked("#s2", 4, 4, {{"x", 400}, {"y", 300}});
    IngredientButton& s3 = g.stocked("#s3", 3, 4, {{"x", 500}, {"y", 300}});
    Restocker& r = g.restocker({{"restockObjectIds", L({"#s1", "#s2", "#s3"})},
                                {"restockAmount", 2},
                                {"workDuration", 1200},
                                {"workAnimation", "lift"},
                                {"workDirection", "up"},
                                {"showProgressBar", true},
                                {"x", 600},
                                {"y", 500},
                                {"workPos", testing::point(560, 520)}});
    r.onLevelInitialized();
    g.hero->actorWorkDurationMultiplier = 2;  // no effect: the restocker's time is its own
    std::vector<Values> inc1, inc2, inc3, landed;
    g.recordIncStock(s1, inc1);
    g.recordIncStock(s2, inc2);
    g.recordIncStock(s3, inc3);
    g.record(s1, "onReceiveNotifyCommit", landed);
    host::LevelHints::of(g.rt).requestHint(Value("Restock"), Value(&r));
    ASSERT_EQ(host::LevelHints::of(g.rt).active().size(), 1u);

    g.op(r, "onClick");
    g.runUntil([&] { return g.animationOf(*g.hero) == "lift"; });
    ASSERT_EQ(g.animationOf(*g.hero), "lift") << "the heroine walked there and works";
    EXPECT_EQ(g.hero->direction(), Value("up"));
    host::Task* work = g.firstTaskOf(g.hero);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->duration(), 1200);
    EXPECT_TRUE(r.bar()->visible());
    // 30 frames of 20 ms are 600 ms, half of the 1200 ms of work. The range of 0.4 to 0.6 leaves
    // room for the frame in which the work was noticed.
    g.tick(20, 30);
    EXPECT_GT(r.bar()->progress(), 0.4);
    EXPECT_LT(r.bar()->progress(), 0.6);
    EXPECT_TRUE(inc1.empty()) << "nothing before the work ends";

    // Waiting on the log stops at the frame of the refill, while the copies for s1 and s3 are
    // still in the air. A longer wait would let them land and hide the delay of the shown stock.
    g.runUntil([&] { return !inc1.empty(); });
    EXPECT_EQ(inc1, (std::vector<Values>{{2, false}}));
    EXPECT_TRUE(inc2.empty()) << "a full button gets nothing";
    EXPECT_EQ(inc3, (std::vector<Values>{{2, false}})) << "one short still receives the whole amount";
    EXPECT_EQ(s1.stock, 4);
    EXPECT_EQ(s3.stock, 4) << "capped by the button";
    EXPECT_EQ(g.flyingCopies(), 2u);
    EXPECT_EQ(s1.shownStock(), 2) << "the visuals wait for the copy";
    EXPECT_TRUE(landed.empty());
    EXPECT_FALSE(r.bar()->visible());
    EXPECT_TRUE(host::LevelHints::of(g.rt).active().empty()) << "the Restock hint is withdrawn";

    g.tick(100, 6);
    EXPECT_EQ(s1.shownStock(), 4);
    EXPECT_EQ(s3.shownStock(), 4);
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_EQ(g.flyingCopies(), 0u);

    // Everything full: the work is refused, the buttons blink and the sound plays.
    std::vector<Values> blinks;
    // All three buttons write into one log, so the count of 3 below covers the whole set. The
    // recording has to be in place before the refused start.
    for (IngredientButton* b : {&s1, &s2, &s3}) g.record(*b, "doAvailableBlink", blinks);
    EXPECT_FALSE(g.op(r, "isRestockAvailable").truthy());
    EXPECT_EQ(g.op(r, "onWorkStart", {g.task(g.hero)}), Value(false));
    EXPECT_EQ(blinks.size(), 3u);
    EXPECT_EQ(g.logged("sound", "sound/gameplay/hero/shake_no"), 1u);
    EXPECT_TRUE(g.rt.assertions().empty());
}

// A refill never overloads: a button that allows overload (for deliveries) is still filled
// only up to its maximum, so the full restock's large amount leaves every button full.
TEST(Restocker, RefillsStopAtTheMaximumWhileDeliveriesMayOverload) {
    struct Case {
        bool overload;
        int stock;
        double amount;
        std::vector<Values> received;
        int after;
    };
    // Without overload the restocker passes the whole amount and the button cuts it: 1 + 999 ends
    // at 4. With overload the button would not cut it, so the restocker sends just the missing
    // units: 4 - 1 = 3, 4 - 3 = 1, and at 4 of 4 it makes no call at all.
    const std::vector<Case> cases = {
        {false, 3, 2, {{2, false}}, 4},
        {false, 1, 999, {{999, false}}, 4},
        {true, 1, 999, {{3, false}}, 4},
        {true, 3, 2, {{1, false}}, 4},
        {true, 4, 999, {}, 4},
    };
    for (const Case& c : cases) {
        RestockLevel g;
        IngredientButton& s1 = g.stocked("#s1", c.stock, 4);
        s1.allowRestockOverload = c.overload;
        Restocker& r = g.restocker({{"restockObjectIds", L({"#s1"})}});
        r.onLevelInitialized();
        std::vector<Values> received;
        g.recordIncStock(s1, received);
        g.op(r, "increaseStock", {c.amount});
        EXPECT_EQ(received, c.received) << c.overload << " " << c.stock << " " << c.amount;
        EXPECT_EQ(s1.stock, c.after) << c.overload << " " << c.stock << " " << c.amount;
    }
    // A delivery from a feeding button is what overload is for.
    RestockLevel g;
    // The rack is already full, and a worth of 2 takes it from 4 to 6. Once overload is off,
    // adding 2 more does not keep the surplus: the cap brings the stock down to 4.
    IngredientButton& rack = g.stocked("#s1", 4, 4, {{"name", "rack"}, {"allowRestockOverload", true}});
    IngredientButton& source = g.button("#s1", {{"worth", 2}});
    g.op(source, "commitTo", {&rack, "#s1"});
    EXPECT_EQ(rack.stock, 6);
    rack.allowRestockOverload = false;
    rack.incStock(2, true);
    EXPECT_EQ(rack.stock, 4) << "without overload the button caps";
}

// Throwing is separate from refilling: the full s2 gets a copy just as s1 does, and neither stock
// changes.
TEST(Restocker, ThrowsCopiesWithoutStock) {
    RestockLevel g;
    IngredientButton& s1 = g.stocked("#s1", 1, 4);
    IngredientButton& s2 = g.stocked("#s2", 4, 4);
    Restocker& r = g.restocker({{"restockObjectIds", L({"#s1", "#s2"})}});
    r.onLevelInitialized();
    g.op(r, "throwRestockObjectCopies");
    EXPECT_EQ(g.flyingCopies(), 2u);
    EXPECT_EQ(s1.stock, 1);
    EXPECT_EQ(s2.stock, 4);
}

// --- the auto-restocker ---

TEST(AutoRestocker, BalloonHoldsOneButtonPerLinkedProduct) {
    RestockLevel g;
    const TablePtr ids = Table::make();
    for (const char* p : {"#s1", "#s2", "#s3", "#d1", "#d2"}) {
        g.stocked(p, 1, 4, {{"baseAnimation", "art/"}});
        ids->append(p);
    }
    AutoRestocker& a = g.autoRestocker({{"restockObjectIds", ids}, {"x", 800}, {"y", 600}});
    a.onLevelInitialized();
    ASSERT_EQ(a.linkedButtons().size(), 5u);
    host::GameNode* balloon = a.balloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->get(Str("image")), Value("searchbin2"));
    EXPECT_EQ(balloon->width(), 310);
    EXPECT_EQ(balloon->height(), 505);
    EXPECT_FALSE(balloon->visible());
    EXPECT_TRUE(a.clickable());
    const std::vector<host::GameNode*> buttons = a.buttons();
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(buttons[0]->name(), Str("autorestockIngredientButton_1"));
    EXPECT_EQ(buttons[4]->name(), Str("autorestockIngredientButton_5"));
    // The buttons fill two columns row by row, 135 apart from a first place at 57.5. The fourth
    // lands in the second column of the second row and the fifth starts the third row, which gives
    // the offset of 270.
    EXPECT_EQ(buttons[3]->position(), (host::Point{57.5 + 135, 57.5 + 135}));
    EXPECT_EQ(buttons[4]->position(), (host::Point{57.5, 57.5 + 270}));
    EXPECT_EQ(buttons[1]->get(Str("defaultAnimation")), Value("button#s2"));
    EXPECT_EQ(buttons[1]->get(Str("baseAnimation")), Value("art/"));
    EXPECT_EQ(buttons[1]->get(Str("ingButton")), Value(a.linkedButtons()[1]));
    EXPECT_EQ(buttons[0]->parent()->position(), (host::Point{-125, 30 - 505}));

    RestockLevel bare;
    host::ProductManager::of(bare.rt).reset(L({}));
    bare.stocked("#s1", 1, 4);
    AutoRestocker& empty = bare.autoRestocker({{"restockObjectIds", L({"#s1"})}, {"restockingCharacter", "nobody"}});
    empty.onLevelInitialized();
    EXPECT_TRUE(empty.buttons().empty());
    ASSERT_EQ(bare.rt.assertions().size(), 1u);
    EXPECT_EQ(bare.rt.assertions()[0], "such restock character dont exist nobody");
}

// Refills on a clock advanced by hand: one unit every work time until full, then it stops and
// forgets the choice; after the shift it never restocks again.
TEST(AutoRestocker, RefillsTheChosenProductUntilFullAndStopsAfterTheShift) {
    RestockLevel g;
    IngredientButton& s1 = g.stocked("#s1", 1, 4);
    host::Character* helper = g.character("assistant");
    AutoRestocker& a = g.autoRestocker({{"restockObjectIds", L({"#s1"})},
                                        {"workDuration", 1000},
                                        {"restockingCharacter", "assistant"},
                                        {"showProgressBar", true}});
    a.onLevelInitialized();
    EXPECT_EQ(g.animationOf(*helper), "idle");
    std::vector<Values> received;
    g.recordIncStock(s1, received);

    g.op(a, "onClick");
    g.tick(20, 20);
    EXPECT_TRUE(a.balloon()->visible());
    EXPECT_EQ(a.balloon()->scaleX(), 1);
    g.op(*a.buttons()[0], "onClick");
    EXPECT_EQ(a.restockObject, Value(&s1));
    EXPECT_TRUE(a.restocking);
    EXPECT_EQ(g.animationOf(*helper), "work");
    EXPECT_TRUE(a.bar()->visible());
    // These 400 ms count towards the work time, because the refill clock started at the choice:
    // 400 here, 500 below and a last 100 make the 1000 ms of the first unit.
    g.tick(20, 20);
    EXPECT_FALSE(a.balloon()->visible()) << "a choice closes the chooser";

    g.tick(100, 5);  // 900 ms since the choice
    EXPECT_TRUE(received.empty());
    g.tick(100);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(s1.stock, 2);
    g.tick(100, 20);
    EXPECT_EQ(s1.stock, 4);
    EXPECT_EQ(received.size(), 3u);
    g.tick(100, 10);
    EXPECT_EQ(received.size(), 3u) << "no refill once full";
    EXPECT_FALSE(a.restocking);
    EXPECT_TRUE(a.restockObject.isNil()) << "the choice is forgotten";
    EXPECT_EQ(g.animationOf(*helper), "idle");
    EXPECT_FALSE(a.bar()->visible());
    EXPECT_EQ(s1.shownStock(), 4);

    // Chosen again, then the shift ends.
    s1.set(Str("stock"), 1);
    // The earlier choice was forgotten when the button became full, so a new one is needed.
    // Calling the handler directly makes it without opening the chooser first.
    g.op(a, "onBalloonButtonClick", {a.buttons()[0]});
    g.tick(100, 10);
    EXPECT_EQ(s1.stock, 2);
    g.op(a, "openRestockChooser");
    // Replacing getGameplayStage on the level ends the shift for the machine. The 3000 ms that
    // follow are time enough for the two units still wanted, so an unchanged stock of 2 shows that
    // the refill has stopped. The chooser was opened just before so that its closing is tested
    // too.
    g.level->set(Str("getGameplayStage"), core::makeFunction(Str("stage"), [](const Values&) -> Values { return {8}; }));
    g.tick(100, 30);
    EXPECT_EQ(s1.stock, 2) << "never again after the shift";
    EXPECT_FALSE(a.restocking);
    EXPECT_FALSE(a.balloon()->visible());
    EXPECT_FALSE(a.buttons()[0]->visible());
    EXPECT_TRUE(g.rt.assertions().empty());
}

TEST(AutoRestocker, AClickOutsideTheOpenBalloonClosesIt) {
    struct Case {
        bool closeOnClickOutside;
        bool onTheMachine;
        bool stillOpen;
    };
    // The fields are the setting, the place of the click and the expected balloon. A click on the
    // machine itself leaves the balloon open even with closeOnClickOutside set.
    for (const Case& c : {Case{true, false, false}, Case{false, false, true}, Case{true, true, true}}) {
        RestockLevel g;
        g.stocked("#s1", 1, 4);
        AutoRestocker& a = g.autoRestocker({{"restockObjectIds", L({"#s1"})}, {"x", 800}, {"y", 800}});
        a.onLevelInitialized();
        a.closeOnClickOutside = c.closeOnClickOutside;
        g.op(a, "onClick");
        g.tick(20, 20);
        ASSERT_TRUE(a.balloon()->visible());
        // The level gets the clicked object first, nil when the click hits none, and then the
        // position; 10, 10 lies far from the machine at 800, 800.
        g.level->call(Str("handleClick"), {c.onTheMachine ? Value(&a) : Value(), 10, 10});
        g.tick(20, 30);
        EXPECT_EQ(a.balloon()->visible(), c.stillOpen) << c.closeOnClickOutside << c.onTheMachine;
    }
}

// The stock room of the chapter 1 location, in a real level: it links the three shoe racks and
// refills them when worked.
TEST(Restocker, TheChapterOneStockRoomRefillsTheShoes) {
    host::Engine engine;
    core::Runtime& rt = engine.runtime();
    loadGame(engine);
    host::Level& level = host::testing::loadCatalogueLevel(engine, host::LevelInfo{2, 1, 4, 0});
    host::Frame& frame = rt.service<host::Frame>();
    for (int ms = 0; ms < 60000 && level.stage() < host::LevelStage::Started; ms += 100) frame.tick(100);
    level.call(Str("shiftStart"));
    frame.tick(100);

    auto* room = dynamic_cast<Restocker*>(level.getObject(Str("shoe_stock")));
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->linkedButtons().size(), 3u);
    ASSERT_NE(room->bar(), nullptr);
    auto* s1 = dynamic_cast<IngredientButton*>(level.getObject(Str("s1")));
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->restocker, Value(room));
    // Lowering the stock by hand gives the room something to refill, and 1 + 2 ends at 3. The loop
    // leaves at the first change of stock, and the six frames after it give the shown stock time
    // to catch up.
    s1->set(Str("stock"), 1);
    room->call(Str("onClick"));
    for (int ms = 0; ms < 20000 && s1->stock == 1; ms += 100) frame.tick(100);
    EXPECT_EQ(s1->stock, 3) << "restockAmount 2";
    for (int i = 0; i < 6; ++i) frame.tick(100);
    EXPECT_EQ(s1->shownStock(), 3);
}

}  // namespace
}  // namespace atelier::game
