/*
 * Exercises IngredientButton through a small level in which a worker takes a product from the
 * button and it lands on a tray. The tests follow that path: availability, the start of work, the
 * commit to the tray, then stock, states, animations, clicks and linking. Buttons are built from
 * setup tables, and scripted behaviour is replaced by setting functions on the object by name.
 * Results are read back from the tray's products, its current ingredients, the heroine's animation
 * and the level's log. Scenarios that would disturb each other get a fresh level, because tray,
 * heroine and level flags are shared by all buttons in it.
 */
#include <gtest/gtest.h>

#include "core/valueHelpers.hpp"
#include "game/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::L;
using testing::T;
using testing::WorkLevel;

// A level whose heroine carries a tray, with the products d1, d2 and the compound c1-3 + c1-4.
struct ButtonLevel : WorkLevel {
    // Borrowed pointer, filled in by the constructor. The tray is created as a child of the
    // level's GUI layer.
    host::Tray* tray = nullptr;

    ButtonLevel() {
        host::ProductManager& pm = host::ProductManager::of(rt);
        // The nested list describes one compound made of two parts. Both parts are also registered
        // as possible names below, next to the two plain products, so each can have its own
        // button.
        pm.reset(L({L({"#c1-3", "#c1-4"})}));
        for (const char* p : {"#d1", "#d2", "#c1-3", "#c1-4"}) pm.addPossible(Str(p));
        tray = dynamic_cast<host::Tray*>(&level->guiLayer().newChild(T({{"class", "Tray"}, {"name", "tray"}})));
        tray->isDefaultTray = true;
        // Ownership ties the tray to the heroine. A different worker, such as the "helper"
        // character in the commit cases, has no tray and gets false from a commit.
        tray->setOwner(hero);
        level->addTray(*tray);
    }
    // Builds a button from a setup table. The class and a given product are written after the
    // extra pairs and so override them, while a "name" among the extras is kept; otherwise the
    // product serves as the name, or "button" without one. A null product leaves ingredientName
    // out, so the button has to work it out or stay without. The reference cast throws if another
    // type was created.
    IngredientButton& button(const char* product, std::initializer_list<std::pair<Value, Value>> more = {}) {
        TablePtr setup = T(more);
        setup->set("class", "IngredientButton");
        if (product) setup->set("ingredientName", product);
        if (setup->get(Str("name")).isNil()) setup->set("name", product ? product : "button");
        return dynamic_cast<IngredientButton&>(object(setup));
    }
    // Lists finished products only, in the tray's own order. Parts of an unfinished compound are
    // not included; getCurrentIngredients reports those.
    std::vector<std::string> onTray() const {
        std::vector<std::string> names;
        for (const host::Product* p : tray->products()) names.push_back(p->name().str());
        return names;
    }
    // Takes a product as a finished work would: the ingredient goes on the tray's current list.
    Value finish(IngredientButton& b, core::Object* actor = nullptr) { return b.onIngredientFinished(task(actor ? actor : hero)); }
    // Yields an empty string when the current animation is not a string, so callers can compare
    // without checking the type.
    std::string heroAnimation() const {
        const Value a = hero->currentAnimation();
        return a.isString() ? a.asString() : "";
    }
};

TEST(IngredientButton, SetupDefaultsAndTheNameFromThePicture) {
    ButtonLevel g;
    // No product is given, so the name has to come from the default picture: "button#s1r" yields
    // "#s1r". The x of 40 reappears as the x of compoundPosition.
    IngredientButton& b = g.button(nullptr, {{"baseAnimation", "images/art/"}, {"defaultAnimation", "button#s1r"}, {"x", 40}});
    EXPECT_EQ(b.ingredientName, Str("#s1r"));
    EXPECT_EQ(b.get(Str("hasWorkAvailable")), Value(true));
    EXPECT_EQ(b.get(Str("decayDuration")), Value(1000));
    EXPECT_EQ(b.get(Str("prepareVisible")), Value(true));
    EXPECT_EQ(core::fromValue<double>(b.get(Str("compoundPosition")).asTable()->get(Str("x"))), 40);
    struct Case {
        const char* picture;
        const char* name;
    };
    // The name starts at the '#', and one trailing "_prepare" or "_decay" is removed. Only the
    // last suffix goes, so "icon#d1_prepare_decay" gives "#d1_prepare". Without a '#' the path
    // stays in front, as in "art/shelf".
    for (const Case& c : {Case{"images/art/button#s1r_prepare", "#s1r"}, Case{"art/product#sb2_decay", "#sb2"},
                          Case{"icon#d1_prepare_decay", "#d1_prepare"}, Case{"art/shelf_prepare", "art/shelf"}}) {
        EXPECT_EQ(b.call(Str("getIngredientNameFromResource"), {c.picture})[0], Value(c.name)) << c.picture;
    }
    // With neither a product nor a picture the ingredient name is empty; the object's own name
    // "bare" is not used for it.
    EXPECT_EQ(g.button(nullptr, {{"name", "bare"}}).ingredientName, Str(""));
}

