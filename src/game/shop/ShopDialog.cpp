/*
 * Runs the shop of one chapter: two scrolling panels of cards, one for upgrades and one for
 * products, with tabs to switch between them. init resets the state, openShop joins the profile's
 * levels and types with the upgrade data and makes the cards, and onBuyClicked carries a purchase
 * through to the card, the coins, the other cards and the recommendation. The card's state field
 * steers this flow: it decides whether a card can be bought, refreshed or recommended. The
 * blueprints must be registered before openShop, because cards, bottoms and banners are made from
 * them by name.
 */
#include "game/shop/ShopDialog.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Function.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "game/shop/shopNames.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/UpgradeManager.hpp"
#include "host/scenes/Scene.hpp"
#include "host/texts/Texts.hpp"

namespace atelier::game {

namespace n = shopNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Distance between the centres of neighbouring cards. Cards are 800 wide, which leaves a gap of
// 50. setScrollWidths uses the same step, so the scroll area follows when it changes.
constexpr double kCardStep = 850;
constexpr double kFirstCardX = 450;
// Where a card's bottom stands at the far end of its slide. y grows downwards in this dialog, so
// the negative value lies above the resting place.
constexpr double kSlideY = -220;
constexpr double kSlideMs = 500;
// Used both in the card blueprint and when a card loses its banner, so that the description
// returns exactly to where it started.
constexpr double kDescriptionY = -320;
constexpr double kDescriptionYWithBanner = -260;
// Starting value of the search for the lowest rank. The comparison there is strict, so a card
// ranked at this number or above is not chosen.
constexpr double kNeverRecommended = 999999;

const char* const kBoughtBottom = "images/gui/dialog_store/card_bottom_bought";

// The background has two frames: init and changeActivePanel show frame 1 on the tab of the open
// panel and frame 0 on the other.
TablePtr tab(const char* name, const char* image) {
    return meta::setup("Button", name,
                {{n::width, 300}, {n::height, 120}, {n::children, Table::list({meta::setup("Sprite", "bg", {{n::image, image}, {"frameCount", 2}})})}});
}

// Builds the text ids of a card: "LABEL" with chapter 2 and upgrade 3 gives
// "UPGRADES_LABEL_CH2_U3".
std::string cardText(const char* what, int chapter, int upgrade) {
    return std::string("UPGRADES_") + what + "_CH" + std::to_string(chapter) + "_U" + std::to_string(upgrade);
}

// The description is that of the next level to buy, hence the + 1: a card at level 0 uses
// "..._L1", and one at level 2 uses "..._L3". It has to be set again after a purchase, which
// updateCardsOnBuy does.
std::string descriptionId(int chapter, const UpgradeCard& card) {
    return cardText("DESC", chapter, card.upgradeId) + "_L" + std::to_string(card.level + 1);
}

// The title of the chapter without its line breaks.
std::string chapterTitle(core::Runtime& rt, int chapter) {
    std::string title = meta::text(rt, "TITLE_CHAPTER_" + std::to_string(chapter) + "_2");
    // Breaks are dropped and not replaced by a space, so two lines run together unless the text
    // has a space of its own.
    std::erase_if(title, [](char c) { return c == '\n' || c == '\r'; });
    return title;
}

}  // namespace

ShopDialog::ShopDialog(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) {}

// The size is read from the world when the table is built. Most parts have no position here
// because layout() places them, and Play stays hidden until showPlayButton.
TablePtr ShopDialog::description(core::Runtime& rt) {
    const host::NodeWorld& world = rt.service<host::NodeWorld>();
    const double w = world.unitWidth();
    const double h = world.unitHeight();
    const TablePtr panelChildren = Table::make();
    return Table::of(
        {{n::class_, n::ShopDialog},
         {n::name, n::ShopDialog},
         {"modal", true},
         {n::width, w},
         {n::height, h},
         {n::children,
          Table::list({meta::setup("Sprite", "overlay", {{n::image, "images/gui/dialog_store/overlay"}}),
                       meta::setup("ScrollPanel", "upgradesPanel", {{n::width, w}, {n::height, 1100}}),
                       meta::setup("ScrollPanel", "productsPanel", {{n::width, w}, {n::height, 1100}, {n::visible, false}}),
                       meta::setup("GameNode", "topBar",
                            {{n::children, Table::list({meta::setup("Sprite", "topBarSprite",
                                                             {{n::image, "images/gui/dialog_store/topbar"}, {n::width, w}, {n::height, 220}})})}}),
                       meta::setup("Sprite", "bottomBar", {{n::image, "images/gui/dialog_store/bottombar"}, {n::width, w}, {n::height, 160}}),
                       MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, "Label"}, {n::name, "chapter_name_label"}, {n::textSize, 60}}),
                       meta::setup("Sprite", "money_field",
                            {{n::image, "images/gui/dialog_store/money_field"},
                             {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_number_large"),
                                                                                    {{n::class_, "Label"}, {n::name, "money_label"}})})}}),
                       tab("button_store", "images/gui/dialog_store/tab_store"),
                       tab("button_products", "images/gui/dialog_store/tab_products"),
                       meta::closeButton("button_close", 0, 0),
                       meta::setup("Button", "button_photo", {{n::image, "images/gui/dialog_store/btn_back"}, {n::width, 260}, {n::height, 150}}),
                       meta::setup("Button", "button_play",
                            {{n::image, "images/gui/dialog_store/btn_play"}, {n::width, 380}, {n::height, 150}, {n::visible, false}})})}});
}

