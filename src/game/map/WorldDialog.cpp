/*
 * Runs the map: a horizontal strip of chapter pages with level nodes, two backgrounds behind it,
 * and buttons and counters around it. onShow and layout measure the screen and rebuild the strip,
 * because node positions depend on its width. After that targetPage is the goal: arrows, shortcuts
 * and drags change it, while onTick eases the strip towards it and makes the backgrounds follow.
 * Level clicks and the guarded side buttons share hasDialog, which is taken before a dialog is
 * made and released when that dialog closes or cannot be made.
 */
#include "game/map/WorldDialog.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/map/HeroButton.hpp"
#include "game/map/ShopMapButton.hpp"
#include "game/map/mapBlueprints.hpp"
#include "game/map/mapNames.hpp"
#include "game/map/mapPages.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Scene.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = mapNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

struct Slot {
    double x, y;
};
// Positions within one page, in the strip's own units before the layer's scale. createLevelButtons
// walks the five main slots with a fixed loop of 5 and caps the challenge slots at 2, so a change
// of either array's length has to be made there too.
constexpr Slot kMainSlots[5] = {{280, -5}, {590, 130}, {1040, -120}, {1470, 130}, {1780, -5}};
constexpr Slot kChallengeSlots[2] = {{545, -205}, {1495, -205}};
constexpr Slot kEndlessSlot{1040, 140};

struct PathPiece {
    const char* id;
    double x, y, rotation;
    bool mirrored;
};
// The last three pieces reuse the first three images flipped, with the sign of the rotation
// reversed (27 and -27, -30 and 30, -9 and 9), so the right half of the road mirrors the left
// half.
constexpr PathPiece kPath[6] = {{"1", 295, 32, 27, false}, {"2", 810, 28, -30, false}, {"3", 580, -22, -9, false},
                                {"2", 1255, 28, 30, true}, {"1", 1764, 32, -27, true}, {"3", 1503, -22, 9, false}};

constexpr double kLockedOutline = 728120;

// Both lookups go to the runtime's globals at each call, so nothing here holds on to a replaced
// object. Callers test the result for null.
host::GameInfo* catalogue(core::Runtime& rt) { return rt.global(n::gameInfo).as<host::GameInfo>(); }
host::Player* playerOf(core::Runtime& rt) { return rt.global(n::player).as<host::Player>(); }

host::LevelInfo infoOf(const Value& record) { return host::LevelInfo::read(record); }

Value record(int chapter, int level, int bonus) { return host::LevelInfo{2, chapter, level, bonus}.toValue(); }

// Wraps a plain action as a runtime function that ignores its arguments and answers true. The
// action is moved into the wrapper, so what it captures lives as long as the function; the
// callbacks below therefore capture references to nodes and resolve them when they run.
core::FunctionPtr fn(const core::Str& name, std::function<void()> body) {
    return core::makeFunction(name, [body = std::move(body)](const core::Values&) -> core::Values {
        body();
        return {true};
    });
}

// Scale 1.2, 0.9, 1.2, 0.9, 1.2, then 1, half a second each.
core::Values pulse() {
    core::Values steps;
    for (double s : {1.2, 0.9, 1.2, 0.9, 1.2, 1.0}) steps.push_back(Value(Table::of({{n::scale, s}, {n::duration, 500}})));
    return steps;
}

}  // namespace

WorldDialog::WorldDialog(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) {
    closeOnEscape = false;
    playShowHideSound = false;
    doDarkenBackground = false;
}

host::GameNode* WorldDialog::child(const char* name) const { return getChild(core::Str(name)); }

HeroButton* WorldDialog::heroButton() const { return dynamic_cast<HeroButton*>(getChild(n::heroButton)); }

host::GameNode* WorldDialog::pagesLayer() const { return pages_.as<host::GameNode>(); }

bool WorldDialog::storeBuild() const { return runtime().global(n::isPlayStore).truthy() || runtime().global(n::isiOSAppStore).truthy(); }

// --- creation, entry, layout, tick ---

void WorldDialog::init(const TablePtr& setup) {
    // Does the work that does not depend on the screen's size: page count, transition pages,
    // button wiring and chapter shortcuts. The strip itself waits for onShow, which measures the
    // screen first.
    host::MirtDialog::init(setup);
    num_chapters = kChapters;
    hasDialog = false;
    pageCount = countPages();
    TablePtr transitions = Table::make();
    for (int p : getTransitionPages()) transitions->append(p);
    chapterTransitions = Value(transitions);
    if (host::GameNode* panel = getChild(n::World)) world = Value(panel);
    wireSideButtons();
    setupChapterShortcuts();
    // Only a starting value: onShow replaces it with the page of the level last played.
    targetPage = 1;
    dragSpeed = 0;
    inDrag = false;
    previousDragX = runtime().service<host::Input>().pointer().x;
    endlessButtons = Table::make();
}

// Derives the measures that page building, scrolling and widget placement read, so it has to run
// before them whenever the screen's size may have changed. It also resizes the scroll panel to
// match.
void WorldDialog::computeGeometry() {
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    const double w = screen.unitWidth(), h = screen.unitHeight();
    setWidth(w);
    setHeight(h);
    // The scale follows the width up to 1.33: a width of 2048 gives 1, and 3000 gives 1.33 instead
    // of 1.46. Beyond the cap the extra width goes into the gaps between pages.
    scaleFactor = std::min(w / 2048, 1.33);
    page_width = w;
    isWideScreen = w / h > 1.8333;
    if (isWideScreen) {
        wideXScale = w / 2048 - 1.33;
        roadLength = 2048 / scaleFactor;
        // On a wide screen the road stays 2048 screen units long and the rest is split between
        // both sides. For a width of 3000, roadLength is about 1540 and roadOffset about 358, so
        // one page step of roadLength + 2 * roadOffset is about 2256, which times the scale of
        // 1.33 is 3000 again: exactly one page_width.
        roadOffset = std::max((w - 2048) / 2, 0.0) / scaleFactor;
    } else {
        // Here the road alone fills the page, so the page step times the scale is again one
        // page_width.
        roadLength = w / scaleFactor;
        roadOffset = 0;
    }
    if (auto* panel = world.as<host::ScrollPanel>()) {
        panel->setWidth(w);
        panel->setHeight(h);
        // The scroll area is one screen width per page, matching the strip positions of -page *
        // page_width used for scrolling.
        panel->set(n::scrollAreaWidth, pageCount * w);
        panel->set(n::scrollAreaHeight, h);
        panel->createScrollNode(true);
    }
}

// Throws the old page layer away and builds all chapters anew. Pointers to level nodes do not
// survive this, which is why the click handlers hold references and why createLevelButtons starts
// a new endlessButtons table.
void WorldDialog::buildPages() {
    if (host::GameNode* old = pagesLayer()) old->removeFromParent();
    // The reference is cleared before the panel is tested, so when there is no panel pagesLayer
    // answers null and the builders below return early instead of using the removed layer.
    pages_ = core::ObjectRef();
    auto* panel = world.as<host::ScrollPanel>();
    if (!panel) return;
    host::GameNode& layer = panel->createScrollNode(true).newChild(Table::of({{n::class_, n::Sprite}, {n::name, n::chapters}}));
    // Scaling the layer lets everything inside it use unscaled units. The vertical offset is
    // multiplied by the same scale, since it is applied outside the layer.
    layer.setScale(scaleFactor);
    layer.setY(runtime().service<host::NodeWorld>().unitHeight() - 390 * scaleFactor);
    pages_ = layer.ref();
    // The chapter sprites come first: createLevelButton and createEndlessButton look up their
    // parent by the name MapChapter plus the number, and make nothing when it is absent.
    for (int c = 1; c <= kChapters; ++c) setupChapter(c);
    createLevelButtons();
}

