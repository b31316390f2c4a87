/*
 * Drives a level by clicks and hand-made ticks, and checks the way from a clicked source to the
 * tray. A click sends the selected worker to the object's work position; the worker spends the
 * source's work time there, one unit of stock goes, and the product lands on the tray, or a
 * compound part waits there for its partner. The later tests cover the level's object lists, click
 * listeners, hints and the hero's appearance slots.
 */
#include <gmock/gmock.h>

#include "host/events/EventManager.hpp"
#include "host/level/Character.hpp"
#include "host/level/LevelHints.hpp"
#include "host/nodes/Input.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "levelFixture.hpp"

namespace atelier::host {
namespace {
using core::Value;
using ::testing::ElementsAre;

// Loads the same level for each test and records the event triggers from before the load onward.
class LevelWorkTest : public testing::LevelFixture {
protected:
    Level* level = nullptr;
    Tray* tray = nullptr;
    std::vector<std::string> triggers;

    void SetUp() override {
        // Added before the load, so triggers sent while the level is built would be recorded as
        // well. The exact list in the first test would show them.
        EventManager::of(rt).addListener([this](const core::Str& type, const Value& value) {
            // Only a string value is kept. Any other kind leaves the type and a trailing space, as
            // in "onCharacterWorkAssigned ".
            triggers.push_back(type.str() + " " + (value.isString() ? value.asString() : std::string()));
        });
        level = &load("shift.tbl");
        tray = level->getDefaultTray();
        // A fatal failure in SetUp skips the test body, so the tests may use `tray` without
        // checking it.
        ASSERT_NE(tray, nullptr);
    }
    // A name that is not found and an object of another class both end as a null pointer here, and
    // so in the same exception.
    IngredientButton& button(const char* name) {
        auto* b = dynamic_cast<IngredientButton*>(level->getObject(core::Str(name)));
        if (!b) throw core::Error(std::string("no button ") + name);
        return *b;
    }
    void click(const char* name) { rt.service<Input>().click(name); }
    // Lists finished products only; a part waiting for its compound shows through
    // `getCurrentIngredients` instead.
    std::vector<std::string> onTray() const {
        std::vector<std::string> out;
        for (Product* p : tray->products()) out.push_back(p->name().str());
        return out;
    }
    // Clicks a source and lets the heroine walk there and work it.
    void work(const char* name) {
        click(name);
        // 1.5 s covers the walk and the 400 ms of work. A longer walk or work time in the level
        // data would need more ticks.
        tick(100, 15);
    }
};

TEST_F(LevelWorkTest, TheHeroineWorksAProductSourceAndItsProductLandsOnHerTray) {
    Character* hero = level->hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(rt.global(core::Str("hero")).asObject(), hero);
    EXPECT_EQ(tray->owner(), hero);
    EXPECT_EQ(tray->maxSize, 3);  // the level value, as the description set it

    click("rack");
    tick(100, 2);
    EXPECT_NE(hero->y(), 500);  // on her way to the rack's work position
    EXPECT_TRUE(onTray().empty());
    // With the two ticks above this makes 15, the same time `work` allows.
    tick(100, 13);
    EXPECT_EQ(hero->x(), 800);
    EXPECT_EQ(hero->y(), 600);
    EXPECT_THAT(onTray(), ElementsAre("#d1"));
    EXPECT_EQ(tray->products()[0]->source.asObject(), &button("rack"));
    EXPECT_EQ(button("rack").stock, 0);
    EXPECT_EQ(button("rack").holder(), nullptr);  // the claim is let go
    // The match is exact and ordered: the assignment comes first, the product only once the work
    // is done.
    EXPECT_THAT(triggers, ElementsAre("onCharacterWorkAssigned ", "AddProduct #d1"));
    EXPECT_EQ(hero->currentAnimation().asString(), "idle");
}

TEST_F(LevelWorkTest, AnEmptySourceRefusesTheWork) {
    work("rack");
    work("rack");  // its one unit is gone
    EXPECT_THAT(onTray(), ElementsAre("#d1"));
    EXPECT_EQ(logged("sound", "sound/gameplay/hero/stock_empty"), 1u);
    button("rack").incStock(5, true);
    EXPECT_EQ(button("rack").stock, 3);  // capped at its maximum
    work("rack");
    // One more product, not three: each piece of work takes a single unit.
    EXPECT_THAT(onTray(), ElementsAre("#d1", "#d1"));
}

TEST_F(LevelWorkTest, TheWorkLastsTheSourcesDurationTimesTheWorkersMultiplier) {
    Character* hero = level->hero();
    // Set before the click, so it applies to the work that click starts.
    hero->actorWorkDurationMultiplier = 3;  // 400 ms of work become 1200
    click("rack");
    tick(100, 15);
    // The 1200 ms of work and the walk do not fit into 1.5 s, though the usual 400 ms do. Ten more
    // ticks are enough.
    EXPECT_TRUE(onTray().empty());
    tick(100, 10);
    EXPECT_THAT(onTray(), ElementsAre("#d1"));
}

TEST_F(LevelWorkTest, CompoundPartsWaitOnTheTrayUntilTheCompoundIsComplete) {
    ProductManager& pm = ProductManager::of(rt);
    EXPECT_TRUE(pm.isValidProduct(core::Str("#p1#p2"), true));
    // A part alone is no product, which is why the tray keeps it apart below.
    EXPECT_FALSE(pm.isValidProduct(core::Str("#p1"), true));

    work("belt");
    EXPECT_TRUE(onTray().empty());
    EXPECT_EQ(tray->getCurrentIngredients({}).str(), "#p1");
    EXPECT_TRUE(tray->isMakingCompound());
    work("buckle");
    EXPECT_THAT(onTray(), ElementsAre("#p1#p2"));
    EXPECT_TRUE(tray->getCurrentIngredients({}).empty());
    EXPECT_FALSE(tray->isMakingCompound());
    EXPECT_DOUBLE_EQ(pm.pointsOf(core::Str("#p1#p2")), 90);
}

TEST_F(LevelWorkTest, AFullTrayRefusesAProductButTakesACompoundPart) {
    tray->maxSize = 1;
    work("rack");
    // Refills the rack, so that the refusal comes from the full tray and not from an empty source.
    button("rack").incStock(1, true);
    work("rack");
    EXPECT_THAT(onTray(), ElementsAre("#d1"));
    EXPECT_EQ(logged("tray", "blink"), 1u);
    work("belt");  // a part needs no place of its own
    EXPECT_EQ(tray->getCurrentIngredients({}).str(), "#p1");
}

TEST_F(LevelWorkTest, TwoWorkersAreNotBothLetAtOneSource) {
    // Placed 100 from the rack's work position at 800, 600. The heroine starts at 500, 500, about
    // 316 away, so the helper gets there first. No class is given, and the check below pins the
    // default one.
    Character& helper = dynamic_cast<Character&>(level->add(core::Table::of({{"name", "helper"}, {"x", 900}, {"y", 600}})));
    ASSERT_EQ(helper.className().str(), "MirtCharacter");
    // Enough for both workers, so a lack of stock cannot be what stops the second.
    button("rack").stock = 3;
    // The heroine is assigned first and still loses: the source goes to whoever arrives first, not
    // to whoever was sent first.
    button("rack").addWorkTaskFor(Value(level->hero()), false);
    button("rack").addWorkTaskFor(Value(&helper), false);
    tick(100, 15);
    // The helper arrived first and worked; the heroine came while it held the rack and was refused.
    EXPECT_EQ(button("rack").stock, 2);
    // The helper has no tray to look at, so the stock, 3 - 1 = 2, is the evidence that only one of
    // them worked.
    EXPECT_EQ(level->getTray(Value(&helper)), nullptr);
}

TEST_F(LevelWorkTest, ClickingACharacterSelectsItAndTheSelectedCharacterGoesToWork) {
    Character& helper = dynamic_cast<Character&>(level->add(core::Table::of({{"name", "helper"}, {"x", 100}, {"y", 100}, {"walkSpeed", 1000}})));
    click("helper");
    tick(100);
    EXPECT_TRUE(helper.selected);
    EXPECT_EQ(level->selectedObject().asObject(), &helper);
    click("rack");
    tick(100, 20);
    EXPECT_EQ(helper.x(), 800);
    // Still at her starting place: the click on the rack went to the selected helper alone.
    EXPECT_EQ(level->hero()->x(), 500);
    click("velissa");
    tick(100);
    EXPECT_FALSE(helper.selected);
    EXPECT_TRUE(level->hero()->selected);
}

// A figure that takes no work (an event's visitor) keeps the selection where it was: its click
// sends the heroine to it, as an object's does.
TEST_F(LevelWorkTest, AFigureThatTakesNoWorkIsNotSelectedAndItsClickSendsTheHeroine) {
    Character& visitor = dynamic_cast<Character&>(level->add(core::Table::of(
        {{"name", "visitor"}, {"x", 100}, {"y", 100}, {"workActive", false}, {"workPos", core::Table::of({{"x", 300}, {"y", 200}})}})));
    click("visitor");
    tick(100, 30);
    EXPECT_FALSE(visitor.selected);
    EXPECT_NE(level->selectedObject().asObject(), &visitor);
    // She goes to the visitor's `workPos` of 300, 200, not to the spot at 100, 100 where the
    // visitor stands.
    EXPECT_EQ(level->hero()->x(), 300);
    EXPECT_EQ(level->hero()->y(), 200);
}

}  // namespace
}  // namespace atelier::host

