#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/MiniGame.hpp"
#include "miniGameSupport.hpp"
#include "game/stations/TableStation.hpp"
#include "gameTestSupport.hpp"
#include "host/Log.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/customers/Customer.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/Input.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using core::Values;

std::filesystem::path data(const char* file) { return std::filesystem::path(ATELIER_TEST_DATA_DIR) / file; }

// Chapter 1's location from the real content, played by hand from a small description.
struct ShopLevel {
    testing::Game game;
    core::Runtime& rt = game.rt;
    host::Level* level = nullptr;

    explicit ShopLevel(const char* description) {
        level = &host::testing::loadContentLevel(game.engine, host::LevelInfo{2, 1, 4, 0}, "chapters/season02/chapter01/level04/level",
                                                 data(description));
    }
    bool until(const std::function<bool()>& done, double ms = 20000) { return host::testing::tickUntil(rt, done, ms); }
    void tick(double ms) { host::testing::tickUntil(rt, [] { return false; }, ms); }
    host::GameNode& node(const char* name) const {
        host::GameNode* n = level->getObject(Str(name));
        if (!n) throw core::Error(std::string("no node ") + name);
        return *n;
    }
    host::IngredientButton& button(const char* name) const { return dynamic_cast<host::IngredientButton&>(node(name)); }
    void click(host::GameNode& n) { rt.service<host::Input>().click(n); }
    host::Tray& tray() const { return *level->getDefaultTray(); }
    std::vector<std::string> onTray() const {
        std::vector<std::string> out;
        for (const host::Product* p : tray().products()) out.push_back(p->name().str());
        return out;
    }
    bool heroFree() const { return !host::TaskSystem::of(rt)->hasTaskFor(level->heroValue()); }
    // Takes a product from a button onto the tray and waits until the heroine is free again.
    void take(const char* source) {
        const std::size_t before = onTray().size();
        click(node(source));
        ASSERT_TRUE(until([&] { return onTray().size() > before && heroFree(); })) << source;
    }
    MiniGame* running() const { return level->get(Str("activeMiniGame")).as<MiniGame>(); }
    host::Customer* customer() const {
        for (host::GameNode* n = &level->systemLayer(); n; n = n->getNext(&level->systemLayer())) {
            if (auto* c = dynamic_cast<host::Customer*>(n); c && !c->obsolete()) return c;
        }
        return nullptr;
    }
    std::vector<std::string> log(const std::string& kind) const {
        std::vector<std::string> out;
        for (const host::LogEntry& e : rt.service<host::Log>().entries()) {
            if (e.kind == kind) out.push_back(e.name + " " + e.detail);
        }
        return out;
    }
    // How each minigame ended, in order.
    std::vector<std::string> miniGameResults() const {
        std::vector<std::string> out;
        for (const std::string& e : log("minigame")) {
            if (e.rfind("started ", 0) != 0 && e.rfind("step ", 0) != 0) out.push_back(e);
        }
        return out;
    }
};

// Serving a customer whose visit lists a minigame runs it with the heroine held; the products
// stay on the tray until it is won. A lost one spoils them and leaves the order standing, and
// the next try starts it again.
TEST(LevelHooks, ADeliveryRunsItsMinigameAndOnlyAWinServes) {
    ShopLevel g("game/shoeCustomer.tbl");
    ASSERT_TRUE(g.until([&] { return g.customer() && g.customer()->isOrdering(); }));
    host::Customer& c = *g.customer();
    g.take("s1");

    g.click(c);
    ASSERT_TRUE(g.until([&] { return g.running() != nullptr; }, 10000));
    MiniGame* first = g.running();
    EXPECT_EQ(first->minigameProduct, Value("#s1"));
    EXPECT_EQ(first->minigameTraits, Value("c1regular")) << "dressed by the customer's traits";
    const double mood = c.getMood();
    g.tick(5000);
    EXPECT_EQ(g.running(), first);
    EXPECT_FALSE(g.heroFree()) << "the heroine is held while it runs";
    EXPECT_EQ(g.onTray(), std::vector<std::string>{"#s1"});
    EXPECT_TRUE(c.isOrdering());
    EXPECT_EQ(c.getMood(), mood) << "the customer waits patiently meanwhile";

    testing::runOutOfTime(*first);
    ASSERT_TRUE(g.until([&] { return g.heroFree() && !c.isDeliveryPending(); }, 5000));
    EXPECT_TRUE(g.onTray().empty()) << "spoilt";
    EXPECT_EQ(host::testing::logged(g.rt, "tray", "drop"), 1u);
    EXPECT_TRUE(c.isOrdering());
    EXPECT_EQ(g.miniGameResults(), std::vector<std::string>{"lost minigameMeasure at stationShoes1"});

    g.take("s1");
    g.click(c);
    ASSERT_TRUE(g.until([&] { return g.running() != nullptr; }, 10000));
    g.tick(2000);
    testing::finishAllSteps(*g.running());
    ASSERT_TRUE(g.until([&] { return !c.isOrdering(); }, 5000));
    EXPECT_TRUE(g.onTray().empty());
    const std::vector<std::string> ended = g.miniGameResults();
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1].rfind("won minigameMeasure at stationShoes1 in 2", 0), 0u) << ended[1];
    EXPECT_TRUE(g.until([&] { return g.heroFree(); }, 2000));
}