void WorldDialog::onShow() {
    core::Runtime& rt = runtime();
    // Geometry goes first, because both the pages and the strip's position are computed from
    // page_width and scaleFactor.
    computeGeometry();
    buildPages();
    // The art is added once to each background's container.
    for (const char* side : {"background_left", "background_right"}) {
        host::GameNode* background = child(side);
        host::GameNode* container = background ? background->getChild(n::container) : nullptr;
        if (container && container->children().empty()) container->newChild(chapterBackgroundArt());
    }
    // The page of the level last played; the endless level stands for its chapter's first page.
    const host::Player* player = playerOf(rt);
    const host::LevelInfo current = player ? infoOf(Value(player->currentLevel())) : host::LevelInfo{2, 1, 1, 0};
    const int page = current.levelID == 10 && current.bonusID == 1 ? getLevelPage(current.chapterID, 1) : getLevelPage(current.chapterID, current.levelID);
    // The clamp keeps the target on an existing page even when the page found for the saved level
    // lies outside the strip.
    targetPage = std::clamp(page, 0, pageCount - 1);
    // targetPage was set directly here, so the arrows and the chosen shortcut, which
    // changeTargetPage would otherwise refresh, are brought up to date by hand.
    shouldShowArrowButtons();
    updateChapterShortcuts(pageToChapter(targetPage));
    if (core::Object* achievements = player ? player->get(n::achievementManager).asObject() : nullptr) achievements->set(n::blockAnimations, false);
    if (host::GameNode* stars = child("starWidget")) setText(stars->getChild(n::count), host::toNumberString(player ? static_cast<double>(player->stars) : 0));
    // Jumps to the page at once; without it the strip would glide there from its old position in
    // the first ticks.
    centerOnTargetPage();
    // The music is compared first, so coming back to the map does not restart a track that is
    // already playing.
    if (host::Scene* scene = currentScene(rt); scene && scene->currentMusicId() != "music/Plumo5_Map") scene->crossFadeToMusic(Value("music/Plumo5_Map"));
    updateHeroButton();
    // The result is kept because a tutorial that has just started takes precedence over the login
    // calendar further down.
    const bool tutorialStarted = checkForTutorial();
    // The login calendar.
    core::Object* p = rt.global(n::player).asObject();
    if (p && core::askIfBound(p, n::canBeClaimed).truthy()) {
        // When the time to the next reward is exactly 0, a new time is set and no calendar is
        // shown on this visit. A missing answer reads as -1, so it takes the calendar branch.
        if (core::askIfBound(p, n::getTimeToNextReward).asNumber(-1) == 0) {
            core::callIfBound(p, n::initNewTimeToNextReward, {-86400});
        } else if (!tutorialStarted) {
            if (host::Dialog* calendar = createDialog(rt, n::DailyRewardsDialog)) {
                core::callIfBound(calendar, n::setup);
                openDialog(rt, *calendar);
            }
        }
    }
}

void WorldDialog::layout() {
    // The order matters: the new page_width is needed to put the strip back on the same page, and
    // the pages are rebuilt because their positions depend on the new road measures. targetPage
    // itself is not touched.
    computeGeometry();
    setStripX(-targetPage * page_width);
    buildPages();
    placeWidgets();
}

void WorldDialog::placeWidgets() {
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    const double w = screen.unitWidth(), h = screen.unitHeight();
    // Widgets reach full size at the scale's cap: a scaleFactor of 1.33 gives 1, and a scaleFactor
    // of 1 gives about 0.75.
    const double u = scaleFactor / 1.33;
    const bool store = storeBuild();
    const double c = store ? w / 2 + 30 : w / 2 + 215;
    const double d = (store ? 380 : 450) * u;
    // The counters stand at equal distances around the coins. In a store build with a width of
    // 2048 the coins are at 1054 and d is about 286, so the diamonds land near 768 and the stars
    // near 1340.
    const std::pair<const char*, double> widgets[] = {{"diamondWidget", c - d}, {"coinWidget", c}, {"starWidget", c + d}};
    for (const auto& [name, x] : widgets) {
        if (host::GameNode* widget = child(name)) {
            widget->setX(x);
            widget->setScale(u);
        }
    }
    if (host::GameNode* menu = child("menuButton")) {
        // These three are placed relative to the menu button, with the gaps scaled like the
        // buttons, so they keep their spacing on narrow screens. Without a menu button they stay
        // where they are.
        const std::pair<const char*, double> beside[] = {{"achievementButton", 200}, {"presentButton", 400}, {"boosterButton", 600}};
        for (const auto& [name, dx] : beside) {
            if (host::GameNode* button = child(name)) {
                button->setPosition({menu->x() + dx * u, menu->y()});
                button->setScale(u);
            }
        }
    }
    if (host::GameNode* hero = child("heroButton")) hero->setX(w - 450);
    if (host::GameNode* daily = child("DailyChallengeButton")) daily->setX(w - 125);
    for (const char* side : {"background_left", "background_right"}) {
        host::GameNode* background = child(side);
        host::GameNode* art = background ? background->getChild(n::chapterArt) : nullptr;
        if (!art) continue;
        art->setPosition({w / 2, h / 2});
        art->setScale(w / 2048);
    }
    if (host::GameNode* shortcuts = child("shortcutContainer")) shortcuts->setPosition({w / 2, h});
    if (host::GameNode* right = child("buttonRight")) right->setX(w - 64);
    if (host::GameNode* left = child("buttonLeft")) left->setX(64);
}

void WorldDialog::onTick(double dt) {
    // The strip moves first, so the backgrounds are placed from this frame's position and do not
    // trail a frame behind.
    updateScroll(dt);
    updateBackground();
    updateButtons(dt);
    // Holds the strip between the first page at 0 and the last at -(pageCount - 1) * page_width:
    // with 4 pages of 2048 the lower end is -6144. The bounds are in order only while pageCount is
    // at least 1.
    setStripX(std::clamp(stripX(), -(pageCount - 1) * page_width, 0.0));
}

// --- pages and nodes ---

void WorldDialog::setupChapter(int chapter) {
    // Adds one chapter's sprite to the layer and lays the road on each of its pages. The sprite
    // starts at the chapter's first page, so everything inside it counts pages from 0 within the
    // chapter.
    host::GameNode* layer = pagesLayer();
    if (!layer) return;
    // The same page step is computed in slotPosition; the two must agree or the nodes drift off
    // the road, further with each page.
    const double step = roadLength + 2 * roadOffset;
    host::GameNode& sprite = layer->newChild(Table::of({{n::class_, n::Sprite}, {n::name, "MapChapter" + std::to_string(chapter)}}));
    sprite.setX(step * chapterToPage(chapter));
    const int pages = chapterPages(chapter);
    for (int k = 0; k < pages; ++k) {
        const double offset = step * k + roadOffset / 2;
        for (const PathPiece& piece : kPath) {
            host::GameNode& s = sprite.newChild(Table::of({{n::class_, n::Sprite}, {n::image, std::string("images/map_scene/path_brown") + piece.id},
                                                           {n::flipHorizontal, piece.mirrored}, {n::anchor, n::center}}));
            s.setPosition({offset + piece.x, piece.y});
            s.setRotation(piece.rotation);
        }
    }
    if (!isWideScreen) return;
    // On a wide screen the path runs on between the pages, and on past the chapter's last one.
    for (int k = 0; k <= pages; ++k) {
        host::GameNode& s = sprite.newChild(Table::of({{n::class_, n::Sprite}, {n::image, "images/map_scene/path_brown4"}, {n::anchor, n::right}}));
        // The loop above includes k == pages, so a chapter of 2 pages gets three of these
        // connecting pieces. They are anchored on their right edge and stretched by wideXScale,
        // growing leftwards from the start of the road.
        s.setPosition({step * k + roadOffset / 2 + 5, -77});
        s.setScaleX(3.4 * wideXScale);
    }
}