// Stores the tables that addCard, the two bottom setups and updateRecomendedCard later instantiate
// by name. Setting a key replaces an earlier table of the same name.
void ShopDialog::addBlueprints(core::Runtime& rt) {
    const TablePtr blueprints = rt.ensureTable(n::blueprints.str());
    blueprints->set(
        n::upgradeCard,
        Table::of({{n::class_, n::UpgradeCard},
                   {n::image, "images/gui/dialog_store/card"},
                   {n::width, 800},
                   {n::height, 1000},
                   {n::anchor, n::center},
                   {n::children,
                    Table::list({MiniGameElement::withPreset(rt, core::Str("txt_title_small"), {{n::class_, "Label"}, {n::name, "header"}, {n::y, -420}}),
                                 MiniGameElement::withPreset(rt, core::Str("outline_small"), {{n::class_, "Label"},
                                                                                              {n::name, "description"},
                                                                                              {n::y, kDescriptionY},
                                                                                              {n::textSize, 40},
                                                                                              {n::maxWidth, 700},
                                                                                              {"wordWrap", true}}),
                                 meta::setup("Sprite", "icon", {{n::y, -20}}),
                                 meta::setup("GameNode", "stars", {{n::x, 330}, {n::y, -200}}),
                                 meta::setup("Button", "customize",
                                      {{n::x, -300}, {n::y, 150}, {n::width, 140}, {n::height, 140}, {n::visible, false},
                                       {n::children, Table::list({meta::setup("Sprite", "bg", {{n::image, "images/gui/dialog_store/btn_customize"}, {"frameCount", 2}})})}}),
                                 meta::setup("GameNode", "card_bottom", {{n::y, 380}})})}}));
    // A locked card is an UpgradeCard too, because addCard throws for anything else. It has just a
    // text: no icon, stars, price or bottom, so code that walks over the cards must check the
    // state or the node first.
    blueprints->set(n::lockedCard, Table::of({{n::class_, n::UpgradeCard},
                                              {n::image, "images/gui/dialog_store/card_locked"},
                                              {n::width, 800},
                                              {n::height, 1000},
                                              {n::anchor, n::center},
                                              {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("outline"), {{n::class_, "Label"},
                                                                                                                             {n::name, "text"},
                                                                                                                             {n::maxWidth, 700},
                                                                                                                             {"wordWrap", true}})})}}));
    // The bottom of a card that still has levels to buy. The buy sprite's two frames stand for
    // affordable (0) and too expensive (1), as set in updateBuyCard.
    blueprints->set(
        n::upgradeBottomDiscounted,
        Table::of({{n::class_, "GameNode"},
                   {n::children,
                    Table::list({meta::setup("Sprite", "bottom", {{n::image, "images/gui/dialog_store/card_bottom"}}),
                                 MiniGameElement::withPreset(rt, core::Str("txt_number_large"), {{n::class_, "Label"}, {n::name, "price_label"}, {n::y, -60}}),
                                 meta::setup("Button", "buy_button",
                                      {{n::y, 60}, {n::width, 420}, {n::height, 140},
                                       {n::children, Table::list({meta::setup("BorderSprite", "buy_sprite",
                                                                       {{n::image, "images/gui/common_components/btn_rect_green"}, {"frameCount", 2},
                                                                        {n::width, 420}, {n::height, 140}})})}})})}}));
    blueprints->set(n::upgradeBottomFull, Table::of({{n::class_, "Sprite"},
                                                     {n::image, "images/gui/dialog_store/card_bottom_full"},
                                                     {n::y, -15},
                                                     {n::scale, 0.8},
                                                     {n::anchor, n::top}}));
    blueprints->set(n::recommendedBanner,
                    Table::of({{n::class_, "Sprite"},
                               {n::name, "recommended"},
                               {n::y, -350},
                               {n::children, Table::list({meta::setup("Sprite", "banner", {{n::image, "images/gui/dialog_store/recommended_banner"}, {n::scale, 0.8}}),
                                                          MiniGameElement::withPreset(rt, core::Str("outline"), {{n::class_, "Label"},
                                                                                                                 {n::textId, "RECOMENDED"},
                                                                                                                 {n::y, -30},
                                                                                                                 {n::textSize, 40}})})}}));
}

// --- the dialog shell ---

void ShopDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    const core::ObjectRef self = ref();
    // The close button and the back button share this handler and do the same thing.
    const auto closer = [self] {
        if (auto* d = self.as<ShopDialog>()) d->close();
    };
    meta::onClick(getChild(n::button_close), closer);
    meta::onClick(getChild(n::button_photo), closer);
    // One toggle serves both tabs. That works because the tab of the open panel is disabled, so a
    // click can come just from the other one.
    const auto switcher = [self] {
        if (auto* d = self.as<ShopDialog>()) d->changeActivePanel();
    };
    meta::onClick(getChild(n::button_store), switcher);
    meta::onClick(getChild(n::button_products), switcher);
    if (const host::Player* p = meta::player(runtime())) meta::setText(moneyLabel(), meta::shown(static_cast<double>(p->coins)));
    // openShop appends to these lists without emptying them, so they are cleared here to start
    // without cards of an earlier setup.
    upgrades_.clear();
    products_.clear();
    enableDiscounts = true;
    productsShown_ = false;
    // Opened on the upgrades panel: its tab is the disabled one.
    if (host::GameNode* store = getChild(n::button_store)) {
        // This has to agree with productsShown_ being false above, since changeActivePanel flips
        // from that state.
        store->setEnabled(false);
        meta::setFrame(store->getChild(n::bg), 1);
    }
    if (host::GameNode* products = getChild(n::button_products)) {
        products->setEnabled(true);
        meta::setFrame(products->getChild(n::bg), 0);
    }
}