// A customer's own work minigames (`minigamesThisDelivery`) run when the heroine starts serving
// her, one after the other, and the serving waits for the last.
TEST(LevelHooks, ServingACustomerRunsHerWorkMinigamesFirst) {
    ShopLevel g("game/counterMinigames.tbl");
    ASSERT_TRUE(g.until([&] { return g.customer() && g.customer()->isOrdering(); }));
    host::Customer& c = *g.customer();
    g.take("sunglasses_stand");
    g.click(c);
    ASSERT_TRUE(g.until([&] { return g.running() != nullptr; }, 10000));
    EXPECT_EQ(g.level->get(Str("miniGameQueue")).asTable()->length(), 1u) << "the second waits its turn";
    for (int i = 0; i < 2; ++i) {
        g.tick(1000);
        EXPECT_TRUE(c.isOrdering());
        ASSERT_TRUE(g.running());
        testing::finishAllSteps(*g.running());
        g.tick(700);
    }
    ASSERT_TRUE(g.until([&] { return !c.isOrdering(); }, 5000));
    const std::vector<std::string> ended = g.miniGameResults();
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].rfind("won minigameDress", 0), 0u) << ended[0];
    EXPECT_EQ(ended[1].rfind("won minigameSleeve at counter in ", 0), 0u) << ended[1];
}

// Working an object with a work minigame runs it; the work lasts until it ends, and only a won
// one lets the pattern table restock its dress rack. A loss costs no later product.
TEST(LevelHooks, AWorkMinigameHoldsTheWorkAndDecidesItsOutcome) {
    ShopLevel g("game/quietShift.tbl");
    host::IngredientButton& rack = g.button("d1");
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        g.take("d1");
        const int stock = rack.stock;
        g.click(g.node("d1_pattern"));
        ASSERT_TRUE(g.until([&] { return g.running() != nullptr; }, 10000));
        EXPECT_EQ(g.running()->minigameProduct, Value("#d1"));
        g.tick(3000);  // twice the table's work time
        EXPECT_FALSE(g.heroFree()) << "the work waits on its minigame";
        EXPECT_EQ(rack.stock, stock);
        if (win) {
            testing::finishAllSteps(*g.running());
        } else {
            testing::runOutOfTime(*g.running());
        }
        ASSERT_TRUE(g.until([&] { return g.heroFree(); }, 5000));
        EXPECT_EQ(rack.stock, win ? stock + 1 : stock);
        EXPECT_FALSE(g.level->get(Str("miniGameFailed")).truthy());
    }
    EXPECT_EQ(g.miniGameResults().size(), 2u);
    EXPECT_EQ(g.miniGameResults().back(), "lost minigamePattern at d1_pattern");
    g.take("d2");
    EXPECT_EQ(g.onTray().back(), "#d2");
}

// A delivery is offered to the running event first (`onDeliver` of the level); a true answer
// keeps it from the engine, any other lets the engine serve.
TEST(LevelHooks, TheEventIsOfferedEachDeliveryFirst) {
    ShopLevel g("level/descriptions/oneCustomer.tbl");
    std::vector<Values> offers;
    Value answer(true);
    g.rt.setGlobal(Str("event"), Value(core::Table::of({{"onDeliver", core::makeFunction(Str("onDeliver"), [&](const Values& a) -> Values {
                                                          offers.push_back(a);
                                                          return {answer};
                                                      })}})));
    ASSERT_TRUE(g.until([&] { return g.customer() && g.customer()->isOrdering(); }));
    host::Customer& c = *g.customer();
    g.take("sunglasses_stand");

    g.click(c);
    ASSERT_TRUE(g.until([&] { return !offers.empty() && g.heroFree(); }, 5000));
    const Values& first = offers.front();
    ASSERT_GE(first.size(), 4u) << "the event, then the customer, the products and the worker";
    EXPECT_EQ(first[1], Value(&c));
    const core::TablePtr products = first[2].asTable();
    ASSERT_TRUE(products && products->length() == 1);
    EXPECT_EQ(products->get(1).as<host::Product>()->name(), Str("#a1"));
    EXPECT_EQ(first[3], g.level->heroValue());
    EXPECT_TRUE(c.isOrdering()) << "the event took it";
    EXPECT_EQ(g.onTray(), std::vector<std::string>{"#a1"});

    answer = Value();
    g.click(c);
    ASSERT_TRUE(g.until([&] { return !c.isOrdering(); }, 5000));
    EXPECT_EQ(offers.size(), 2u);
    EXPECT_TRUE(g.onTray().empty());
}