Value WorldDialog::slotPosition(int pageInChapter, double x, double y) const {
    // Turns a slot into a point inside the chapter's sprite, with the same step and half
    // roadOffset that setupChapter gives the road. With roadLength 2048 and no offset, slot x 280
    // on page 1 lies at 2328.
    const double step = roadLength + 2 * roadOffset;
    return host::pointToValue({step * pageInChapter + roadOffset / 2 + x, y});
}

void WorldDialog::createLevelButtons() {
    core::Runtime& rt = runtime();
    // Starts a new list, because the old one refers to endless nodes of a layer that buildPages
    // has removed.
    endlessButtons = Table::make();
    const host::Player* player = playerOf(rt);
    const host::GameInfo* info = catalogue(rt);
    // Without a player or a numeric value the endless nodes fall back to chapter 1.
    const int endlessChapter = player && player->currentEndlessChapter.isNumber() ? static_cast<int>(player->currentEndlessChapter.asInt()) : 1;
    // Neither counter is reset per chapter, so the numbers shown on the nodes run on across the
    // map, while the level in each record starts again from 1 in each chapter.
    int mainNumber = 1, challengeNumber = 1;
    for (int c = 1; c <= kChapters; ++c) {
        for (int k = 0; k < chapterPages(c); ++k) {
            int challengeSlot = 0;
            for (int i = 1; i <= 5; ++i) {
                // On a chapter's second page k is 1, so the third slot holds level 8.
                const int level = 5 * k + i;
                const Value main = record(c, level, 0);
                createLevelButton(slotPosition(k, kMainSlots[i - 1].x, kMainSlots[i - 1].y), main, mainNumber, mainNumber);
                ++mainNumber;
                // A page has room for two challenges; further ones on the same page get no node.
                // Without the catalogue no challenge nodes are made, but the main ones still are.
                if (!info || !info->hasChallengeLevel(infoOf(main)) || challengeSlot >= 2) continue;
                const Slot& slot = kChallengeSlots[challengeSlot++];
                // mainNumber has already moved on at this point: the challenge beside main number
                // 3 is passed 4, and its node is named levelButton_4b.
                createLevelButton(slotPosition(k, slot.x, slot.y), record(c, level, 1), challengeNumber, mainNumber);
                ++challengeNumber;
            }
            // Each page has its own endless node, but all of them carry the same record, that of
            // the player's current endless chapter. The page's chapter is passed separately, to
            // find the parent sprite.
            createEndlessButton(slotPosition(k, kEndlessSlot.x, kEndlessSlot.y), record(endlessChapter, 10, 1), c);
        }
    }
}

std::string WorldDialog::getEventIcon(int chapterID, int levelID, bool challenge) {
    // Levels are padded to two digits: chapter 1, level 7 with challenge set gives
    // images/events/icons/s02ch01lvl07b_event. The zero before the chapter is fixed, so the
    // pattern fits chapters of one digit.
    return "images/events/icons/s02ch0" + std::to_string(chapterID) + "lvl" + (levelID < 10 ? "0" : "") + std::to_string(levelID) +
           (challenge ? "b_event" : "_event");
}

// Builds a main or challenge node from a blueprint and stores on the node itself what later steps
// read back: checkLevelUnlockState its level, stats and flags, transitionToLevel the arguments for
// the dialog. It returns null when the chapter's sprite or the blueprints are missing.
host::GameNode* WorldDialog::createLevelButton(const Value& position, const Value& levelInfo, int levelNumber, int cumulativeLevelID) {
    core::Runtime& rt = runtime();
    const host::LevelInfo li = infoOf(levelInfo);
    const host::GameInfo* info = catalogue(rt);
    host::GameNode* layer = pagesLayer();
    host::GameNode* sprite = layer ? layer->getChild(core::Str("MapChapter" + std::to_string(li.chapterID))) : nullptr;
    const TablePtr blueprints = rt.global(n::blueprints).asTable();
    if (!sprite || !blueprints) return nullptr;
    const bool challenge = info && info->isChallengeLevel(li);
    // The kinds are tried in this order, so a challenge keeps its own look even if the catalogue
    // also calls the level a tailor or reward level.
    const char* kind = challenge                                ? "map_scene_challenge"
                       : info && info->isTailorLevel(li)        ? "map_scene_tailor"
                       : info && info->isRewardLevel(li)        ? "map_scene_reward_day"
                                                                : "map_scene_day";
    host::GameNode& node = sprite->addChild(blueprints->get(kind));
    host::Point at;
    host::pointFromValue(position, at);
    node.setPosition(at);
    const host::Player* player = playerOf(rt);
    node.rawset(n::eventIcon, Value(getEventIcon(li.chapterID, li.levelID, challenge)));
    node.rawset(n::hasEvent, Value(true));
    node.rawset(n::level, levelInfo);
    node.rawset(n::challenge, Value(challenge));
    node.rawset(n::endless, Value(false));
    node.rawset(n::levelStats, player ? player->getLevelStats(levelInfo) : Value());
    node.rawset(n::levelNumber, Value(levelNumber));
    node.rawset(n::cumulativeLevelID, Value(cumulativeLevelID));
    host::GameNode* number = node.getChild(n::number);
    node.rawset(n::levelText, number ? Value(number) : Value());
    setText(number, std::to_string(levelNumber));
    node.setName(core::Str("levelButton_" + std::to_string(cumulativeLevelID) + (challenge ? "b" : "")));
    // References are captured because layout may rebuild the pages; a handler that outlives its
    // node or map then does nothing.
    const core::ObjectRef self = ref(), nodeRef = node.ref();
    node.rawset(n::onClick, Value(fn(n::onClick, [self, nodeRef] {
        auto* map = self.as<WorldDialog>();
        auto* clicked = nodeRef.as<host::GameNode>();
        if (map && clicked) map->onLevelClick(*clicked);
    })));
    // Comes last, since it reads the level, levelStats, challenge, endless and hasEvent values set
    // above.
    checkLevelUnlockState(node);
    return &node;
}

// Does for an endless node what createLevelButton does for the others, and adds the timer label
// and the diamonds that the reset feedback animates.
host::GameNode* WorldDialog::createEndlessButton(const Value& position, const Value& levelInfo, int pageChapter) {
    core::Runtime& rt = runtime();
    const host::LevelInfo li = infoOf(levelInfo);
    host::GameNode* layer = pagesLayer();
    // The parent comes from pageChapter and not from the record, whose chapter is the player's
    // current endless one and the same on each page.
    host::GameNode* sprite = layer ? layer->getChild(core::Str("MapChapter" + std::to_string(pageChapter))) : nullptr;
    const TablePtr blueprints = rt.global(n::blueprints).asTable();
    if (!sprite || !blueprints) return nullptr;
    host::GameNode& node = sprite->addChild(blueprints->get("map_scene_endless"));
    host::Point at;
    host::pointFromValue(position, at);
    node.setPosition(at);
    const host::Player* player = playerOf(rt);
    node.rawset(n::eventIcon, Value(getEventIcon(li.chapterID, 10, true)));
    node.rawset(n::hasEvent, Value(true));
    node.rawset(n::level, levelInfo);
    node.rawset(n::levelStats, player ? player->getLevelStats(levelInfo) : Value());
    // Kept on the node so that updateButtons can write the countdown each tick without searching
    // the children again.
    node.rawset(n::timer, node.getChild(n::timer) ? Value(node.getChild(n::timer)) : Value());
    // An endless node counts as a challenge too, so code that treats the two differently has to
    // test endless first, as checkLevelUnlockState does.
    node.rawset(n::challenge, Value(true));
    node.rawset(n::endless, Value(true));
    TablePtr diamonds = Table::make();
    // Missing stars are skipped and the list closes up, so a position in it equals the star's
    // number only when all five exist.
    for (int i = 1; i <= 5; ++i) {
        if (host::GameNode* d = node.getChild(core::Str("star" + std::to_string(i)))) diamonds->append(Value(d));
    }
    node.rawset(n::diamonds, Value(diamonds));
    const core::ObjectRef self = ref(), nodeRef = node.ref();
    node.rawset(n::onClick, Value(fn(n::onClick, [self, nodeRef] {
        auto* map = self.as<WorldDialog>();
        auto* clicked = nodeRef.as<host::GameNode>();
        if (map && clicked) map->onLevelClick(*clicked);
    })));
    endlessButtons->append(Value(&node));
    checkLevelUnlockState(node);
    return &node;
}