host::GameNode* ShopDialog::panel(bool productsPanel) const { return getChild(productsPanel ? n::productsPanel : n::upgradesPanel); }
host::GameNode* ShopDialog::moneyLabel() const { return getChild(n::money_label); }

// References that no longer resolve are left out, so the result can be shorter than the stored
// list.
std::vector<UpgradeCard*> ShopDialog::cards(bool productsPanel) const {
    std::vector<UpgradeCard*> out;
    for (const core::ObjectRef& r : productsPanel ? products_ : upgrades_) {
        if (auto* c = r.as<UpgradeCard>()) out.push_back(c);
    }
    return out;
}

// Makes the cards of a chapter and then orders, measures and marks them. It expects a freshly
// initialised dialog with empty card lists.
void ShopDialog::openShop(int chapter, const Value& number) {
    core::Runtime& rt = runtime();
    chapterId = chapter;
    levelNumber = number;
    host::Player* p = meta::player(rt);
    const auto* info = rt.global(n::gameInfo).as<host::GameInfo>();
    // Without a profile or the game info, levelId keeps the value it had.
    if (p && info) {
        const host::LevelInfo unlocked = host::LevelInfo::read(Value(p->unlockedLevel()));
        levelId = info->getLevelNumber(unlocked.seasonID, unlocked.chapterID, unlocked.levelID);
    }
    // Without a profile both tables are empty, so the loop below makes no cards and the panels
    // stay bare.
    const TablePtr levels = p ? p->upgradeManager().getChapterUpgradesLevel(chapter) : Table::make();
    const TablePtr types = p ? p->upgradeManager().getChapterUpgradesType(chapter) : Table::make();
    const TablePtr all = rt.global(n::upgradesv2).asTable();
    const TablePtr records = all ? all->get(core::Str("chapter" + std::to_string(chapter))).asTable() : nullptr;
    // The length comes from the profile and not from the data: an upgrade listed in the data but
    // beyond the profile's levels gets no card. Indices start at 1, as in the keys "upgrade1",
    // "upgrade2".
    for (std::int64_t i = 1; i <= static_cast<std::int64_t>(levels->length()); ++i) {
        const TablePtr record = records ? records->get(core::Str("upgrade" + std::to_string(i))).asTable() : nullptr;
        if (!record) continue;  // an upgrade the profile holds but the data no longer lists
        const Value day = record->get(n::unlockDay);
        // A card opens one level after its unlock day: with day 5 it is locked while levelId is 5
        // (6 > 5) and open from 6 on. A record whose day is not a number is not locked.
        if (day.isNumber() && day.asNumber() + 1 > levelId) {
            createLockedCard(record->get(n::isProduct).truthy(), record);
        } else {
            // A missing level counts as 0, not bought, and a missing type as variant 1.
            createCard(static_cast<int>(i), record, static_cast<int>(levels->get(i).asInt(0)), static_cast<int>(types->get(i).asInt(1)), true);
        }
    }
    // Sorting assigns the x positions and so must come before the recommendation, which may swap
    // two of them. Sorting afterwards would undo that swap.
    sortCards(upgrades_);
    sortCards(products_);
    setScrollWidths(1);
    setChapterLabel();
    // The old references are dropped first, and the search then starts from no current card.
    // Swapping is allowed here, since the shop is just being opened.
    recomendedProduct = core::ObjectRef();
    recomendedUpgrade = core::ObjectRef();
    if (UpgradeCard* c = updateRecomendedCard(products_, nullptr, true)) recomendedProduct = c->ref();
    if (UpgradeCard* c = updateRecomendedCard(upgrades_, nullptr, true)) recomendedUpgrade = c->ref();
    meta::note(rt, "shop", "chapter " + std::to_string(chapter) + ": " + std::to_string(upgrades_.size()) + " upgrades, " +
                                std::to_string(products_.size()) + " products");
}

// Sizes the scroll area of both panels from their card counts; extraCards adds room for that many
// more. openShop passes 1 and layout passes 0, and the later call wins.
void ShopDialog::setScrollWidths(int extraCards) {
    const double w = runtime().service<host::NodeWorld>().unitWidth();
    for (bool productsPanel : {false, true}) {
        host::GameNode* p = panel(productsPanel);
        if (!p) continue;
        const double count = static_cast<double>((productsPanel ? products_ : upgrades_).size());
        // With 4 cards, no extra and a world 2320 wide this gives 850 * 4 - 225 = 3175. In a world
        // 2048 wide it is 272 more, 3447.
        p->set(core::Str("scrollAreaWidth"), Value(kCardStep * (count + extraCards) - 225 + 2320 - w));
    }
}

// Title and panel name are joined without a separator, so a space between them has to come from
// the texts. Needs chapterId and productsShown_ to be up to date.
void ShopDialog::setChapterLabel() {
    const std::string panelName = meta::text(runtime(), productsShown_ ? "CHAPTER_LABEL_PRODUCTS" : "CHAPTER_LABEL_STORE");
    meta::setText(getChild(n::chapter_name_label), chapterTitle(runtime(), chapterId) + panelName);
}

// Turns the shop into a stop before a level. The level is read from levelToPlay at the click, so a
// later call with another level changes what Play starts.
void ShopDialog::showPlayButton(const Value& levelInfo) {
    levelToPlay = levelInfo;
    host::GameNode* play = getChild(n::button_play);
    if (play) {
        play->setVisible(true);
        const core::ObjectRef self = ref();
        meta::onClick(play, [self] {
            if (auto* d = self.as<ShopDialog>()) d->onPlayClicked();
        });
    }
    // layout() tests whether Play is visible, so it has to run after the button is shown; it then
    // places Play and brings the back button on screen.
    host::ops::layout(*this);
}