// A product clicked on the tray is offered to the level, which asks its source: "self" takes it
// back into stock, `restockableFromTray` restocks the source whatever its handler does, and a
// product nobody takes is dropped. The sources move it through the global `Tray`.
TEST(LevelHooks, AProductTakenOffTheTrayGoesBackToWhoeverTakesIt) {
    ShopLevel g("game/quietShift.tbl");
    const Value trayClass = g.rt.global(Str("Tray"));
    ASSERT_EQ(trayClass.asObject(), g.rt.registry().getClass(Str("Tray")));
    int moved = 0;
    const Value original = trayClass.asObject()->get(Str("removeProductsToTarget"));
    trayClass.asObject()->set(Str("removeProductsToTarget"), core::makeFunction(Str("removeProductsToTarget"), [&](const Values& a) -> Values {
                                  ++moved;
                                  return g.rt.call(original, a);
                              }));
    struct Case {
        const char* source;
        bool back;
    };
    for (const Case& k : {Case{"s1", true}, Case{"s2", true}, Case{"sunglasses_stand", false}}) {
        SCOPED_TRACE(k.source);
        host::IngredientButton& source = g.button(k.source);
        const int stock = source.stock;
        g.take(k.source);
        EXPECT_EQ(source.stock, source.usesStock ? stock - 1 : stock);
        g.click(*g.tray().products().front());
        g.tick(100);
        EXPECT_TRUE(g.onTray().empty());
        EXPECT_EQ(source.stock, stock);
        EXPECT_EQ(host::testing::logged(g.rt, "tray", "drop"), k.back ? 0u : 1u);
    }
    EXPECT_EQ(moved, 2);
}

// Cleanings in a row earn a growing bonus; any other work that finishes breaks the chain. The
// heroine cleans the fitting rooms she is sent to, one after the other.
TEST(LevelHooks, OtherWorkBreaksTheCleanChain) {
    ShopLevel g("game/quietShift.tbl");
    auto& fitting1 = dynamic_cast<TableStation&>(g.node("stationFitting1"));
    auto& fitting2 = dynamic_cast<TableStation&>(g.node("stationFitting2"));
    const auto cleanWith = [&](std::initializer_list<TableStation*> tables) {
        const double before = g.level->score();
        for (TableStation* t : tables) t->call(Str("setDirty"), {true});
        for (TableStation* t : tables) g.click(*t);
        EXPECT_TRUE(g.until([&] {
            for (TableStation* t : tables) {
                if (t->isDirty) return false;
            }
            return true;
        }, 30000));
        return g.level->score() - before;
    };
    EXPECT_EQ(cleanWith({&fitting1, &fitting2}), 10 + 15) << "the second cleaning follows the first";
    EXPECT_EQ(g.level->cleanChain(), 2);
    g.take("sunglasses_stand");
    EXPECT_EQ(g.level->cleanChain(), 0);
    EXPECT_EQ(cleanWith({&fitting1}), 10);
}

// How each minigame of level 1.4 ended when the automatic player played the shift.
std::vector<std::string> playedMinigames(double skill, std::uint64_t seed) {
    testing::Game game;
    host::Level& level = host::testing::loadCatalogueLevel(game.engine, host::LevelInfo{2, 1, 4, 0});
    host::AutoPlayer player(game.rt, skill, seed);
    std::size_t clicksDuringMinigames = 0;
    for (int frame = 0; frame < 6000 && !level.result(); ++frame) {
        const bool busy = level.get(Str("activeMiniGame")).asObject() != nullptr;
        const std::size_t clicks = player.clicks().size();
        player.play(100, 100);
        if (busy) clicksDuringMinigames += player.clicks().size() - clicks;
    }
    EXPECT_TRUE(level.result());
    EXPECT_EQ(clicksDuringMinigames, 0u) << "a running minigame has all the player's attention";
    std::vector<std::string> out;
    for (const host::LogEntry& e : game.rt.service<host::Log>().entries()) {
        if (e.kind == "minigame" && e.name != "started" && e.name != "step") out.push_back(e.name + " " + e.detail);
    }
    return out;
}

// The automatic player finishes every minigame after a few seconds of play: at full skill it
// wins each; with no skill it loses some; a seed plays the same minigames again.
TEST(LevelHooks, TheAutomaticPlayerPlaysEachMinigameAsAPersonWould) {
    const std::vector<std::string> sure = playedMinigames(1, 1);
    ASSERT_GE(sure.size(), 4u) << "four of level 1.4's customers come for a minigame";
    for (const std::string& m : sure) EXPECT_EQ(m.rfind("won ", 0), 0u) << m;
    EXPECT_EQ(playedMinigames(1, 1), sure);

    std::size_t lost = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        for (const std::string& m : playedMinigames(0, seed)) lost += m.rfind("lost ", 0) == 0 ? 1u : 0u;
    }
    EXPECT_GT(lost, 0u);
}

}  // namespace
}  // namespace atelier::game
