/*
 * Checks the feed between two product buttons, where a source button delivers into a target button
 * set as its notifyObject. The source passes its questions on to the target through methods
 * prefixed notify_, and the target's answers decide whether work may start, which product name
 * counts and whether a product may be committed. The tests build a small product level, link the
 * source to the target, and then either put the questions directly or run frames until a delivery
 * happens. A delivery raises stock at the commit, while the shown stock waits for the flying copy
 * to land.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/products/IngredientButton.hpp"
#include "host/products/IngredientButton.hpp"
#include "productLevelSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using core::Values;
using testing::ProductLevel;

// The notify object's side of a feed: the target's stock state and the source's product.
struct Feed {
    bool usesStock = true;
    int stock = 1;
    int maxStock = 3;
    bool overload = false;
    bool ignoreTray = false;
    const char* target = "#d1";
    const char* source = "#d1";
    const char* sourceState = "available";
    bool compoundStarted = false;  // the tray holds "#c1-3" in making already
};

// One question put to the target and the effects expected with it. A null heroAnimation or a count
// of -1 leaves that effect unchecked, so a row names only what it is about.
struct Case {
    const char* what;
    Feed feed;
    const char* question;
    Value answer;
    const char* heroAnimation = nullptr;  // after the question, when it matters
    int blinks = -1;                      // the target's attention blinks, when it matters
    int making = -1;                      // 1: the tray shows the source's product in making
};

TEST(ProductNotify, AnswersOfAProductButtonAsNotifyObject) {
    Feed full;
    full.stock = 3;
    Feed fullOverload = full;
    fullOverload.overload = true;
    // Stock in use with a maximum of 0 gets two different answers: notify_allowWork sees room, yet
    // notify_onWorkStart refuses unless overload is set. Turning usesStock off, as noStock does,
    // lets the start through without overload.
    Feed unbounded;
    unbounded.maxStock = 0;
    Feed unboundedOverload = unbounded;
    unboundedOverload.overload = true;
    Feed noStock;
    noStock.usesStock = false;
    noStock.maxStock = 0;
    Feed preparing;
    preparing.sourceState = "prepare";
    Feed otherProduct;
    otherProduct.source = "#d2";
    // The target is a compound whose last part comes from the source. It matches only while the
    // tray already holds #c1-3 in making, since #c1-3 followed by #c1-4 gives the target's name;
    // lastPartAlone takes that first part away and must be refused.
    Feed lastPart;
    lastPart.target = "#c1-3#c1-4";
    lastPart.source = "#c1-4";
    lastPart.compoundStarted = true;
    Feed lastPartAlone = lastPart;
    lastPartAlone.compoundStarted = false;
    Feed trayless;
    trayless.ignoreTray = true;

    // After the answer a row may give the heroine's animation, the blinks and the making flag, in
    // that order. A full target reacts differently by question: notify_allowWork makes it blink
    // once, while notify_onWorkStart makes the heroine shake her head.
    const std::vector<Case> cases = {
        {"room: below the maximum", {}, "notify_allowWork", true, nullptr, 0},
        {"room: full", full, "notify_allowWork", false, nullptr, 1},
        {"room: full, overload does not count here", fullOverload, "notify_allowWork", false, nullptr, 1},
        {"room: no maximum", unbounded, "notify_allowWork", true, nullptr, 0},
        {"start: a match with room", {}, "notify_onWorkStart", true, "work", -1, 1},
        {"start: full", full, "notify_onWorkStart", false, "shakeno", -1, 0},
        {"start: full with overload", fullOverload, "notify_onWorkStart", true, "work"},
        {"start: stock without a maximum", unbounded, "notify_onWorkStart", false, "shakeno"},
        {"start: stock without a maximum, overload", unboundedOverload, "notify_onWorkStart", true, "work"},
        {"start: no stock used", noStock, "notify_onWorkStart", true, "work"},
        {"start: the source is preparing", preparing, "notify_onWorkStart", false, "shakeno"},
        {"start: another product", otherProduct, "notify_onWorkStart", false, "shakeno"},
        {"start: completes the compound", lastPart, "notify_onWorkStart", true, "work", -1, 1},
        {"start: last part without the first", lastPartAlone, "notify_onWorkStart", false, "shakeno"},
        {"start: a target that ignores the tray", trayless, "notify_onWorkStart", true, "work", -1, 0},
        {"name for logic", otherProduct, "notify_getIngredientNameForLogic", "#d2"},
        {"name for hints", otherProduct, "notify_getIngredientNameForHints", "#d2"},
        {"valid for commit", otherProduct, "notify_isValidProductForCommit", true},
        {"finish: no opinion", {}, "notify_onWorkFinish", Value()},
    };
    for (const Case& c : cases) {
        ProductLevel g;
        const Feed& f = c.feed;
        if (f.compoundStarted) g.button("#c1-3", {{"name", "part"}}).onIngredientFinished(g.task(g.hero));
        IngredientButton& target = g.button(f.target, {{"name", "target"}, {"ignoreCommitOnTray", f.ignoreTray}});
        target.usesStock = f.usesStock;
        target.maxStock = f.maxStock;
        target.allowRestockOverload = f.overload;
        target.set(Str("stock"), f.stock);
        IngredientButton& source = g.button(f.source, {{"name", "source"}, {"workDuration", 700}});
        source.setIngredientState(Str(f.sourceState), true);
        source.notifyObject = Value(&target);
        std::vector<Values> blinks;
        g.record(target, "doAttentionBlink", blinks);

        const Value task = g.task(g.hero);
        const std::string q = c.question;
        // The argument list depends on the question: a start or finish takes the source and the
        // task, notify_allowWork the source and the heroine, the two name questions the source
        // alone. notify_isValidProductForCommit puts the task first and adds the product name, so
        // one fixed list would not do.
        Values args = {&source, task};
        if (q == "notify_allowWork") args = {&source, g.hero};
        if (q == "notify_getIngredientNameForLogic" || q == "notify_getIngredientNameForHints") args = {&source};
        if (q == "notify_isValidProductForCommit") args = {task, &source, f.source};
        EXPECT_EQ(g.op(target, c.question, args), c.answer) << c.what;
        if (c.heroAnimation) {
            EXPECT_EQ(g.animationOf(*g.hero), c.heroAnimation) << c.what;
        }
        if (c.blinks >= 0) {
            EXPECT_EQ(blinks.size(), static_cast<std::size_t>(c.blinks)) << c.what;
        }
        if (c.making >= 0) {
            EXPECT_EQ(g.tray->making() != nullptr, c.making == 1) << c.what;
        }
        // An accepted start also writes the work time into the task: 700, from the source's
        // workDuration. Other questions can have a truthy answer too, but they start no work.
        if (q == "notify_onWorkStart" && c.answer.truthy()) {
            EXPECT_EQ(task.asTable()->get(Str("duration")), Value(700)) << "the source's own work time: " << c.what;
        }
        EXPECT_TRUE(g.rt.assertions().empty()) << c.what;
    }
}

TEST(ProductNotify, TheSourceAsksItsNotifyObjectFirst) {
    ProductLevel g;
    IngredientButton& source = g.button("#d1");
    const Value task = g.task(g.hero);
    // Alone, a button answers for itself.
    EXPECT_EQ(g.op(source, "getIngredientNameForLogic"), Value("#d1"));
    EXPECT_EQ(g.op(source, "getIngredientNameForHints"), Value("#d1"));
    EXPECT_EQ(g.op(source, "isValidProductForCommit", {task, "#d1"}), Value(false));
    EXPECT_TRUE(g.op(source, "onWorkStart_doNotify", {task}).isNil());
    EXPECT_TRUE(g.op(source, "onWorkFinish_doNotify", {task}).isNil());

    IngredientButton& target = g.button("#d1", {{"name", "rack"}});
    source.notifyObject = Value(&target);
    EXPECT_EQ(g.op(source, "isValidProductForCommit", {task, "#d1"}), Value(true));
    std::vector<Values> asked;
    // The recorder answers #other in place of the rack, a name neither button has, so the result
    // can only have come through the notify object.
    g.record(target, "notify_getIngredientNameForLogic", asked, Value("#other"));
    EXPECT_EQ(g.op(source, "getIngredientNameForLogic"), Value("#other"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0][1], Value(&source));
    // An answer of nothing leaves the name to the source.
    g.record(target, "notify_getIngredientNameForHints", asked);
    EXPECT_EQ(g.op(source, "getIngredientNameForHints"), Value("#d1"));
}

// A refused restock start must not lose the compound the worker is building.
TEST(ProductNotify, ARefusedStartKeepsTheCompoundInMaking) {
    ProductLevel g;
    g.button("#c1-3", {{"name", "part"}}).onIngredientFinished(g.task(g.hero));
    ASSERT_EQ(g.tray->getCurrentIngredients(Value(g.hero)), Str("#c1-3"));
    IngredientButton& rack = g.stocked("#d1", 3, 3, {{"name", "rack"}});
    IngredientButton& source = g.button("#d1", {{"name", "source"}});
    source.notifyObject = Value(&rack);

    EXPECT_EQ(g.op(rack, "notify_onWorkStart", {&source, g.task(g.hero)}), Value(false));
    EXPECT_EQ(g.tray->getCurrentIngredients(Value(g.hero)), Str("#c1-3")) << "refused: the compound stays";
    EXPECT_TRUE(g.op(source, "allowIngredientWork_forNotifyObject", {&rack, g.hero}).truthy());
    EXPECT_EQ(g.tray->getCurrentIngredients(Value(g.hero)), Str("#c1-3")) << "the match check alone clears nothing";

    // One unit less, 2 of 3, gives the rack room. The same question is now accepted, and this is
    // the point where the compound may be dropped.
    rack.set(Str("stock"), 2);
    EXPECT_EQ(g.op(rack, "notify_onWorkStart", {&source, g.task(g.hero)}), Value(true));
    EXPECT_EQ(g.tray->getCurrentIngredients(Value(g.hero)), Str("")) << "accepted: the product goes to the rack instead";
}

// A source worked by the heroine: its product flies to the rack, whose stock rises at once and
// shows the new count when the copy lands.
TEST(ProductNotify, AWorkedSourceDeliversToItsNotifyObject) {
    ProductLevel g;
    IngredientButton& rack = g.stocked("#d1", 1, 3, {{"name", "rack"}, {"x", 600}, {"y", 400}});
    IngredientButton& source = g.button("#d1", {{"name", "machine"},
                                                 {"notifyObjectId", "rack"},
                                                 {"worth", 2},
                                                 {"workDuration", 300},
                                                 {"x", 100},
                                                 {"y", 400}});
    // Resolves notifyObjectId to the rack by its name and links both ways: the source gets its
    // notifyObject and the rack its restocker. The rack has to exist by then.
    source.onLevelInitialized();
    ASSERT_EQ(source.notifyObject, Value(&rack));
    EXPECT_EQ(rack.restocker, Value(&source));
    std::vector<Values> landed;
    g.record(rack, "onReceiveNotifyCommit", landed);

    g.op(source, "onClick");
    int ms = 0;
    // Frames of 20 ms let the loop stop close to the commit, before the copy lands. The limit of
    // 10000 ms ends it if no delivery comes, so the test fails instead of hanging. The stock goes
    // from 1 to 3, as worth is 2.
    while (rack.stock == 1 && ms < 10000) {
        g.tick(20);
        ms += 20;
    }
    EXPECT_EQ(rack.stock, 3) << "raised by the source's worth at the commit";
    EXPECT_EQ(rack.shownStock(), 1) << "the copy is still flying";
    EXPECT_EQ(g.flyingCopies(), 1u);
    EXPECT_TRUE(landed.empty());
    EXPECT_TRUE(g.onTray().empty()) << "the product went to the rack, not onto the tray";
    EXPECT_EQ(g.tray->getCurrentIngredients(Value(g.hero)), Str(""));
    // Work on the rack is possible at once.
    EXPECT_TRUE(rack.checkStock());

    g.tick(100, 6);
    EXPECT_EQ(rack.shownStock(), 3);
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_EQ(g.flyingCopies(), 0u);
    EXPECT_TRUE(g.rt.assertions().empty());

    // Full now: the source's work is refused and the rack blinks for attention.
    EXPECT_FALSE(g.op(source, "allowWork", {g.hero}).truthy());
}

// Unlike a start, which refuses another product, a direct commitTo takes it: the stock goes from 0
// to 1, and the mismatch leaves one assertion that names the source's #d1 first and the rack's #d2
// second.
TEST(ProductNotify, ADeliveryUnderAnotherNameIsReportedAndStillCounts) {
    ProductLevel g;
    IngredientButton& rack = g.stocked("#d2", 0, 3, {{"name", "rack"}});
    IngredientButton& source = g.button("#d1");
    EXPECT_TRUE(g.op(source, "commitTo", {&rack, "#d1"}).asObject()) << "the copy's animation handle";
    EXPECT_EQ(rack.stock, 1);
    ASSERT_EQ(g.rt.assertions().size(), 1u);
    EXPECT_EQ(g.rt.assertions()[0],
              "To facilitate hints, please use the same ingredient name for the restocker #d1 and the to be stocked ingredient #d2.");
}

}  // namespace
}  // namespace atelier::game