void ShopDialog::onPlayClicked() {
    core::Runtime& rt = runtime();
    // The player is given the level before the game scene is created further down.
    core::callIfBound(rt.global(n::player), core::Str("setChapterLevelScene"), {levelToPlay, Value(1)});
    // The loading transition is the front end's; without it the scene changes at once.
    const TablePtr scenes = rt.global(n::scenes).asTable();
    if (scenes && scenes->get(n::splashTransition).isTable()) rt.call(rt.path("Brim.setTransition"), {Value(n::splashTransition)});
    const host::LevelInfo info = host::LevelInfo::read(levelToPlay);
    // The note reads "play level 2.5" for level 5 of chapter 2, and "play level 2.5b" when a bonus
    // id is set.
    meta::note(rt, "shop", "play level " + std::to_string(info.chapterID) + "." + std::to_string(info.levelID) + (info.bonusID > 0 ? "b" : ""));
    rt.call(rt.path("Brim.createAndGotoScene"), {Value("game")});
}

void ShopDialog::onShow() {
    meta::popIn(*this);
    tryStoreTutorial();
}

// Offers the store tutorial and hands it this dialog if it may start. The runner can be an object
// or a plain table of functions, so the same question and start are written once for each form.
// Without a runner or a profile nothing happens.
void ShopDialog::tryStoreTutorial() {
    core::Runtime& rt = runtime();
    const Value runner = rt.global(n::UITutorial);
    const host::Player* p = meta::player(rt);
    if (runner.isNil() || !p) return;
    const Value unlocked(p->unlockedLevel());
    if (core::Object* o = runner.asObject()) {
        const Value tutorial = o->get(n::storeTutorial);
        if (core::askIfBound(o, n::canStartTutorial, {tutorial, unlocked}).truthy()) core::callIfBound(o, n::start, {tutorial, Value(this)});
        return;
    }
    const TablePtr t = runner.asTable();
    if (!t || !t->get(n::canStartTutorial).isFunction()) return;
    const Value tutorial = t->get(n::storeTutorial);
    // The functions of a plain table are called with the tutorial first and without the runner
    // itself as an argument.
    if (core::first(rt.call(t->get(n::canStartTutorial), {tutorial, unlocked})).truthy() && t->get(n::start).isFunction()) {
        rt.call(t->get(n::start), {tutorial, Value(this)});
    }
}

// Places the fixed parts from the current world size. It can run repeatedly, since the positions
// are computed from that size and not from earlier positions.
void ShopDialog::layout() {
    const host::NodeWorld& world = runtime().service<host::NodeWorld>();
    const double w = world.unitWidth();
    const double h = world.unitHeight();
    setPosition({0, 0});
    if (host::GameNode* top = getChild(n::topBar)) top->setPosition({w / 2, 0});
    if (auto* bottomBar = getChild(n::bottomBar)) bottomBar->setPosition({w / 2, h - 80});
    if (auto* c = getChild(n::button_close)) c->setPosition({w - 100, 100});
    if (auto* m = getChild(n::money_field)) m->setPosition({250, 100});
    if (auto* l = getChild(n::chapter_name_label)) l->setPosition({w / 2, 90});
    if (auto* o = getChild(n::overlay)) {
        o->setWidth(w);
        o->setHeight(h);
        o->setPosition({w / 2, h / 2});
    }
    const host::GameNode* topSprite = getChild(n::topBarSprite);
    // The panels start right below the top bar, or at the top edge when its sprite is absent.
    const double panelTop = topSprite ? topSprite->height() : 0;
    for (bool productsPanel : {false, true}) {
        if (host::GameNode* p = panel(productsPanel)) p->setPosition({0, panelTop});
    }
    // The tabs stand 340 apart around the middle; at a width of 300 this leaves 40 between them.
    if (auto* s = getChild(n::button_store)) s->setPosition({w / 2 - 170, h - 80});
    if (auto* pr = getChild(n::button_products)) pr->setPosition({w / 2 + 170, h - 80});
    host::GameNode* play = getChild(n::button_play);
    host::GameNode* back = getChild(n::button_photo);
    const bool withPlay = play && play->visible();
    if (withPlay) play->setPosition({w - 250, h - 90});
    // Without Play the back button waits just outside the right edge.
    if (back) back->setPosition(withPlay ? host::Point{200, h - 90} : host::Point{w + back->width(), h - 90});
    // The scroll width depends on the world width, so it is worked out again with each layout.
    setScrollWidths(0);
}

// Flips the shown panel and then sets both sides from that one flag: the shown panel is visible
// and enabled while its tab is disabled, and the other pair is the reverse. Keeping the active tab
// disabled is what lets both tabs share one toggle.
void ShopDialog::changeActivePanel() {
    productsShown_ = !productsShown_;
    for (bool productsPanel : {false, true}) {
        const bool shownNow = productsPanel == productsShown_;
        if (host::GameNode* p = panel(productsPanel)) {
            p->setVisible(shownNow);
            p->setEnabled(shownNow);
        }
        if (host::GameNode* t = getChild(productsPanel ? n::button_products : n::button_store)) {
            t->setEnabled(!shownNow);
            meta::setFrame(t->getChild(n::bg), shownNow ? 1 : 0);
        }
    }
    setChapterLabel();
}

// --- cards ---