// Gives a node its unlocked or locked look. It expects a newly made node: stars, mouse and diamond
// are only switched on, and the locked branch shifts the number and adds a lock each time it runs.
void WorldDialog::checkLevelUnlockState(host::GameNode& node) {
    core::Runtime& rt = runtime();
    const Value level = node.rawget(n::level);
    const host::GameInfo* info = catalogue(rt);
    const host::Player* player = playerOf(rt);
    const bool endless = node.rawget(n::endless).truthy();
    const bool challenge = node.rawget(n::challenge).truthy();
    auto* sprite = dynamic_cast<host::Sprite*>(&node);
    // A missing catalogue or player counts as locked, as does a level the catalogue does not
    // accept.
    if (info && player && info->isValidLevel(infoOf(level)) && player->canPlayLevel(level)) {
        if (sprite) sprite->setImage(node.get(n::unlockedImage).asStr());
        const TablePtr stats = node.rawget(n::levelStats).asTable();
        if (!stats) return;
        const auto earned = static_cast<int>(stats->get(n::completionState).asInt(0));
        // The state is capped at the five stars looked for: a completionState of 3 shows star1 to
        // star3, and 0 shows none.
        for (int i = 1; i <= std::min(earned, 5); ++i) {
            if (host::GameNode* star = node.getChild(core::Str("star" + std::to_string(i)))) star->setVisible(true);
        }
        if (host::GameNode* mouse = node.getChild(n::mouse); mouse && stats->get(n::miceFound).asNumber(0) > 0 && !endless) mouse->setVisible(true);
        if (host::GameNode* diamond = node.getChild(n::diamond); diamond && node.rawget(n::hasEvent).truthy() && stats->get(n::hasCompletedChallenge).truthy()) {
            diamond->setVisible(true);
        }
        return;
    }
    // Disabling the node is what keeps a locked level from being opened; onLevelClick does not
    // test the lock itself.
    node.setEnabled(false);
    if (sprite) sprite->setImage(node.get(n::lockedImage).asStr());
    if (endless) {
        if (host::GameNode* fx = node.getChild(n::endlessNodeFx)) fx->setVisible(false);
        node.newChild(Table::of({{n::class_, n::Sprite}, {n::name, n::lock}, {n::image, "images/gui/common_components/lock"}, {n::anchor, n::center}}));
    } else if (!challenge) {
        // Only main levels get the moved and recoloured number; a locked challenge changes its
        // image and nothing else.
        if (auto* number = dynamic_cast<host::Label*>(node.getChild(n::number))) {
            number->setY(number->y() + 30);
            number->setLayerColor(1, Value(kLockedOutline));
        }
    }
}

// --- scrolling, backgrounds, shortcuts and arrows ---

double WorldDialog::stripX() const {
    // The strip's x is the scroll offset with its sign reversed: page 2 at a width of 2048 means
    // an offset of 4096 and an x of -4096. Without a panel it reads as 0.
    const auto* panel = world.as<host::ScrollPanel>();
    return panel ? -panel->scrollOffset() : 0;
}

void WorldDialog::setStripX(double x) {
    if (auto* panel = world.as<host::ScrollPanel>()) panel->setScrollOffset(-x);
}

// Moves the goal and not the strip; updateScroll does the travelling over the next ticks. The
// clamp makes a step past either end harmless: from page 0, a delta of -1 stays at 0.
void WorldDialog::changeTargetPage(int delta) {
    if (delta == 0) return;
    targetPage = std::clamp(targetPage + delta, 0, pageCount - 1);
    updateChapterShortcuts(pageToChapter(targetPage));
    shouldShowArrowButtons();
}

void WorldDialog::centerOnTargetPage() {
    // Skips the easing. The backgrounds are updated at once so that they do not show the old place
    // until the next tick.
    setStripX(-targetPage * page_width);
    updateBackground();
}

// Follows a drag while the panel is touched, picks the goal page on release, and eases the strip
// towards it otherwise. inDrag tells the first frame of a touch, and the release, from the frames
// between.
void WorldDialog::updateScroll(double /*dt*/) {
    const auto* panel = world.as<host::ScrollPanel>();
    if (!panel) return;
    const double pointerX = runtime().service<host::Input>().pointer().x;
    if (panel->isTouching()) {
        if (inDrag) {
            // The speed comes from the last frame's movement alone and is positive when the
            // pointer goes left. A movement of 40 units gives 0.2, which passes the 0.15 threshold
            // below; that threshold equals 30 units in one frame.
            dragSpeed = std::clamp((previousDragX - pointerX) * 0.005, -2.0, 2.0);
            previousDragX = pointerX;
        } else {
            // The first frame only records the pointer. Measuring here would compare it with a
            // position left from an earlier touch and could pass for a fast flick.
            previousDragX = pointerX;
            inDrag = true;
        }
        // Leaving now keeps the easing from pulling the strip away while the finger is down.
        return;
    }
    if (inDrag) {
        // A flick moves one page from the current target, however far the strip was dragged.
        if (dragSpeed > 0.15) {
            changeTargetPage(1);
        } else if (dragSpeed < -0.15) {
            changeTargetPage(-1);
        } else {
            // A slow release settles on the closest page: at x = -3300 and a width of 2048 the
            // quotient is 1.61, and adding a half and rounding down gives page 2.
            const int nearest = static_cast<int>(std::floor(std::abs(stripX()) / page_width + 0.5));
            changeTargetPage(nearest - targetPage);
        }
        inDrag = false;
        dragSpeed = 0;
    }
    const double x = stripX();
    const double goal = -targetPage * page_width;
    // Each tick covers 8 percent of what is left, so 100 units shrink by 8, then by 7.36, and so
    // on. The cap limits the long jumps that shortcuts cause. dt is not used, so the glide's
    // duration depends on the tick rate.
    const double step = std::clamp(0.08 * (goal - x), -maxScrollVelocity, maxScrollVelocity);
    setStripX(x + step);
}

// Looks the page up in the list that init stored. Entries that are not numbers read as -1 and
// match no page of the strip.
bool WorldDialog::isTransitionPage(int page) const {
    const TablePtr transitions = chapterTransitions.asTable();
    if (!transitions) return false;
    for (const Value& p : transitions->array()) {
        if (p.asNumber(-1) == page) return true;
    }
    return false;
}