TEST(IngredientButton, AvailabilityFollowsTheStock) {
    ButtonLevel g;
    IngredientButton& stocked = g.button("#d1", {{"usesStock", true}, {"stock", 1}, {"maxStock", 3}});
    // Without usesStock the button stays available however often it is used, which makes it the
    // counterpart to the stocked one.
    IngredientButton& endless = g.button("#d2");
    EXPECT_TRUE(stocked.hasWorkAvailableFor(Value(g.hero)));
    stocked.decStock(true);
    EXPECT_FALSE(stocked.hasWorkAvailableFor(Value(g.hero)));
    EXPECT_FALSE(g.op(stocked, "allowWork", {g.hero}).truthy());
    EXPECT_TRUE(g.op(endless, "allowWork", {g.hero}).truthy());
    // A notify object's refusal wins over the button's own yes.
    IngredientButton& target = g.button("#d2", {{"name", "rack"}});
    endless.notifyObject = Value(&target);
    std::vector<Values> asked;
    // Replaces the hook on the target with one that records its arguments and answers false. The
    // asking button arrives at index 1.
    g.record(target, "notify_allowWork", asked, Value(false));
    EXPECT_FALSE(g.op(endless, "allowWork", {g.hero}).truthy());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0][1], Value(&endless));
}

// Each case builds a button in a fresh level and starts work on it. Refusals come in two kinds:
// the heroine shakes her head ("shakeno"), or she stays "idle", which happens when the button's
// state makes it unavailable or the notify object says no.
TEST(IngredientButton, WorkStartRefusals) {
    struct Case {
        const char* what;
        bool accepted;
        const char* animation;  // the heroine's animation after the start
        // Receives the level so that a case can fill the tray or add another worker before handing
        // back the button to be started.
        std::function<IngredientButton&(ButtonLevel&)> make;
    };
    auto plain = [](ButtonLevel& g) -> IngredientButton& { return g.button("#d1", {{"workDuration", 600}}); };
    const std::vector<Case> cases = {
        {"a free button", true, "work", plain},
        {"held by another worker", false, "shakeno",
         [&](ButtonLevel& g) -> IngredientButton& {
             IngredientButton& b = plain(g);
             b.set(Str("beingWorkedOnBy"), g.character("helper"));
             return b;
         }},
        {"no stock left", false, "shakeno",
         [](ButtonLevel& g) -> IngredientButton& { return g.button("#d1", {{"usesStock", true}, {"stock", 0}}); }},
        {"no product name", false, "shakeno", [](ButtonLevel& g) -> IngredientButton& { return g.button(nullptr); }},
        {"prerequisite not on the tray", false, "shakeno",
         [](ButtonLevel& g) -> IngredientButton& {
             IngredientButton& before = g.button("#d2", {{"name", "before"}});
             IngredientButton& b = g.button("#d1");
             b.dependsOnIngredient = Value(&before);
             return b;
         }},
        {"prerequisite on the tray", true, "work",
         [](ButtonLevel& g) -> IngredientButton& {
             IngredientButton& before = g.button("#d2", {{"name", "before"}});
             // Puts the prerequisite on the tray and passes its button as the source. The case
             // before it differs only in leaving this step out, and is refused.
             g.tray->commitProduct(Value(g.hero), Str("#d2"), Value(), Value(&before));
             IngredientButton& b = g.button("#d1");
             b.dependsOnIngredient = Value(&before);
             return b;
         }},
        {"a full tray", false, "shakeno",
         [&](ButtonLevel& g) -> IngredientButton& {
             // One product with a maxSize of 1 fills the tray, so a further plain product has no
             // place.
             g.tray->maxSize = 1;
             g.tray->commitProduct(Value(g.hero), Str("#d2"), Value(), Value());
             return plain(g);
         }},
        {"a full tray and a compound part", true, "work",
         [](ButtonLevel& g) -> IngredientButton& {
             g.tray->maxSize = 1;
             g.tray->commitProduct(Value(g.hero), Str("#d2"), Value(), Value());
             // Accepted despite the full tray: an unfinished part goes to the current ingredients
             // and takes no product slot.
             return g.button("#c1-3");
         }},
        {"not available", false, "idle",
         [&](ButtonLevel& g) -> IngredientButton& {
             IngredientButton& b = plain(g);
             b.setIngredientState(Str("prepare"), true);
             return b;
         }},
        {"does not go with the compound on the tray", false, "shakeno",
         [&](ButtonLevel& g) -> IngredientButton& {
             IngredientButton& part = g.button("#c1-3");
             // Makes #c1-3 the current ingredient. #d1 belongs to no compound with it, so the
             // start is refused although the tray has no finished product.
             g.tray->commitIngredient(Value(g.hero), Value(&part));
             return plain(g);
         }},
        {"the notify object refuses", false, "idle",
         [&](ButtonLevel& g) -> IngredientButton& {
             IngredientButton& b = plain(g);
             IngredientButton& target = g.button("#d1", {{"name", "rack"}});
             // The hook sits on the target, not on the button being started, and its false is
             // enough to reject a start that would otherwise succeed.
             target.set(Str("notify_onWorkStart"), core::makeFunction(Str("no"), [](const Values&) -> Values { return {false}; }));
             b.notifyObject = Value(&target);
             return b;
         }},
    };
    for (const Case& c : cases) {
        ButtonLevel g;
        IngredientButton& b = c.make(g);
        // The task is kept in a variable because an accepted start writes the button's
        // workDuration into it, which is checked below.
        const Value task = g.task(g.hero);
        EXPECT_EQ(b.call(Str("onWorkStart"), {task})[0], Value(c.accepted)) << c.what;
        EXPECT_EQ(g.heroAnimation(), c.animation) << c.what;
        if (c.accepted) {
            EXPECT_EQ(task.asTable()->get(Str("duration")), b.get(Str("workDuration"))) << c.what;
            // Has to be a fatal check, since the next line dereferences the pointer. A failure
            // here also skips the remaining cases.
            ASSERT_NE(g.tray->making(), nullptr) << c.what;
            EXPECT_EQ(*g.tray->making(), b.ingredientName) << c.what;
        }
    }
}