double ShopDialog::priceFor(const UpgradeCard& card) {
    // The price of the next level, from a list that starts at 1: level 0 reads entry 1, level 1
    // reads entry 2. At the top level the index is capped at maxLevel. A discount halves the
    // entry, so 300 becomes 150, and a missing list or entry gives 0.
    const TablePtr prices = card.prices.asTable();
    const double table = prices ? prices->get(std::min(card.level + 1, card.maxLevel)).asNumber(0) : 0;
    return card.hasDiscount ? table / 2 : table;
}

// Makes a card from a blueprint, puts it on the panel and adds it to the matching list. It throws
// when the panel is missing or the blueprint makes another class. x is not set here: sortCards
// does that once the list is complete.
UpgradeCard& ShopDialog::addCard(bool product, const core::Str& blueprint) {
    host::GameNode* p = panel(product);
    if (!p) throw core::Error("the shop has no " + std::string(product ? "products" : "upgrades") + " panel");
    // Cards go on the panel's scroll node, which moves them as the panel scrolls.
    auto* scroll = dynamic_cast<host::ScrollPanel*>(p);
    host::GameNode& holder = scroll ? scroll->createScrollNode(true) : *p;
    auto* card = dynamic_cast<UpgradeCard*>(&meta::addBlueprint(holder, blueprint.c_str()));
    if (!card) throw core::Error("blueprints." + blueprint.str() + " does not make an UpgradeCard");
    card->shop = ref();
    // With the panel height of 1100 from the description this is 550 + 350 = 900.
    card->setY(p->height() / 2 + 350);
    (product ? products_ : upgrades_).push_back(card->ref());
    return *card;
}

UpgradeCard& ShopDialog::addUpgradeCard(const core::Str& blueprint) { return addCard(false, blueprint); }
UpgradeCard& ShopDialog::addProductCard(const core::Str& blueprint) { return addCard(true, blueprint); }

// Fills a card from its data record and the profile's level and type. The fields come first
// because the price, the description id, the stars, the bottom and the icon are derived from them.
UpgradeCard* ShopDialog::createCard(int upgradeId, const TablePtr& record, int level, int type, bool discount) {
    UpgradeCard& card = record->get(n::isProduct).truthy() ? addProductCard(n::upgradeCard) : addUpgradeCard(n::upgradeCard);
    meta::setTextId(card.getChild(n::header), cardText("LABEL", chapterId, upgradeId));
    card.upgradeId = upgradeId;
    card.type = type;
    card.level = level;
    card.prices = record->get(n::prices);
    card.maxLevel = static_cast<int>(record->get(n::maxLevel).asInt(1));
    card.recommended = record->get(n::recommended);
    card.removeLevelPostfix = record->get(n::removeLevelPostfix).truthy();
    card.isProduct = record->get(n::isProduct).truthy();
    // A record can mark an upgrade as bought from the start, even when the profile's level is 0.
    card.bought = level > 0 || record->get(n::bought).truthy();
    card.unlockDay = static_cast<int>(record->get(n::unlockDay).asInt(0));
    card.hasDiscount = discount;
    // Needs prices, level, maxLevel and hasDiscount, which are set above.
    card.price = priceFor(card);
    meta::setTextId(card.descriptionNode(), descriptionId(chapterId, card));
    // Without a number of variants the button keeps the hidden state of the blueprint and gets no
    // handler.
    if (const Value variants = record->get(n::maxCustomization); variants.isNumber()) {
        card.maxCustomization = static_cast<int>(variants.asInt());
        if (host::GameNode* button = card.getChild(n::customize)) {
            // Gives the button a name of its own per upgrade, such as "customize_3"; later code
            // reaches it through customizationBtn().
            button->setName(core::Str("customize_" + std::to_string(upgradeId)));
            const core::ObjectRef self = ref();
            const core::ObjectRef cardRef = card.ref();
            meta::onClick(button, [self, cardRef] {
                auto* d = self.as<ShopDialog>();
                auto* c = cardRef.as<UpgradeCard>();
                if (d && c) d->onCustomizeClick(*c);
            });
            // Variants can be chosen once the upgrade is bought; onBuyClicked reveals the button
            // on a later purchase.
            button->setVisible(card.bought);
        }
    }
    createStars(card);
    // The bottom depends on whether a level is left to buy, and each setup also sets the card's
    // state.
    if (card.level >= card.maxLevel) {
        setupFullyUpgradedCard(card);
    } else {
        setupDiscountedCard(card);
    }
    if (const Value scale = record->get(n::iconScale); scale.isNumber()) {
        if (host::GameNode* icon = card.iconNode()) icon->setScale(scale.asNumber());
    }
    ops::updateIcon(card);
    return &card;
}

// Sets just the unlock day, which the text shows and sortCards orders by, and the state, which
// keeps the card out of purchases, refreshes and recommendations.
UpgradeCard* ShopDialog::createLockedCard(bool product, const TablePtr& record) {
    UpgradeCard& card = product ? addProductCard(n::lockedCard) : addUpgradeCard(n::lockedCard);
    card.unlockDay = static_cast<int>(record->get(n::unlockDay).asInt(0));
    card.state = CARD_STATE_LOCKED;
    meta::setText(card.getChild(n::text),
                  runtime().service<host::Texts>().printfText(Value("UPGRADES_LOCKED_TEXT"), {Value(static_cast<double>(card.unlockDay))}));
    return &card;
}