// Dresses one background for a chapter: its art part is made visible and the others hidden, then
// titles and shop button follow. updateBackground calls it only on a change, since this is too
// much to repeat each tick for nothing.
void WorldDialog::showBackground(host::GameNode& background, int chapter) {
    core::Runtime& rt = runtime();
    if (host::GameNode* art = background.getChild(n::chapterArt)) {
        for (int c = 1; c <= kChapters; ++c) {
            if (host::GameNode* part = art->getChild(core::Str("ch" + std::to_string(c)))) part->setVisible(c == chapter);
        }
    }
    setText(background.getChild(n::number), textOf(rt, "TITLE_CHAPTER_" + std::to_string(chapter) + "_1"));
    setText(background.getChild(n::title), textOf(rt, "TITLE_CHAPTER_" + std::to_string(chapter) + "_2"));
    if (auto* shop = dynamic_cast<ShopMapButton*>(background.getChild(n::shopButton))) shop->setupChapter(Value(chapter));
}

void WorldDialog::updateBackground() {
    const double x = stripX();
    const double f = std::abs(x) / page_width;
    // The strip's position lies between two pages: x = -3072 at a width of 2048 gives 1.5, so left
    // is page 1 and right is page 2. At rest both are the same page.
    const int leftPage = std::clamp(static_cast<int>(std::floor(f)), 0, pageCount - 1);
    const int rightPage = std::clamp(static_cast<int>(std::ceil(f)), 0, pageCount - 1);
    host::GameNode* left = child("background_left");
    host::GameNode* right = child("background_right");
    if (!left || !right) return;
    // Only when the page coming in is a transition page do the backgrounds slide with the strip.
    // In the example above left goes to -1024 and right to 1024.
    if (isTransitionPage(rightPage)) {
        left->setX(-std::fmod(std::abs(x), page_width));
        right->setX(left->x() + page_width);
    } else {
        // Otherwise the left background stays still and covers the screen while the nodes move
        // over it, and the right one waits just outside.
        left->setX(0);
        right->setX(page_width);
    }
    const int leftChapter = pageToChapter(leftPage);
    const int rightChapter = std::min(pageToChapter(rightPage), kChapters);
    // The shown chapter is remembered for each side. Both start without a chapter of their own
    // from this method, so the first pass fills them in.
    if (left_chapter != Value(leftChapter)) {
        left_chapter = Value(leftChapter);
        showBackground(*left, leftChapter);
    }
    if (right_chapter != Value(rightChapter)) {
        right_chapter = Value(rightChapter);
        showBackground(*right, rightChapter);
    }
}

void WorldDialog::shouldShowArrowButtons() {
    host::GameNode* left = child("buttonLeft");
    host::GameNode* right = child("buttonRight");
    if (!left || !right) return;
    // The last page has no way right and the first no way left; both arrows are switched back on
    // in between, because either may have been hidden at an end.
    if (targetPage >= pageCount - 1) {
        showButton(*left);
        hideButton(*right);
    } else if (targetPage <= 0) {
        hideButton(*left);
        showButton(*right);
    } else {
        showButton(*left);
        showButton(*right);
    }
}

void WorldDialog::showButton(host::GameNode& button) {
    // A fully visible button is left alone, so repeated calls do not start the fade again. The
    // enabling happens after this test, together with the fade.
    if (button.alpha() >= 1) return;
    button.setEnabled(true);
    animate(button, {Value(Table::of({{n::alpha, 1}, {n::duration, 200}}))});
}

void WorldDialog::hideButton(host::GameNode& button) {
    // Mirrors showButton: clicks are switched off as soon as the fade begins, and not when it
    // ends.
    if (button.alpha() <= 0) return;
    button.setEnabled(false);
    animate(button, {Value(Table::of({{n::alpha, 0}, {n::duration, 200}}))});
}

// Makes one shortcut per chapter and wires the two arrows. The arrows come after the early return,
// so they get their actions only if the shortcut container and the blueprints exist.
void WorldDialog::setupChapterShortcuts() {
    core::Runtime& rt = runtime();
    chapterShortcuts = Table::make();
    host::GameNode* container = child("shortcutContainer");
    const TablePtr blueprints = rt.global(n::blueprints).asTable();
    if (!container || !blueprints) return;
    const core::ObjectRef self = ref();
    for (int i = 1; i <= kChapters; ++i) {
        host::GameNode& shortcut = container->addChild(blueprints->get("chapterButton"));
        // The offset of 3.5 centres a row of six: positions 1, 3, 4 and 6 fall at -800, -160, 160
        // and 800.
        shortcut.setPosition({320 * (i - 3.5), -40});
        setTextId(shortcut.getChild(n::chapterLabel), "TITLE_CHAPTER_" + std::to_string(i) + "_1");
        shortcut.setName(core::Str("chapter" + std::to_string(i)));
        shortcut.rawset(n::onClick, Value(fn(n::onClick, [self, i] {
            // The delta is worked out at the click, from the target of that moment, so the jump is
            // right wherever the map has moved since.
            if (auto* map = self.as<WorldDialog>()) map->changeTargetPage(chapterToPage(i) - map->targetPage);
        })));
        // Appending in chapter order lets updateChapterShortcuts find a chapter's shortcut by its
        // number.
        chapterShortcuts->append(Value(&shortcut));
    }
    const core::ObjectRef me = ref();
    if (host::GameNode* right = child("buttonRight")) {
        right->rawset(n::onClick, Value(fn(n::onClick, [me] {
            if (auto* map = me.as<WorldDialog>()) map->changeTargetPage(1);
        })));
    }
    if (host::GameNode* left = child("buttonLeft")) {
        left->rawset(n::onClick, Value(fn(n::onClick, [me] {
            if (auto* map = me.as<WorldDialog>()) map->changeTargetPage(-1);
        })));
    }
}

void WorldDialog::updateChapterShortcuts(int chapter) {
    const TablePtr shortcuts = chapterShortcuts;
    if (!shortcuts) return;
    // The previous shortcut is reset before the new one is marked. In this order, choosing the
    // same chapter again still ends with it marked.
    if (auto* previous = currentShortcut.as<host::GameNode>()) {
        if (host::GameNode* normal = previous->getChild(n::normalBorder)) normal->setVisible(true);
        if (host::GameNode* chosen = previous->getChild(n::choosenBorder)) chosen->setVisible(false);
    }
    auto* shortcut = shortcuts->get(chapter).as<host::GameNode>();
    currentShortcut = shortcut ? Value(shortcut) : Value();
    if (!shortcut) return;
    if (host::GameNode* normal = shortcut->getChild(n::normalBorder)) normal->setVisible(false);
    if (host::GameNode* chosen = shortcut->getChild(n::choosenBorder)) chosen->setVisible(true);
}

// --- a click on a level node ---

void WorldDialog::onLevelClick(host::GameNode& node) {
    // The flag stops a second click from opening another dialog while the first is being prepared.
    // It is set here, before the download questions, so the later steps have to clear it when they
    // give up or their dialog closes.
    if (hasDialog) return;
    hasDialog = true;
    const host::LevelInfo li = infoOf(node.rawget(n::level));
    // The first two levels need nothing but what comes with the game.
    if (li.chapterID < 2 && li.levelID < 3 && li.bonusID == 0) {
        transitionToLevel(node);
        return;
    }
    checkSecondaryDownload(Value(""), node);
}