TEST(IngredientButton, AFullTrayBlinksAndAnEmptyStockSoundsWhereTheStockCheckIsReached) {
    ButtonLevel g;
    // A capacity of zero makes the tray full while it is still empty.
    g.tray->maxSize = 0;
    IngredientButton& b = g.button("#d1");
    EXPECT_FALSE(b.onWorkStart(g.task(g.hero)).truthy());
    EXPECT_EQ(g.logged("tray", "blink"), 1u);

    // The stock check after the object's start: reached when availability is taken over.
    IngredientButton& empty = g.button("#d2", {{"usesStock", true}, {"stock", 0}});
    // Forces the answer to yes although the stock is 0. Otherwise the start would be turned down
    // at the availability check, before the sound is played.
    empty.set(Str("hasWorkAvailableFor"), core::makeFunction(Str("yes"), [](const Values&) -> Values { return {true}; }));
    EXPECT_FALSE(empty.onWorkStart(g.task(g.hero)).truthy());
    EXPECT_EQ(g.logged("sound", "sound/gameplay/hero/stock_empty"), 1u);
}

TEST(IngredientButton, AnAcceptedStartLeavesTheButtonClickable) {
    ButtonLevel g;
    IngredientButton& b = g.button("#d1");
    // Configured as not clickable, to show that a start and finish keep the button's own setting
    // and do not simply switch clicking on.
    IngredientButton& shy = g.button("#d2", {{"clickable", false}});
    for (IngredientButton* x : {&b, &shy}) {
        const Value task = g.task(g.hero);
        ASSERT_TRUE(x->onWorkStart(task).truthy());
        x->onWorkFinish(task);
    }
    EXPECT_TRUE(b.clickable());
    EXPECT_FALSE(shy.clickable());
}