// Orders the cards by unlock day and lays them out from the left at x 450, 1300, 2150 and so on.
// The sort is stable, so cards of the same day keep the order of the data. A reference that no
// longer resolves counts as day 0 and still takes up a place.
void ShopDialog::sortCards(std::vector<core::ObjectRef>& list) {
    std::stable_sort(list.begin(), list.end(), [](const core::ObjectRef& a, const core::ObjectRef& b) {
        const auto* ca = a.as<UpgradeCard>();
        const auto* cb = b.as<UpgradeCard>();
        return (ca ? ca->unlockDay : 0) < (cb ? cb->unlockDay : 0);
    });
    double x = kFirstCardX;
    for (const core::ObjectRef& r : list) {
        if (auto* c = r.as<UpgradeCard>()) c->setX(x);
        x += kCardStep;
    }
}

void ShopDialog::createStars(UpgradeCard& card) {
    host::GameNode* stars = card.starsNode();
    if (!stars) return;
    // An upgrade with a single level has no progress to show.
    if (card.maxLevel <= 1) {
        stars->setVisible(false);
        return;
    }
    // One empty star per level, with filled ones added over the first `level` of them. At level 2
    // of 3 the empty stars are at y 0, 50 and 100 and the filled ones at -1 and 49. onBuyClicked
    // adds the next star with the same formula.
    for (int k = 1; k <= card.maxLevel; ++k) {
        stars->newChild(meta::setup("Sprite", "star_empty", {{n::image, "images/gui/dialog_score/star_empty"}, {n::scale, 0.1}, {n::y, 50.0 * (k - 1)}}));
    }
    for (int k = 1; k <= card.level; ++k) {
        stars->newChild(meta::setup("Sprite", "star_filled", {{n::image, "images/gui/dialog_score/score_star"}, {n::scale, 0.2}, {n::y, 50.0 * (k - 1) - 1}}));
    }
}

void ShopDialog::updateCardIcon(UpgradeCard& card) {
    std::string image = "images/gui/dialog_store/chapter" + std::to_string(chapterId) + "/u" + std::to_string(card.upgradeId);
    // Level 0 shows the picture of level 1, and a level above maxLevel shows that of maxLevel.
    // CustomeizeDialog::openFor clamps the same way, so the card and the choice show the same
    // picture.
    if (!card.removeLevelPostfix) image += "_l" + std::to_string(std::min(std::max(card.level, 1), card.maxLevel));
    image += "_c" + std::to_string(card.type);
    meta::setImage(card.iconNode(), image);
}

// Gives the card a bottom with price and buy button, first removing the one it had so that two
// don't overlap. Without a holder node the card keeps its state and gets no bottom.
void ShopDialog::setupDiscountedCard(UpgradeCard& card) {
    if (host::GameNode* old = card.bottom()) old->removeFromParent();
    host::GameNode* holder = card.getChild(n::card_bottom);
    if (!holder) return;
    host::GameNode& bottom = meta::addBlueprint(*holder, n::upgradeBottomDiscounted.c_str());
    // Stored before updateBuyCard runs, because that method reaches the bottom through the card.
    card.bottomPart = bottom.ref();
    if (host::GameNode* button = bottom.getChild(n::buy_button)) {
        button->setName(core::Str("buy_button_" + std::to_string(card.upgradeId)));
        const core::ObjectRef self = ref();
        const core::ObjectRef cardRef = card.ref();
        meta::onClick(button, [self, cardRef] {
            auto* d = self.as<ShopDialog>();
            auto* c = cardRef.as<UpgradeCard>();
            if (d && c) d->onBuyClicked(*c);
        });
    }
    updateBuyCard(card);
    // Buyable means that a level is left to buy, not that the player can pay: affordability shows
    // in the enabled flag of the button.
    card.state = CARD_STATE_BUYABLE;
}

void ShopDialog::updateBuyCard(UpgradeCard& card) {
    host::GameNode* bottom = card.bottom();
    if (!bottom) return;
    // A card that is bought but has levels left gets another bottom picture, moved up to fit.
    if (card.bought) {
        if (host::GameNode* bg = bottom->getChild(n::bottom)) {
            meta::setImage(bg, kBoughtBottom);
            bg->setY(-30);
        }
    }
    meta::setText(card.priceLabel(), meta::shown(card.price));
    const host::Player* p = meta::player(runtime());
    // Coins equal to the price are enough. Without a profile the button is disabled.
    const bool affordable = p && card.price <= static_cast<double>(p->coins);
    if (host::GameNode* button = card.buyButton()) {
        button->setEnabled(affordable);
        meta::setFrame(button->getChild(n::buy_sprite), affordable ? 0 : 1);
    }
}

// Marks the card as finished and swaps its bottom for one without a price or button. The state
// change also keeps it from being bought or recommended again.
void ShopDialog::setupFullyUpgradedCard(UpgradeCard& card) {
    card.state = CARD_STATE_FULLY_UPGRADED;
    if (host::GameNode* old = card.bottom()) old->removeFromParent();
    host::GameNode* holder = card.getChild(n::card_bottom);
    card.bottomPart = holder ? meta::addBlueprint(*holder, n::upgradeBottomFull.c_str()).ref() : core::ObjectRef();
}

// Compares identity with the recommended card of the same kind. When there is none, the reference
// resolves to null and the answer is false.
bool ShopDialog::isRecommended(const UpgradeCard& card) const {
    const core::ObjectRef& r = card.isProduct ? recomendedProduct : recomendedUpgrade;
    return r.as<UpgradeCard>() == &card;
}