namespace atelier::host {
namespace {

// Has no SetUp of its own, so each test loads its level itself.
class LevelLookupTest : public testing::LevelFixture {};

TEST_F(LevelLookupTest, ObjectsStationsCharactersAndExactClasses) {
    Level& level = load("shift.tbl");
    // Reduces a list of nodes to their names, keeping the order, so that the checks compare order
    // as well as content.
    auto names = [](const core::TablePtr& list) {
        std::vector<std::string> out;
        for (const core::Value& v : list->array()) out.push_back(v.as<GameNode>()->name().str());
        return out;
    };
    EXPECT_THAT(names(level.getObjects()), ::testing::ElementsAre("velissa", "rack", "belt", "buckle", "counter"));
    EXPECT_THAT(names(level.getStations()), ::testing::ElementsAre("counter"));
    EXPECT_THAT(names(level.getCharacters()), ::testing::ElementsAre("velissa"));
    EXPECT_THAT(names(level.getObjectsByExactType(core::Str("IngredientButton"))), ::testing::ElementsAre("rack", "belt", "buckle"));
    EXPECT_TRUE(level.getObjectsByExactType(core::Str("Object"))->empty());  // subclasses do not count
    EXPECT_EQ(level.getObject(core::Str("rack"))->rawget(core::Str("layoutId")).asNumber(), 102);
    EXPECT_EQ(level.getObject(core::Str("nothing")), nullptr);

    // The lists follow the tree as it changes, and each call gives a table of its own.
    level.getObject(core::Str("rack"))->setObsolete(true);
    // No tick runs in between: being marked obsolete is enough to leave the list at the next call.
    const core::TablePtr objects = level.getObjects();
    EXPECT_THAT(names(objects), ::testing::ElementsAre("velissa", "belt", "buckle", "counter"));
    objects->removeAt(1);
    EXPECT_EQ(level.getObjects()->length(), 4u);
    level.add(core::Table::of({{"class", "Station"}, {"name", "till"}}));
    EXPECT_THAT(names(level.getStations()), ::testing::ElementsAre("counter", "till"));
    // The lists run from back to front, so sending "till" to the back puts it first.
    level.getObject(core::Str("till"))->sendToBack();
    EXPECT_THAT(names(level.getStations()), ::testing::ElementsAre("till", "counter"));
    level.getObject(core::Str("counter"))->removeFromParent();
    EXPECT_THAT(names(level.getStations()), ::testing::ElementsAre("till"));
}

TEST_F(LevelLookupTest, ClicksReachTheLevelsListenersAndHintsCanBeActedOn) {
    Level& level = load("shift.tbl");
    std::vector<std::string> clicks;
    level.set(core::Str("handleClick"), core::makeFunction("handleClick", [&](const core::Values& a) -> core::Values {
        // A click that hits no object still reaches the listener, with nil in place of the node.
        clicks.push_back(core::arg(a, 1).isNil() ? "nothing" : core::arg(a, 1).as<GameNode>()->name().str());
        return {};
    }));
    rt.service<Input>().click("rack");
    rt.service<Input>().clickAt({5, 5});
    tick(100);
    EXPECT_THAT(clicks, ::testing::ElementsAre("rack", "nothing"));

    LevelHints& hints = LevelHints::of(rt);
    std::vector<std::string> acted;
    // A hint can be requested as one table with its kind, object and callback, or, as further
    // down, as a kind and an object passed separately.
    const core::TablePtr desc = core::Table::of({{"kind", "Restock"},
                                                 {"object", level.getObject(core::Str("rack"))},
                                                 {"callback", core::makeFunction("cb", [&](const core::Values&) -> core::Values {
                                                      acted.emplace_back("acted");
                                                      return {};
                                                  })}});
    const std::size_t first = hints.requestHint(core::Value(desc), {});
    hints.requestHint(core::Value("DirtyStation"), core::Value(level.getObject(core::Str("counter"))));
    EXPECT_EQ(hints.active().size(), 2u);
    // Revoking goes by kind and object, so the caller need not keep the number that `requestHint`
    // returned.
    hints.revokeHint(core::Value("DirtyStation"), core::Value(level.getObject(core::Str("counter"))));
    EXPECT_EQ(hints.active().size(), 1u);
    EXPECT_TRUE(hints.actOn(first));
    // A hint can be acted on once: the second try returns false and does not run the callback
    // again.
    EXPECT_FALSE(hints.actOn(first));
    EXPECT_THAT(acted, ::testing::ElementsAre("acted"));
    // Counts the two requests; the revoke and the action add nothing under this name.
    EXPECT_EQ(logged("hint", "request"), 2u);
}

}  // namespace
}  // namespace atelier::host

namespace atelier::host {
namespace {

TEST_F(LevelWorkTest, AppearanceSlotsAreSetRemovedAndRecorded) {
    Character* hero = level->hero();
    ASSERT_NE(hero, nullptr);
    hero->call(core::Str("setAppearance"), {"dress", "dress_red", true});
    hero->call(core::Str("setAppearance"), {"hair", "hair_bun"});
    // Fetched once and read again after the removal, so it must be the hero's live table and not a
    // copy.
    const core::TablePtr slots = hero->get(core::Str("appearances")).asTable();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->get("dress"), core::Value("dress_red"));
    hero->call(core::Str("removeAppearance"), {"dress"});
    EXPECT_TRUE(slots->get("dress").isNil());
    EXPECT_EQ(slots->get("hair"), core::Value("hair_bun"));
    // Setting and removing "dress" are logged under the same name, which makes two; "hair" is not
    // part of this count.
    EXPECT_EQ(logged("appearance", hero->className().str() + ".dress"), 2u);
}

}  // namespace
}  // namespace atelier::host