TEST(IngredientButton, Commit) {
    struct Case {
        const char* what;
        std::function<Value(ButtonLevel&)> run;
        // What the commit returns: true when the product was dealt with, false when it was
        // refused, nil while a compound is incomplete, or whatever the notify object answered.
        Value answer;
        std::vector<std::string> tray;
        const char* current;  // the tray's current ingredients afterwards
    };
    using G = ButtonLevel;
    const std::vector<Case> cases = {
        {"a plain product", [](G& g) { return g.finish(g.button("#d1")); }, true, {"#d1"}, ""},
        {"a worker without a tray", [](G& g) { return g.finish(g.button("#d1"), g.character("helper")); }, false, {}, ""},
        {"after a lost minigame",
         [](G& g) {
             // The flag is used up by the commit: it rejects this product and is reset to false,
             // so the next commit is not rejected as well.
             g.level->set(Str("miniGameFailed"), true);
             const Value answer = g.finish(g.button("#d1"));
             EXPECT_EQ(g.level->get(Str("miniGameFailed")), Value(false));
             return answer;
         },
         false, {}, ""},
        {"the first part of a compound", [](G& g) { return g.finish(g.button("#c1-3")); }, Value(), {}, "#c1-3"},
        {"the part that completes it",
         [](G& g) {
             g.finish(g.button("#c1-3"));
             // Completing the compound moves it from the current ingredients to the products,
             // under the joined names of its parts, "#c1-3#c1-4".
             return g.finish(g.button("#c1-4"));
         },
         true, {"#c1-3#c1-4"}, ""},
        {"ignoring the tray", [](G& g) { return g.finish(g.button("#d1", {{"ignoreCommitOnTray", true}})); }, true, {}, ""},
        {"dummy products use the own name",
         [](G& g) {
             g.finish(g.button("#c1-3"));
             // Committed while #c1-3 is current. The product lands as "#d1", and the unfinished
             // part is gone from the current ingredients afterwards.
             return g.finish(g.button("#d1", {{"dummyProducts", true}}));
         },
         true, {"#d1"}, ""},
        {"an ingredient renames the product",
         [](G& g) {
             IngredientButton& b = g.button("#d1");
             b.set(Str("getProductToCommit"), core::makeFunction(Str("rename"), [](const Values&) -> Values { return {"#d2"}; }));
             return g.finish(b);
         },
         true, {"#d2"}, ""},
        {"the notify object takes the product",
         [](G& g) {
             IngredientButton& b = g.button("#d1");
             IngredientButton& rack = g.button("#d1", {{"name", "rack"}});
             // A non-boolean answer shows that the hook's value is passed back unchanged. The tray
             // stays empty because the rack has taken over the product.
             rack.set(Str("notify_onCommit"), core::makeFunction(Str("take"), [](const Values&) -> Values { return {"flying"}; }));
             b.notifyObject = Value(&rack);
             return g.finish(b);
         },
         "flying", {}, ""},
        {"a product with a minigame waits for it",
         [](G& g) {
             // Settings are looked up by product name. The commit already answers true while the
             // tray is still empty; the product lands only once the minigame completes.
             g.level->set(Str("productSettings"), T({{"#d1", T({{"createMiniGame", "minigamePattern"}})}}));
             IngredientButton& b = g.button("#d1");
             b.set(Str("createMiniGameIngredient"), core::makeFunction(Str("mg"), [](const Values&) -> Values { return {true}; }));
             return g.finish(b);
         },
         true, {}, ""},
        {"a minigame that cannot be made does not lose the product",
         [](G& g) {
             // No minigame comes of this setting, so the commit falls back to placing the product
             // directly.
             g.level->set(Str("productSettings"), T({{"#d1", T({{"deliverMinigame", "nowhere"}})}}));
             return g.finish(g.button("#d1"));
         },
         true, {"#d1"}, ""},
    };
    for (const Case& c : cases) {
        ButtonLevel g;
        EXPECT_EQ(c.run(g), c.answer) << c.what;
        EXPECT_EQ(g.onTray(), c.tray) << c.what;
        EXPECT_EQ(g.tray->getCurrentIngredients(Value(g.hero)), Str(c.current)) << c.what;
    }
}

TEST(IngredientButton, TheProductMinigameDecidesWhetherTheProductLands) {
    for (bool lost : {false, true}) {
        ButtonLevel g;
        g.level->set(Str("productSettings"), T({{"#d1", T({{"createMiniGame", "minigamePattern"}})}}));
        IngredientButton& b = g.button("#d1");
        std::vector<Values> made;
        // Records the creation call and reports success, so no real minigame runs. Index 1 holds
        // the pattern and index 4 the product name.
        g.record(b, "createMiniGameIngredient", made, Value(true));
        ASSERT_TRUE(g.finish(b).truthy());
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0][1], Value("minigamePattern"));
        EXPECT_EQ(made[0][4], Value("#d1"));
        // The commit leaves its second half on the level as this callback; calling it plays the
        // end of the minigame.
        const Value done = g.level->get(Str("onMiniGameComplete"));
        ASSERT_TRUE(core::isCallable(done));
        // Has to be set before the callback runs, because the callback reads it to decide between
        // placing the product and letting the heroine shake her head. It is false again afterwards
        // in both runs.
        g.level->set(Str("miniGameFailed"), lost);
        g.rt.call(done, {g.level});
        EXPECT_EQ(g.onTray(), lost ? std::vector<std::string>{} : std::vector<std::string>{"#d1"}) << lost;
        EXPECT_EQ(g.level->get(Str("miniGameFailed")), Value(false));
        EXPECT_EQ(g.heroAnimation() == "shakeno", lost);
    }
}