// Decides how to reach the level when it needs the extra archive: finished means load and go on, a
// running download or wifi means the download dialog, and anything else asks the player first. The
// hasDialog flag taken by onLevelClick stays set through all of it.
void WorldDialog::checkSecondaryDownload(const Value& archive, host::GameNode& node) {
    core::Runtime& rt = runtime();
    if (rt.call(rt.path("Brim.secondaryArchiveDownloadFinished"), {archive}).at(0).truthy()) {
        rt.call(rt.path("Brim.loadSecondaryArchive"), {});
        transitionToLevel(node);
        return;
    }
    if (rt.call(rt.path("Brim.secondaryArchiveDownloadInProgress"), {archive}).at(0).truthy() || rt.call(rt.path("Brim.isOnWifi"), {}).at(0).truthy()) {
        openDownloadDialog(node);
        return;
    }
    host::Dialog* confirm = createDialog(rt, n::download_confirm);
    // With no dialog there is nothing to close later, so the flag is released here; otherwise the
    // map would take no further level clicks.
    if (!confirm) {
        hasDialog = false;
        return;
    }
    const core::ObjectRef self = ref(), nodeRef = node.ref();
    // Accepting does not release hasDialog, because the download dialog takes over from the
    // question. Only the refusal below frees the map.
    confirm->rawset(n::on_okDwnConfirmationDlg, Value(fn(n::on_okDwnConfirmationDlg, [self, nodeRef] {
        auto* map = self.as<WorldDialog>();
        auto* clicked = nodeRef.as<host::GameNode>();
        if (map && clicked) map->openDownloadDialog(*clicked);
    })));
    confirm->rawset(n::on_LaterDwnConfirmationDlg, Value(fn(n::on_LaterDwnConfirmationDlg, [self] {
        if (auto* map = self.as<WorldDialog>()) map->hasDialog = false;
    })));
    openDialog(rt, *confirm);
}

// The dialog reports through three hooks: one loads the archive once the download has finished,
// one goes on to the clicked level after a successful close, and one releases the map on closing.
void WorldDialog::openDownloadDialog(host::GameNode& node) {
    core::Runtime& rt = runtime();
    host::Dialog* download = createDialog(rt, n::data_dl);
    if (!download) {
        hasDialog = false;
        return;
    }
    const core::ObjectRef self = ref(), nodeRef = node.ref();
    download->rawset(n::on_finishedDwnDlg, Value(fn(n::on_finishedDwnDlg, [self] {
        if (auto* map = self.as<WorldDialog>()) map->runtime().call(map->runtime().path("Brim.loadSecondaryArchive"), {});
    })));
    download->rawset(n::on_successCloseDwnDlg, Value(fn(n::on_successCloseDwnDlg, [self, nodeRef] {
        auto* map = self.as<WorldDialog>();
        auto* clicked = nodeRef.as<host::GameNode>();
        if (map && clicked) map->transitionToLevel(*clicked);
    })));
    setOnClose(*download, [self] {
        if (auto* map = self.as<WorldDialog>()) map->hasDialog = false;
    });
    openDialog(rt, *download);
    // Begins only after the hooks are in place and the dialog is open, so none of its reports can
    // come before there is something to receive them.
    core::callIfBound(download, n::begin);
}

// Opens the start dialog for a level, or the stats dialog for an endless node, and hands over the
// values stored on the node when it was created.
void WorldDialog::transitionToLevel(host::GameNode& node) {
    core::Runtime& rt = runtime();
    const bool endless = node.rawget(n::endless).truthy();
    host::Dialog* dialog = createDialog(rt, endless ? n::MapLevelStatsDialog : n::levelStartDialog);
    if (!dialog) {
        hasDialog = false;
        return;
    }
    // The order is what the dialogs' open receives: level, stats, endless, challenge, icon, then
    // the number for normal levels only, and the map last. An endless node therefore passes six
    // values and a normal one seven.
    core::Values args{node.rawget(n::level), node.rawget(n::levelStats), node.rawget(n::endless), node.rawget(n::challenge), node.rawget(n::eventIcon)};
    if (!endless) args.push_back(node.rawget(n::levelNumber));
    args.push_back(Value(this));
    dialog->call(n::open, args);
    const core::ObjectRef self = ref();
    setOnClose(*dialog, [self] {
        if (auto* map = self.as<WorldDialog>()) map->hasDialog = false;
    });
    openDialog(rt, *dialog);
}

// --- side buttons, counters, upkeep ---

void WorldDialog::openGuarded(const char* id, const std::function<void()>& before, const std::function<void(host::Dialog&)>& opener,
                              const std::function<void()>& after) {
    // Shared path of the side buttons: takes hasDialog, runs before, creates the dialog, runs
    // opener, and on closing runs after and then releases the flag. Empty functions are skipped.
    core::Runtime& rt = runtime();
    // An unregistered dialog is turned away before the flag is taken and before any preparation,
    // so for instance a news mark is not cleared for a dialog that cannot appear.
    if (hasDialog || !dialogRegistered(rt, core::Str(id))) return;
    hasDialog = true;
    if (before) before();
    host::Dialog* dialog = createDialog(rt, core::Str(id));
    if (!dialog) {
        hasDialog = false;
        return;
    }
    if (opener) opener(*dialog);
    const core::ObjectRef self = ref();
    setOnClose(*dialog, [self, after] {
        auto* map = self.as<WorldDialog>();
        if (!map) return;
        // Runs while hasDialog is still set, so a dialog opened through openGuarded from within
        // after would be refused.
        if (after) after();
        map->hasDialog = false;
    });
    openDialog(rt, *dialog);
}

bool WorldDialog::achievementWaiting() const {
    const core::Object* player = runtime().global(n::player).asObject();
    const core::Object* achievements = player ? player->get(n::achievementManager).asObject() : nullptr;
    return achievements && achievements->get(n::hasNewAchievementToCollect).truthy();
}

bool WorldDialog::presentWaiting() const {
    const core::Object* player = runtime().global(n::player).asObject();
    return player && player->get(n::hasNewPresent).truthy();
}

// Only switches the mark on: a false news leaves the button as it is, and switching off is left to
// hideNews.
void WorldDialog::showNews(const char* buttonName, bool news) {
    host::GameNode* button = child(buttonName);
    if (button && news) exclamationAppearAnimation(*button);
}

void WorldDialog::hideNews(const char* buttonName) {
    host::GameNode* button = child(buttonName);
    if (!button) return;
    if (host::GameNode* mark = button->getChild(n::exclamation)) mark->setVisible(false);
    if (host::GameNode* sparkle = button->getChild(n::particles)) sparkle->setVisible(false);
}

void WorldDialog::exclamationAppearAnimation(host::GameNode& button) {
    if (host::GameNode* mark = button.getChild(n::exclamation)) {
        mark->setVisible(true);
        // Six steps of 500 make three seconds, and the last returns the mark to scale 1.
        animate(*mark, pulse());
    }
    if (host::GameNode* sparkle = button.getChild(n::particles)) sparkle->setVisible(true);
}