// Carries out a purchase. The profile decides through buyUpgrade, and if it refuses, the card and
// the labels stay as they were. The state check also turns away clicks on a card whose bottom is
// still sliding, and on locked or finished ones.
void ShopDialog::onBuyClicked(UpgradeCard& card) {
    core::Runtime& rt = runtime();
    host::Player* p = meta::player(rt);
    // buyUpgrade gets chapter and upgrade counted from 0, while the dialog, the text ids and the
    // image paths count from 1.
    if (card.state != CARD_STATE_BUYABLE || !p || !p->upgradeManager().buyUpgrade(chapterId - 1, card.upgradeId - 1, card.isProduct)) return;
    // Set before priceFor below, which halves the price of the next level when the flag is on.
    card.hasDiscount = enableDiscounts;
    meta::setText(moneyLabel(), meta::shown(static_cast<double>(p->coins)));
    // Read before anything moves, because the recommendation may pass to another card further down
    // and tracking needs the status at the time of the purchase.
    const bool wasRecommended = isRecommended(card);
    card.level += 1;
    card.price = priceFor(card);
    card.bought = true;
    // Puts the card in the animated state right away. The refresh below therefore leaves its price
    // and button alone, and the search for a recommendation passes over it.
    slideBottom(card);
    ops::updateIcon(card);
    if (host::GameNode* stars = card.starsNode(); stars && card.maxLevel > 1) {
        // The level has already been raised, so this is the star of the new level: reaching level
        // 2 puts it at y 49.
        stars->newChild(meta::setup("Sprite", "star_filled", {{n::image, "images/gui/dialog_score/score_star"}, {n::scale, 0.2}, {n::y, 50.0 * (card.level - 1) - 1}}));
    }
    // Both lists are refreshed, since the spent coins can put cards on either panel out of reach.
    updateCardsOnBuy(upgrades_);
    updateCardsOnBuy(products_);
    meta::track(rt, "shop_item_bought", "&item=ch" + std::to_string(chapterId) + "u" + std::to_string(card.upgradeId) +
                                            "&upgradeLevel=" + std::to_string(card.level) + "&level=" + std::to_string(levelId) +
                                            "&recommended=" + (wasRecommended ? "true" : "false"));
    core::ObjectRef& current = card.isProduct ? recomendedProduct : recomendedUpgrade;
    // Just the list of the bought card's kind is searched. Swapping is off, so the cards don't
    // change places while the player is looking at them.
    UpgradeCard* now = updateRecomendedCard(card.isProduct ? products_ : upgrades_, current.as<UpgradeCard>(), false);
    current = now ? now->ref() : core::ObjectRef();
    if (host::GameNode* customize = card.customizationBtn(); customize && card.maxCustomization > 0) customize->setVisible(true);
}

// The bottom slides away, changes and slides back; the buy button waits for the end.
void ShopDialog::slideBottom(UpgradeCard& card) {
    card.state = CARD_STATE_ANIMATED;
    if (host::GameNode* button = card.buyButton()) button->setEnabled(false);
    host::GameNode* bottom = card.bottom();
    if (!bottom) return;
    const core::ObjectRef self = ref();
    const core::ObjectRef cardRef = card.ref();
    // Runs when the bottom has reached the far end. The dialog or the card may be gone by then, so
    // both references are resolved again.
    const Value swap(core::makeFunction(n::call, [self, cardRef](const core::Values&) -> core::Values {
        auto* d = self.as<ShopDialog>();
        auto* c = cardRef.as<UpgradeCard>();
        if (!d || !c) return {};
        if (c->level >= c->maxLevel) {
            // The setup replaces the bottom node, so the new one has to be put at the far end
            // before it can slide in.
            d->setupFullyUpgradedCard(*c);
            if (host::GameNode* full = c->bottom()) {
                full->setY(kSlideY);
                animate(*full, {Value(Table::of({{n::y, 0}, {n::duration, kSlideMs}}))});
            }
            return {};
        }
        // The state goes back before the labels are updated. The same bottom node stays in use
        // here, so it is already at the far end.
        c->state = CARD_STATE_BUYABLE;
        d->updateBuyCard(*c);
        host::GameNode* button = c->buyButton();
        // updateBuyCard has just decided whether the next level is affordable. That answer is
        // kept, and the button is held disabled until the slide has ended.
        const bool enabled = button && button->enabled();
        if (button) button->setEnabled(false);
        const core::ObjectRef buttonRef = button ? button->ref() : core::ObjectRef();
        if (host::GameNode* b = c->bottom()) {
            // Two steps in order: the move back, then a call that gives the button the remembered
            // state.
            animate(*b, {Value(Table::of({{n::y, 0}, {n::duration, kSlideMs}})),
                         Value(Table::of({{n::call, core::makeFunction(n::call, [buttonRef, enabled](const core::Values&) -> core::Values {
                                               if (auto* btn = buttonRef.as<host::GameNode>()) btn->setEnabled(enabled);
                                               return {};
                                           })}}))});
        }
        return {};
    }));
    animate(*bottom, {Value(Table::of({{n::y, kSlideY}, {n::duration, kSlideMs}})), Value(Table::of({{n::call, swap}}))});
}

// Brings the cards up to date after coins or levels have changed. Price and button are refreshed
// on buyable cards, and the description on every card that isn't locked; this is how the card just
// bought, still sliding, gets the text of its next level.
void ShopDialog::updateCardsOnBuy(const std::vector<core::ObjectRef>& list) {
    const host::Player* p = meta::player(runtime());
    const double coins = p ? static_cast<double>(p->coins) : 0;
    for (const core::ObjectRef& r : list) {
        auto* card = r.as<UpgradeCard>();
        if (!card) continue;
        if (card->state == CARD_STATE_BUYABLE) {
            const bool affordable = card->price <= coins;
            if (host::GameNode* button = card->buyButton()) {
                button->setEnabled(affordable);
                meta::setFrame(button->getChild(n::buy_sprite), affordable ? 0 : 1);
            }
            meta::setText(card->priceLabel(), meta::shown(card->price));
        }
        if (card->state != CARD_STATE_LOCKED) meta::setTextId(card->descriptionNode(), descriptionId(chapterId, *card));
    }
}