TEST(IngredientButton, CommitTakesStockOncePerRestockAmount) {
    ButtonLevel g;
    // Both buttons start with 3 units. With an amount of 1 a commit leaves 2; with an amount of 2
    // it leaves 1.
    auto stocked = [&](double amount) -> IngredientButton& {
        return g.button("#d1", {{"usesStock", true}, {"stock", 3}, {"maxStock", 3}, {"amountOfRestock", amount}});
    };
    IngredientButton& once = stocked(1);
    g.finish(once);
    EXPECT_EQ(once.stock, 2);
    IngredientButton& twice = stocked(2);
    g.finish(twice);
    EXPECT_EQ(twice.stock, 1);
    // Deactivation on commit.
    IngredientButton& off = g.button("#d2", {{"deactivateOnWorkFinish", true}});
    g.finish(off);
    EXPECT_EQ(off.state(), Str("inactive"));
    // A compound part keeps its unit while the compound is being built.
    IngredientButton& part = g.button("#c1-3", {{"usesStock", true}, {"stock", 2}});
    g.finish(part);
    EXPECT_EQ(part.stock, 2);
    // Interrupting the compound adds one unit, so the untouched 2 becomes 3.
    part.call(Str("onCompoundInterrupt"));
    EXPECT_EQ(part.stock, 3);
}

TEST(IngredientButton, StockChangesHideAndShowTheButton) {
    ButtonLevel g;
    IngredientButton& b = g.button("#d1", {{"usesStock", true}, {"stock", 1}, {"maxStock", 2}, {"hideWhenStockEmpty", true}});
    std::vector<Values> empties, changes;
    g.record(b, "onStockEmpty", empties);
    // The callback is a field on the button, whereas onStockEmpty is replaced by name. It runs
    // once for the decrease and once for the increase, hence two entries.
    b.onStockChangedCallback = g.recorder(changes);
    // Takes the stock from 1 to 0, which hides the button through the "inactive" state; the single
    // unit added below brings it back.
    b.decStock(true);
    EXPECT_EQ(b.state(), Str("inactive"));
    EXPECT_EQ(empties.size(), 1u);
    b.incStock(1, true);
    EXPECT_EQ(b.state(), Str("available"));
    EXPECT_EQ(changes.size(), 2u);
}

TEST(IngredientButton, AProductBackFromTheTray) {
    ButtonLevel g;
    // The worth of the source button sets how much comes back: the shelf goes from 0 to 2 for one
    // returned product, within its maximum of 5.
    IngredientButton& source = g.button("#d1", {{"worth", 2}});
    IngredientButton& shelf = g.button("#d1", {{"name", "shelf"}, {"usesStock", true}, {"stock", 0},
                                               {"maxStock", 5}, {"removeTrayHandler", "self"}});
    // Starts out inactive so that the return visibly wakes it up: afterwards it is in "prepare",
    // not directly "available".
    shelf.setIngredientState(Str("inactive"), true);
    host::Product* p = g.tray->commitProduct(Value(g.hero), Str("#d1"), Value(), Value(&source));
    Values answer = shelf.call(Str("onRemoveProductFromTray"), {g.tray, p});
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0], Value(true));
    EXPECT_EQ(answer[1], Value(false));
    EXPECT_EQ(shelf.stock, 2);
    EXPECT_EQ(shelf.state(), Str("prepare"));
    EXPECT_TRUE(g.onTray().empty());

    // Handled elsewhere; with restockableFromTray the own button takes it back too.
    IngredientButton& own = g.button("#d2", {{"usesStock", true}, {"stock", 0}, {"maxStock", 5}, {"removeTrayHandler", "nobody"}});
    host::Product* q = g.tray->commitProduct(Value(g.hero), Str("#d2"), Value(), Value(&own));
    // A declined return must leave the product in place, because the same pointer is handed in
    // again once restockableFromTray is set.
    EXPECT_EQ(own.call(Str("onRemoveProductFromTray"), {g.tray, q})[0], Value(false));
    own.restockableFromTray = true;
    EXPECT_EQ(own.call(Str("onRemoveProductFromTray"), {g.tray, q})[0], Value(true));
    EXPECT_EQ(own.stock, 1);
}