// Attaches the click actions of the buttons around the map and shows the news marks that are due
// at the start. The actions outlive this call, so they reach the map through a reference and stop
// when it is gone.
void WorldDialog::wireSideButtons() {
    core::Runtime& rt = runtime();
    const core::ObjectRef self = ref();
    // A button missing from the dialog is skipped, so a layout may leave some out.
    auto wire = [this](const char* name, std::function<void()> action) {
        if (host::GameNode* button = child(name)) button->rawset(n::onClick, Value(fn(n::onClick, std::move(action))));
    };
    auto save = [&rt] {
        if (core::Object* p = rt.global(n::player).asObject()) core::callIfBound(p, n::saveToDisk);
    };
    auto me = [self] { return self.as<WorldDialog>(); };
    wire("menuButton", [self, &rt] {
        auto* map = self.as<WorldDialog>();
        host::Scene* scene = currentScene(rt);
        // The menu does not use hasDialog; it asks the scene whether a main menu is already open,
        // and can therefore be opened while another map dialog holds the flag.
        if (!map || (scene && scene->hasDialog(Value(n::main_menu)))) return;
        host::Dialog* menu = createDialog(rt, n::main_menu);
        if (!menu) return;
        menu->set(n::mode, Value(n::mapscene));
        core::callIfBound(menu, n::setup);
        openDialog(rt, *menu);
    });
    wire("heroButton", [me] {
        if (WorldDialog* map = me()) {
            map->openGuarded("abilities", {}, {}, [me] {
                WorldDialog* m = me();
                if (!m) return;
                // Closing the abilities looks again for news, because what the player did there
                // may have earned an achievement or a present, and the skill points may have
                // changed.
                m->showNews("achievementButton", m->achievementWaiting());
                m->showNews("presentButton", m->presentWaiting());
                if (HeroButton* hero = m->heroButton()) hero->updateSkillArrow();
            });
        }
    });
    const bool store = storeBuild();
    // The exchange is wired in every build: other builds keep the coins disabled, but the
    // currency tutorial enables them to show the exchange.
    wire("coinWidget", [me] {
        if (WorldDialog* map = me()) map->openGuarded("exchange_diamonds", {}, {}, {});
    });
    if (host::GameNode* coins = child("coinWidget"); coins && !store) {
        coins->setEnabled(false);
        if (host::GameNode* plus = coins->getChild(n::plus)) plus->setVisible(false);
    }
    wire("diamondWidget", [me, store] {
        if (WorldDialog* map = me()) map->openGuarded(store ? "buy_diamonds" : "buy_diamonds_with_coins", {}, {}, {});
    });
    if (host::GameNode* stars = child("starWidget")) stars->setVisible(store);
    wire("achievementButton", [me, save, &rt] {
        WorldDialog* map = me();
        if (!map) return;
        map->openGuarded(
            "achievements",
            [me, save, &rt] {
                core::Object* p = rt.global(n::player).asObject();
                // The waiting flag is cleared and saved before the dialog opens, so the mark does
                // not come back on the next visit unless something new sets the flag again.
                if (core::Object* a = p ? p->get(n::achievementManager).asObject() : nullptr) a->set(n::hasNewAchievementToCollect, false);
                save();
                if (WorldDialog* m = me()) m->hideNews("achievementButton");
            },
            {},
            [me] {
                if (WorldDialog* m = me()) m->showNews("presentButton", m->presentWaiting());
            });
    });
    wire("presentButton", [me, save, &rt] {
        WorldDialog* map = me();
        if (!map) return;
        map->openGuarded(
            "PresentDialog",
            [me, save, &rt] {
                if (WorldDialog* m = me()) m->hideNews("presentButton");
                if (core::Object* p = rt.global(n::player).asObject()) p->set(n::hasNewPresent, false);
                save();
            },
            [](host::Dialog& d) { core::callIfBound(&d, n::setup); },
            [me] {
                WorldDialog* m = me();
                if (!m) return;
                m->showNews("achievementButton", m->achievementWaiting());
                // Refreshes the arrow in case the present changed the skill points.
                if (HeroButton* hero = m->heroButton()) hero->updateSkillArrow();
            });
    });
    wire("boosterButton", [me] {
        if (WorldDialog* map = me()) map->openGuarded("boost_store", {}, {}, {});
    });
    wire("DailyChallengeButton", [me, save, &rt] {
        WorldDialog* map = me();
        if (!map) return;
        map->openGuarded(
            "DailyChallengeDialog",
            [me, save, &rt] {
                if (core::Object* p = rt.global(n::player).asObject()) core::callIfBound(p, n::setNewDailyRewards, {false});
                save();
                if (WorldDialog* m = me()) m->hideNews("DailyChallengeButton");
            },
            [](host::Dialog& d) { core::callIfBound(&d, n::setup); },
            [me] {
                WorldDialog* m = me();
                if (!m) return;
                m->showNews("achievementButton", m->achievementWaiting());
                m->showNews("presentButton", m->presentWaiting());
            });
    });
    for (const char* side : {"background_left", "background_right"}) {
        host::GameNode* background = child(side);
        auto* shop = background ? dynamic_cast<ShopMapButton*>(background->getChild(n::shopButton)) : nullptr;
        if (!shop) continue;
        shop->onShopCloseCallback = Value(fn(n::onShopCloseCallback, [me] {
            WorldDialog* m = me();
            if (!m) return;
            // Both backgrounds are refreshed, since both may be showing the chapter whose shop has
            // just closed, and setupChapter would skip an unchanged one.
            for (const char* s : {"background_left", "background_right"}) {
                host::GameNode* bg = m->child(s);
                if (auto* b = bg ? dynamic_cast<ShopMapButton*>(bg->getChild(n::shopButton)) : nullptr) b->updateProgress();
            }
            m->updateHeroButton();
        }));
    }
    core::Object* p = rt.global(n::player).asObject();
    showNews("achievementButton", achievementWaiting());
    showNews("presentButton", presentWaiting());
    showNews("DailyChallengeButton", p && core::askIfBound(p, n::hasNewDailyRewards).truthy());
}

// Runs each tick, so the counters follow the player's values without anyone having to announce a
// change. One countdown text is made and shared by all endless nodes.
void WorldDialog::updateButtons(double /*dt*/) {
    core::Runtime& rt = runtime();
    const host::Player* player = playerOf(rt);
    if (!player) return;
    if (host::GameNode* d = child("diamondWidget")) setText(d->getChild(n::count), host::toNumberString(static_cast<double>(player->diamonds)));
    if (host::GameNode* c = child("coinWidget")) setText(c->getChild(n::count), host::toNumberString(static_cast<double>(player->coins)));
    const double t = player->timeToEndlessReset();
    const std::string countdown = countdownText(t);
    checkEndlessResetFeedback(t);
    if (!endlessButtons) return;
    for (const Value& v : endlessButtons->array()) {
        const auto* node = v.as<host::GameNode>();
        if (node) setText(node->rawget(n::timer).as<host::GameNode>(), countdown);
    }
}

// Plays the reset of the endless levels once when the countdown has run out, then does the actual
// reset in the player's data. It does nothing while time is left or after the feedback has been
// seen.
void WorldDialog::checkEndlessResetFeedback(double secondsLeft) {
    core::Runtime& rt = runtime();
    host::Player* player = playerOf(rt);
    if (!player || secondsLeft > 0 || player->sawEndlessFeedback) return;
    if (endlessButtons) {
        for (const Value& v : endlessButtons->array()) {
            auto* node = v.as<host::GameNode>();
            if (!node) continue;
            const TablePtr diamonds = node->rawget(n::diamonds).asTable();
            for (int i = 5; i >= 1 && diamonds; --i) {
                auto* diamond = diamonds->get(i).as<host::GameNode>();
                if (!diamond || !diamond->visible()) continue;
                // The delay grows as the number falls: 120 for diamond 5, then 150, 200, 300 and
                // 600 for diamond 1. They vanish one after another from the last to the first,
                // with hidden ones left out.
                animate(*diamond, {Value(Table::of({{n::delay, 600.0 / i}})),
                                   Value(Table::of({{n::sound, "sound/UI/checkbox_off"}, {n::volume, 0.3}, {n::particle, "removeItem"},
                                                    {n::library, "particles/effectsUI"}})),
                                   Value(Table::of({{n::scale, 0.001}, {n::duration, 500}}))});
            }
            host::GameNode& fx = node->newChild(Table::of({{n::class_, n::ParticleEffect}, {n::library, "particles/effectsUI"}, {n::emitter, "timerButtonReset"},
                                                           {n::loop, false}, {n::removeWhenFinished, true}, {n::additive, true}}));
            fx.setPosition({0, -35});
            fx.setScaleX(1.3);
            fx.setScaleY(1.1);
        }
    }
    animate(*this, {Value(Table::of({{n::delay, 800}})), Value(Table::of({{n::sound, "sound/UI/hint_highlight"}, {n::volume, 0.3}}))});
    // Set before the next tick can come, since updateButtons calls this method each time and would
    // otherwise replay the effects. The save keeps both the flag and the reset.
    player->sawEndlessFeedback = true;
    player->resetEndlessLevels();
    player->saveToDisk();
}