// Picks the buyable card with the lowest rank; on a tie the earlier one in the list stays. Returns
// null when no card is buyable or none ranks below the limit.
UpgradeCard* ShopDialog::getRecomendedCard(const std::vector<core::ObjectRef>& list, bool swap) {
    double best = kNeverRecommended;
    UpgradeCard* chosen = nullptr;
    for (const core::ObjectRef& r : list) {
        auto* card = r.as<UpgradeCard>();
        if (!card || card->state != CARD_STATE_BUYABLE) continue;
        const double rank = card->nextRecommendation();
        if (rank < best) {
            best = rank;
            chosen = card;
        }
    }
    // Brings the chosen card to the front by exchanging x with the first one: with the first at
    // 450 and the chosen one at 2150, they trade places. The list keeps its order, so the front of
    // the list need not be the leftmost card.
    if (chosen && swap && !list.empty()) {
        if (auto* first = list.front().as<UpgradeCard>(); first && first != chosen) {
            const double x = first->x();
            first->setX(chosen->x());
            chosen->setX(x);
        }
    }
    return chosen;
}

// Moves the banner from the current card to the best one and returns the card that now has it, or
// null. The caller stores the result, because the next call relies on it to find the banner to
// remove. If the choice is unchanged, nothing is touched, which avoids a second banner.
UpgradeCard* ShopDialog::updateRecomendedCard(const std::vector<core::ObjectRef>& list, UpgradeCard* current, bool swap) {
    UpgradeCard* chosen = getRecomendedCard(list, swap);
    if (chosen == current) return current;
    if (current) {
        if (host::GameNode* banner = current->getChild(n::recommendedNode)) banner->removeFromParent();
        // Undoes what was done for the banner: position and text size go back to the blueprint's
        // values.
        if (auto* d = dynamic_cast<host::Label*>(current->descriptionNode())) {
            d->setY(kDescriptionY);
            d->setTextSize(40);
        }
    }
    if (!chosen) return nullptr;
    meta::addBlueprint(*chosen, n::recommendedBanner.c_str());
    if (auto* d = dynamic_cast<host::Label*>(chosen->descriptionNode())) {
        // The description moves down by 60 to make room for the banner, and a text taller than 120
        // is made smaller.
        d->setY(kDescriptionYWithBanner);
        if (d->height() > 120) d->setTextSize(35);
    }
    return chosen;
}

void ShopDialog::onCustomizeClick(UpgradeCard& card) {
    auto* scene = runtime().global(n::scene).as<host::Scene>();
    if (!scene) return;
    host::Dialog& dialog = scene->createDialog(Value(n::customizeDialog));
    // The dialog is given its chapter and card before it is opened, so it has its slots by the
    // time it is shown.
    core::callIfBound(&dialog, n::open, {Value(static_cast<double>(chapterId)), Value(&card)});
    scene->openDialog(dialog);
}

// --- binding ---

namespace {

// The chapter falls back to 1; the second argument is kept in levelNumber as it came.
core::Values openFromArgs(ShopDialog& d, const core::Values& a) {
    d.openShop(static_cast<int>(core::arg(a, 0).asInt(1)), core::arg(a, 1));
    return {};
}

// Builds a new table on each read, so a script that changes the table doesn't change the shop's
// own list. Cards that no longer exist are left out.
Value cardList(const std::vector<core::ObjectRef>& list) {
    TablePtr t = Table::make();
    for (const core::ObjectRef& r : list) {
        if (auto* c = r.as<UpgradeCard>()) t->append(Value(c));
    }
    return Value(t);
}

Value upgradesOf(const ShopDialog& d) { return cardList(d.upgrades()); }
Value productsOf(const ShopDialog& d) { return cardList(d.products()); }

// An argument that is not a card is ignored. A real one goes through the same checks as a click,
// so scripts can't buy a locked, finished or sliding card this way.
core::Values buyFromData(ShopDialog& d, const core::Values& a) {
    if (auto* card = dynamic_cast<UpgradeCard*>(core::arg(a, 0).asObject())) d.onBuyClicked(*card);
    return {};
}

}  // namespace

void ShopDialog::bind(core::ClassBuilder<ShopDialog>& b) {
    using T = ShopDialog;
    b.rawMethod<&openFromArgs>("open");
    b.method<&T::showPlayButton>("showPlayButton");
    b.method<&T::changeActivePanel>("changeActivePanel");
    b.rawMethod<&buyFromData>("onBuyClicked");
    b.field<&T::chapterId>("chapterId");
    b.field<&T::levelNumber>("levelNumber");
    b.field<&T::levelId>("levelId");
    b.field<&T::enableDiscounts>("enableDiscounts");
    b.field<&T::recomendedUpgrade>("recomendedUpgrade");
    b.field<&T::recomendedProduct>("recomendedProduct");
    // Bound as getters over copies, so scripts read the cards but add none to the shop through
    // these names.
    b.getter<&upgradesOf>("upgrades");
    b.getter<&productsOf>("products");
    b.constant("CARD_STATE_LOCKED", CARD_STATE_LOCKED);
    b.constant("CARD_STATE_BUYABLE", CARD_STATE_BUYABLE);
    b.constant("CARD_STATE_FULLY_UPGRADED", CARD_STATE_FULLY_UPGRADED);
    b.constant("CARD_STATE_ANIMATED", CARD_STATE_ANIMATED);
}

}  // namespace atelier::game