TEST(IngredientButton, PrepareDecayAndInactiveAnimations) {
    ButtonLevel g;
    IngredientButton& b = g.button("#d1", {{"prepareDuration", 400}, {"prepareVisible", false}});
    b.setIngredientState(Str("prepare"), false);
    EXPECT_EQ(b.currentAnimation(), Value("prepare"));
    EXPECT_FALSE(b.visible());
    // Goes past the prepareDuration of 400, after which the button becomes available by itself.
    g.tick(450);
    EXPECT_EQ(b.state(), Str("available"));

    b.call(Str("onDecay"));
    EXPECT_EQ(b.currentAnimation(), Value("decay"));
    EXPECT_TRUE(b.visible());

    IngredientButton& quiet = g.button("#d2", {{"doPrepareAnimation", false}, {"doInactiveAnimation", true}});
    const Value before = quiet.currentAnimation();
    quiet.call(Str("onStartPreparing"));
    EXPECT_EQ(quiet.currentAnimation(), before);
    // Hidden first, so that the visibility checked below can only come from entering the inactive
    // state with its animation enabled.
    quiet.setVisible(false);
    quiet.setIngredientState(Str("inactive"), false);
    EXPECT_EQ(quiet.currentAnimation(), Value("inactive"));
    EXPECT_TRUE(quiet.visible());
}

TEST(IngredientButton, ProgressFramesStayWithinTheFrames) {
    ButtonLevel g;
    IngredientButton& b = g.button("#d1");
    b.set(Str("frameCount"), 4);
    // The frame is progress times frameCount, rounded down and capped at the last frame: 0.99 * 4
    // = 3.96 gives 3, and both 1 and 2 stay at 3 instead of running past the end.
    for (auto [progress, frame] : std::vector<std::pair<double, int>>{{0, 0}, {0.5, 2}, {0.99, 3}, {1, 3}, {2, 3}}) {
        b.setProgressFrame(progress);
        EXPECT_EQ(b.frame(), frame) << progress;
    }
    b.set(Str("frameCount"), 1);
    b.setProgressFrame(1);
    // The 3 is left over from the last round of the loop; full progress does not move it.
    EXPECT_EQ(b.frame(), 3);  // a single-frame button keeps its frame
}

TEST(IngredientButton, AClickGoesToTheNotifyObjectFirst) {
    ButtonLevel g;
    IngredientButton& b = g.button("#d1");
    std::vector<Values> queued;
    g.record(b, "addWorkTaskFor", queued);
    EXPECT_EQ(b.call(Str("onClick"))[0], Value(true));
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0][1], Value(g.hero));

    ButtonLevel h;
    IngredientButton& fed = h.button("#d1");
    IngredientButton& rack = h.button("#d1", {{"name", "rack"}});
    std::vector<Values> clicks;
    // The hook answers false, yet the click still counts as handled: onClick returns true and no
    // work is queued for the heroine.
    h.record(rack, "notify_onClick", clicks, Value(false));
    std::vector<Values> none;
    h.record(fed, "addWorkTaskFor", none);
    fed.notifyObject = Value(&rack);
    EXPECT_EQ(fed.call(Str("onClick"))[0], Value(true));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0][1], Value(&fed));
    EXPECT_TRUE(none.empty());
}

TEST(IngredientButton, LevelInitialisationLinksTheNotifyObject) {
    ButtonLevel g;
    // Created before the machine is initialised, since the machine finds it by the name given in
    // notifyObjectId.
    IngredientButton& rack = g.button("#d1", {{"name", "rack"}});
    IngredientButton& b = g.button("#d1", {{"name", "machine"}, {"notifyObjectId", "rack"}, {"initialState", "inactive"}});
    b.call(Str("onLevelInitialized"));
    b.call(Str("onProductsInitialized"));
    EXPECT_EQ(b.notifyObject, Value(&rack));
    // The link goes both ways: the machine notifies the rack, and the rack knows the machine as
    // its restocker.
    EXPECT_EQ(rack.restocker, Value(&b));
    EXPECT_EQ(b.state(), Str("inactive"));
}

}  // namespace
}  // namespace atelier::game