void WorldDialog::updateHeroButton() {
    HeroButton* hero = heroButton();
    // The animated flag allows one fill at a time; a second one running over the same bar would
    // advance the experience twice per frame.
    if (!hero || hero->animated || !hero->canStartXpAnimation()) return;
    hero->animated = true;
    const core::ObjectRef heroRef = hero->ref(), self = ref();
    core::Runtime& rt = runtime();
    // First step of the sequence: it repeats updateXp until that answers true. If the button is
    // gone it answers true as well, so the sequence can end.
    animate(*hero, {Value(Table::of({{n::update, core::makeFunction(n::update, [heroRef](const core::Values& a) -> core::Values {
                        auto* h = heroRef.as<HeroButton>();
                        return {!h || h->updateXp(core::arg(a, 0).asNumber(0))};
                    })}})),
                    Value(Table::of({{n::call, fn(n::call, [heroRef, self, &rt] {
                        // The progress is saved once, when the fill is over, and not at each
                        // frame. Only then is the button free for another fill.
                        if (core::Object* p = rt.global(n::player).asObject()) core::callIfBound(p, n::saveToDisk);
                        if (auto* h = heroRef.as<HeroButton>()) h->animated = false;
                        const Value runner = rt.global(n::UITutorial);
                        const core::Object* player = rt.global(n::player).asObject();
                        const Value tutorial = runner.isObject() ? runner.asObject()->get(n::velissaAbilitiesTutorial) : Value();
                        if (tutorial.isNil() || !player) return;
                        // The abilities tutorial is tried at this point so that it does not start
                        // while the bar is still filling.
                        if (core::askIfBound(runner, n::canStartTutorial, {tutorial, player->get(n::unlockedLevel)}).truthy()) {
                            core::callIfBound(runner, n::start, {tutorial, Value(self.get())});
                        }
                    })}}))});
}

// Hides the buttons whose introduction is still to come and starts at most one tutorial, answering
// whether it did. Without a tutorial runner or player it leaves the visibility alone and answers
// false.
bool WorldDialog::checkForTutorial() {
    core::Runtime& rt = runtime();
    const Value runner = rt.global(n::UITutorial);
    const core::Object* player = rt.global(n::player).asObject();
    if (!runner.isObject() || !player) return false;
    const Value levelRef = player->get(n::unlockedLevel);
    auto tutorial = [&runner](const core::Str& key) { return runner.asObject()->get(key); };
    auto ahead = [&](const core::Str& key) {
        const Value t = tutorial(key);
        // A tutorial that is not defined counts as not ahead, so its button is shown instead of
        // staying hidden for good.
        return !t.isNil() && core::askIfBound(runner, n::isBeforeTutorial, {t, levelRef}).truthy();
    };
    const bool shopAhead = ahead(n::storeTutorial);
    for (const char* side : {"background_left", "background_right"}) {
        host::GameNode* background = child(side);
        if (host::GameNode* shop = background ? background->getChild(n::shopButton) : nullptr) shop->setVisible(!shopAhead);
    }
    if (host::GameNode* booster = child("boosterButton")) booster->setVisible(!ahead(n::boosterScreenTutorial));
    if (host::GameNode* daily = child("DailyChallengeButton")) daily->setVisible(!ahead(n::dailyChallengeIntroTutorial));
    // The list is in order of precedence: the first tutorial that can start wins and the rest wait
    // for the next call, such as the one from onTutorialEnd.
    for (const core::Str* key : {&n::achievementTutorial, &n::boosterScreenTutorial, &n::currencyTutorial, &n::velissaAbilitiesTutorial, &n::bonusTutorial,
                                 &n::endlessTutorial, &n::dailyChallengeIntroTutorial, &n::dailyChallengeRewardTutorial}) {
        const Value t = tutorial(*key);
        if (t.isNil() || !core::askIfBound(runner, n::canStartTutorial, {t, levelRef}).truthy()) continue;
        core::callIfBound(runner, n::start, {t, Value(this)});
        return true;
    }
    return false;
}

void WorldDialog::onTutorialEnd() {
    const Value runner = runtime().global(n::UITutorial);
    // Cleared before the search for the next tutorial; done afterwards, it would set the flag to
    // false over one that had just begun.
    if (core::Object* r = runner.asObject()) r->set(n::hasActiveTutorial, false);
    checkForTutorial();
}

void WorldDialog::onPlayerChanged() {
    core::Runtime& rt = runtime();
    host::Player* player = playerOf(rt);
    if (!player) return;
    // A player who has seen the introduction gets the map loaded again with their data; a new one
    // goes to the game first.
    if (player->seenIntroduction) {
        leaveFor(rt, "map");
        return;
    }
    player->seenIntroduction = true;
    // Saved before leaving, so the introduction counts as seen even if the game is closed during
    // it.
    player->saveToDisk();
    leaveFor(rt, "game");
}

// Publishes fields and methods to the runtime under these strings. Code that reaches the map by
// name depends on them, so a renamed member should keep its string.
void WorldDialog::bind(core::ClassBuilder<WorldDialog>& b) {
    using T = WorldDialog;
    b.field<&T::num_chapters>("num_chapters");
    b.field<&T::hasDialog>("hasDialog");
    b.field<&T::pageCount>("pageCount");
    b.field<&T::chapterTransitions>("chapterTransitions");
    b.field<&T::world>("world");
    b.field<&T::page_width>("page_width");
    b.field<&T::scaleFactor>("scaleFactor");
    b.field<&T::roadLength>("roadLength");
    b.field<&T::roadOffset>("roadOffset");
    b.field<&T::wideXScale>("wideXScale");
    b.field<&T::isWideScreen>("isWideScreen");
    b.field<&T::endlessButtons>("endlessButtons");
    b.field<&T::targetPage>("targetPage");
    b.field<&T::inDrag>("inDrag");
    b.field<&T::dragSpeed>("dragSpeed");
    b.field<&T::previousDragX>("previousDragX");
    b.field<&T::maxScrollVelocity>("maxScrollVelocity");
    b.field<&T::chapterShortcuts>("chapterShortcuts");
    b.field<&T::currentShortcut>("currentShortcut");
    b.field<&T::left_chapter>("left_chapter");
    b.field<&T::right_chapter>("right_chapter");
    b.method<&T::setupChapter>("setupChapter");
    b.method<&T::createLevelButtons>("createLevelButtons");
    b.method<&T::checkLevelUnlockState>("checkLevelUnlockState");
    b.method<&T::changeTargetPage>("changeTargetPage");
    b.method<&T::centerOnTargetPage>("centerOnTargetPage");
    b.method<&T::updateScroll>("updateScroll");
    b.method<&T::updateBackground>("updateBackground");
    b.method<&T::shouldShowArrowButtons>("shouldShowArrowButtons");
    b.method<&T::showButton>("showButton");
    b.method<&T::hideButton>("hideButton");
    b.method<&T::setupChapterShortcuts>("setupChapterShortcuts");
    b.method<&T::updateChapterShortcuts>("updateChapterShortcuts");
    b.method<&T::isTransitionPage>("isTransitionPage");
    b.method<&T::onLevelClick>("onLevelClick");
    b.method<&T::checkSecondaryDownload>("checkSecondaryDownload");
    b.method<&T::transitionToLevel>("transitionToLevel");
    b.method<&T::updateButtons>("updateButtons");
    b.method<&T::checkEndlessResetFeedback>("checkEndlessResetFeedback");
    b.method<&T::updateHeroButton>("updateHeroButton");
    b.method<&T::checkForTutorial>("checkForTutorial");
    b.method<&T::onTutorialEnd>("onTutorialEnd");
    b.method<&T::exclamationAppearAnimation>("exclamationAppearAnimation");
}

}  // namespace atelier::game
