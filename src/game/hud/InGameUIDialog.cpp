/*
 * Runs the in-game HUD: clock, score, stars, tray, next-customer button and booster column. setup
 * finds the child nodes, decides the level's kind and lays the bar out hidden; onLevelInitialized
 * then fills in the level's values, and onTick keeps clock, score and mouse count current. The bar
 * has a side and a bottom form, chosen by onLayout from the screen's proportions, and showHide
 * slides or switches it in the form last chosen. The methods share previousScore, completionState,
 * isShowingHUD and isAnimating, so setup has to run before the others.
 */
#include "game/hud/InGameUIDialog.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/boosts/BoostButtonsDialog.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/hud/hudNames.hpp"
#include "host/GameInfo.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/Clock.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/products/Tray.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = hudNames;
using core::Table;
using core::Value;

namespace {

host::Level* currentLevel(core::Runtime& rt) { return host::Level::current(rt); }

bool gameplay(const host::Level& level) { return level.get(n::isGamePlayLevel).truthy(); }

void setText(host::GameNode* node, const std::string& text) {
    if (auto* label = dynamic_cast<host::Label*>(node)) label->setText(text);
}

void showImage(host::GameNode* node, const core::Str& image) {
    if (auto* sprite = dynamic_cast<host::Sprite*>(node)) sprite->setImage(image);
}

// Wraps a body without arguments or results as a callable value, for click hooks and for the
// `call` step of an animation.
Value fn(const core::Name& name, std::function<void()> body) {
    return Value(core::makeFunction(name, [body = std::move(body)](const core::Values&) -> core::Values {
        body();
        return {};
    }));
}

// The level being played, as the player's profile records it (the level's own when no player).
host::LevelInfo playedLevel(core::Runtime& rt, const host::Level* level) {
    const auto* player = rt.global(n::player).as<host::Player>();
    // The player's record wins over the level's own info; with neither a player record nor a level
    // the result is a default LevelInfo.
    if (player && player->currentLevel()) return host::LevelInfo::read(Value(player->currentLevel()));
    return level ? level->levelInfo() : host::LevelInfo{};
}

}  // namespace

// Resolved from the stored value on each call. It is null until setup has made the column, and
// stays null when the blueprint is missing or makes a node of another class, so each caller tests
// it.
BoostButtonsDialog* InGameUIDialog::boostButtons() const { return boostButtonsContainer.as<BoostButtonsDialog>(); }

// Looks each part up by name once and keeps it as a value. A part the blueprint lacks is kept as
// an empty value, which is why the other methods test a part before they use it.
void InGameUIDialog::findParts() {
    const auto find = [this](const core::Name& name) { return Value(getChild(name)); };
    clockContainer = find(n::clock_container);
    clock = find(n::clock);
    clockFrame = find(n::clock_frame);
    nextCustomerButton = find(n::nextCustomerButton);
    container = find(n::container);
    background = find(n::background);
    backgroundSparkles = find(n::background_sparkles);
    calendar = find(n::calendar);
    episodeText = find(n::episode_text);
    episodeValue = find(n::episode_value);
    menu = find(n::menu);
    scoreField = find(n::score_field);
    scoreValue = find(n::score_value);
    scoreText = find(n::score_text);
    mouseHole = find(n::mouse_hole);
    mouseFound = find(n::mouse_found);
    mouseCount = find(n::mouse_count);
    stars = find(n::stars);
    tray = find(n::tray);
    coinFollowTarget = find(n::coin_follow_target);
}

// The order matters: parts first, then the button, then the level's kind (which may withdraw the
// button), then the indicators, and only then the layout that places them all. Meant to run once
// per dialog, since it shifts nodes relative to where they stand and appends to starsTable.
void InGameUIDialog::setup() {
    findParts();
    host::Level* level = currentLevel(runtime());
    if (auto* t = tray.as<host::Tray>()) {
        t->isDefaultTray = true;
        if (level) level->addTray(*t);
    }
    // Below the scores onLayout accepts, so the layout done during setup does not try to refresh a
    // score that has not been shown yet.
    previousScore = -1;
    // showHide returns at once while this is set, so it has to be cleared before the call further
    // down.
    isAnimating = false;
    if (host::GameNode* count = part(mouseCount)) count->setVisible(false);
    visualHeight = 1297;
    scoreUpdateDelay = kScoreUpdateDelay;
    if (host::GameNode* pause = part(menu)) {
        // The handler keeps a reference and resolves it on each click, so a click after the dialog
        // has gone does nothing.
        const core::ObjectRef self = ref();
        pause->rawset(n::onClick, fn(n::onClick, [self] {
                          if (auto* hud = self.as<InGameUIDialog>()) core::callIfBound(hud->runtime().global(n::scene), n::requestMenu, {true});
                      }));
    }
    setUpNextCustomerButton();
    setUpLevelKind();
    host::GameNode* button = part(nextCustomerButton);
    // With no button on offer, the button turns transparent, it and the clock move over by
    // kClockShift, and the clock gets its own frame. This is the end state hideCustomerSpawnButton
    // reaches by animation later in a level.
    if (button && !button->get(n::hasNextCusotmer).truthy()) {
        button->setAlpha(0);
        button->setX(button->x() - kClockShift);
        if (host::GameNode* c = part(clock)) c->setX(c->x() - kClockShift);
        if (host::GameNode* frame = part(clockFrame)) frame->setAlpha(1);
    }
    // Needs isBonus from setUpLevelKind, and has to precede onLayout, which spaces the indicators
    // it finds in starsTable.
    addIndicators();
    const core::TablePtr blueprints = runtime().global(n::blueprints).asTable();
    const core::TablePtr column = blueprints ? blueprints->get(n::BoostButtonsDialog).asTable() : nullptr;
    if (level && column) {
        // The column lives in the level's GUI layer and not under this dialog, so it does not move
        // with the bar. That is why showHide and onLayoutLevelScale pass their calls on to it.
        host::GameNode& node = level->guiLayer().newChild(column);
        boostButtonsContainer = Value(&node);
        if (BoostButtonsDialog* buttons = boostButtons()) buttons->setup();
    }
    onLayout();
    // Not animated, so the bar starts out hidden and already at its hidden place. The booster
    // column exists by now and is told as well.
    showHide(false, false);
    // Placed after the layout, because the score field only then stands where it belongs.
    if (host::GameNode* target = part(coinFollowTarget); target && part(scoreField)) target->setPosition(part(scoreField)->center());
    completionState = 0;
}

void InGameUIDialog::setUpNextCustomerButton() {
    host::GameNode* button = part(nextCustomerButton);
    if (!button) return;
    const host::Level* level = currentLevel(runtime());
    const auto* player = runtime().global(n::player).as<host::Player>();
    // The button is on offer when the level carries its tutorial, or when the player's record
    // shows the tutorial seen or enough progress. Without a player only the level's tutorial
    // counts.
    bool available = level && level->get(n::tutorialId) == Value(n::nextCustomerButtonTutorial);
    if (player) {
        const host::LevelInfo unlocked = host::LevelInfo::read(Value(player->unlockedLevel()));
        available = available || player->tutorialManager().hasSeenTutorial(n::nextCustomerButtonTutorial) || unlocked.chapterID > 2 ||
                    unlocked.levelID > 2;
    }
    // This flag, and not the node's visibility, is what setup, setUpLevelKind and
    // onNextCustomerClicked go by.
    button->rawset(n::hasNextCusotmer, available);
    const core::ObjectRef self = ref();
    button->rawset(n::onClick, fn(n::onClick, [self] {
                       if (auto* hud = self.as<InGameUIDialog>()) hud->onNextCustomerClicked();
                   }));
}

void InGameUIDialog::onNextCustomerClicked() {
    host::Level* level = currentLevel(runtime());
    host::GameNode* button = part(nextCustomerButton);
    // A button the player cannot see (not offered yet, or used up) calls nobody.
    if (!level || !level->isPlaying() || !button || !button->get(n::hasNextCusotmer).truthy()) return;
    const double saved = level->spawnNextCustomer();
    const double length = level->get(n::levelDuration).asNumber(0);
    // The time skipped is passed to the clock as a share of the level: 6000 ms saved of 120000 ms
    // is 0.05. The test for a positive length avoids a division by zero.
    if (auto* c = clock.as<host::Clock>(); c && length > 0) c->incReverseFraction(saved / length);
    level->createTextFloater(Value(Table::of({{n::textId, n::CUSTOMER_CALLED}, {n::x, button->x()}, {n::y, button->y() + 300}})));
    // Milliseconds to seconds with one decimal: 2340 / 100 = 23.4, rounded to 23, then / 10 gives
    // 2.3.
    host::levelLog(runtime(), "hud", "nextCustomer", "called " + core::numberToString(std::round(saved / 100) / 10) + " s early");
    // Asked again after the spawn, since the customer just called may have been the last; the
    // button then goes away for the rest of the level.
    button->rawset(n::hasNextCusotmer, level->hasNextCustomer());
    if (!level->hasNextCustomer()) hideCustomerSpawnButton();
}

void InGameUIDialog::setUpLevelKind() {
    const host::Level* level = currentLevel(runtime());
    const auto* info = runtime().global(n::gameInfo).as<host::GameInfo>();
    // The kind is taken from the level the profile records, so the same level decides here and for
    // the number shown in onLevelInitialized.
    const host::LevelInfo played = playedLevel(runtime(), level);
    challengeMode = info && info->isChallengeLevel(played);
    endlessMode = info && info->isEndlessLevel(played);
    isBonus = challengeMode || endlessMode;
    // Also decides the kind of star floater: tryCreateStarFloater passes it on as the floater's
    // type.
    indicatorType = isBonus ? n::diamond : n::star;
    if (!endlessMode) return;
    if (host::GameNode* count = part(mouseCount)) count->setVisible(true);
    // Overrides what setUpNextCustomerButton decided just before: an endless level never offers
    // the button. setup reads the flag afterwards and hides it.
    if (host::GameNode* button = part(nextCustomerButton)) button->rawset(n::hasNextCusotmer, false);
    if (host::GameNode* box = part(clockContainer)) box->setX(box->x() - kClockShift);
    if (auto* c = clock.as<host::Clock>()) {
        c->rawset(n::clockPastTimeFace, n::clockFrameGold);
        c->set(n::reversed, true);
        c->rawset(n::pointerSpeed, 0.3);
    }
    // Starts on the green face, the state from which updateClockFrame works its way on.
    setFace(1);
}

void InGameUIDialog::addIndicators() {
    host::GameNode* row = part(stars);
    const core::TablePtr blueprints = runtime().global(n::blueprints).asTable();
    // Bonus levels earn diamonds, others stars. Without the row or the blueprint there are no
    // indicators, and starsTable stays as it was.
    const core::TablePtr indicator = blueprints ? blueprints->get(isBonus ? n::small_diamond_earned : n::small_star_earned).asTable() : nullptr;
    if (!row || !indicator) return;
    for (int i = 1; i <= 5; ++i) {
        host::GameNode& node = row->newChild(indicator);
        if (host::GameNode* earned = node.getChild(n::earned)) {
            // The numbered name ("1star_image" to "5star_image") lets onLevelInitialized find the
            // lit image of one indicator from the dialog.
            earned->setName(core::Str(std::to_string(i) + "star_image"));
            // The indicator takes the width of its image plus 10, and rowOfIndicators uses that
            // width as the spacing.
            node.setWidth(earned->width() + 10);
        }
        starsTable->append(Value(&node));
    }
}

void InGameUIDialog::onLevelInitialized() {
    host::Level* level = currentLevel(runtime());
    if (!level) return;
    // Has to be set before updateScore below. With 2 stars already reached, images 1 and 2 are lit
    // here and tryCreateStarFloater starts at 3, so the old ones are not celebrated again.
    completionState = level->calcCompletionState();
    // Stars earned in earlier plays show at once, without a floater.
    for (int i = 1; i <= completionState; ++i) {
        if (host::GameNode* earned = getChild(core::Str(std::to_string(i) + "star_image"))) earned->setVisible(true);
    }
    // Forced, so the label is written even when the score equals the last one shown.
    if (gameplay(*level)) updateScore(true);
    if (auto* c = clock.as<host::Clock>()) c->set(n::endTime, level->get(n::levelDuration));
    if (auto* t = tray.as<host::Tray>()) {
        // A number in forceMaxTraySize takes precedence over the size the level calculates.
        const Value forced = level->get(n::forceMaxTraySize);
        t->maxSize = static_cast<int>(forced.isNumber() ? forced.asInt() : level->calcValueI(n::maxTraySize));
    }
    auto* label = dynamic_cast<host::Label*>(part(episodeText));
    // An endless level shows its own title in smaller type, 15 units further along y, and no level
    // number, so the method ends here for it.
    if (endlessMode) {
        if (label) {
            label->setTextId(n::ENDLESS);
            label->setTextSize(42);
            label->setY(label->y() + 15);
        }
        if (host::GameNode* value = part(episodeValue)) value->setVisible(false);
        return;
    }
    const auto* info = runtime().global(n::gameInfo).as<host::GameInfo>();
    if (info) setText(part(episodeValue), std::to_string(info->getDisplayLevelIdentifier(playedLevel(runtime(), level))));
    if (challengeMode && label) label->setTextId(n::BONUS);
}

void InGameUIDialog::onLevelStart() {
    if (BoostButtonsDialog* buttons = boostButtons()) buttons->onLevelStart();
}

void InGameUIDialog::onTick(double) {
    host::Level* level = currentLevel(runtime());
    if (!level) return;
    // The level is laid out again on every tick of a slide, so that it follows the moving bar; the
    // slide's last step does it once more.
    if (isAnimating) level->call(n::layoutLevel);
    if (!gameplay(*level)) return;
    if (level->isPlaying()) {
        if (auto* c = clock.as<host::Clock>()) c->setTime(level->get(n::elapsedTime).asNumber(0));
        updateClockFrame();
    }
    if (level->isPlaying() || level->get(n::inTutorial).truthy()) {
        // Holds the score back for the first ticks. Once the counter is below zero it stays there,
        // and from then on each tick compares the score. In a tutorial the score is followed even
        // when the level is not playing.
        --scoreUpdateDelay;
        if (scoreUpdateDelay < 0) updateScore(false);
    }
    if (auto* count = core::objectCast<host::Label>(part(mouseCount))) {
        const std::string& mice = miceText(level->get(n::miceFound).asNumber(0));
        // Written only on a change, so an unchanged count does not touch the label on each tick.
        if (count->text() != mice) count->setText(mice);
    }
}

// Formats the count only when it differs from the last one and otherwise returns the stored text.
// The reference points at a member, so its content changes with the next call for another number.
const std::string& InGameUIDialog::miceText(double found) {
    // Compares bit patterns, so a NaN matches itself and is not formatted anew each time, which ==
    // would cause.
    if (!miceShown_ || std::bit_cast<std::uint64_t>(*miceShown_) != std::bit_cast<std::uint64_t>(found)) {
        miceText_ = host::toNumberString(found);
        miceShown_ = found;
    }
    return miceText_;
}

void InGameUIDialog::setFace(int state) {
    currentClockFaceState = state;
    const core::Name* faces[] = {&n::clockFrameGreen, &n::clockFrameOrange, &n::clockFrameRed};
    // States 1, 2 and 3 pick green, orange and red. The clamp keeps the index inside the array,
    // while currentClockFaceState keeps the state as given.
    showImage(part(clock), *faces[std::clamp(state, 1, 3) - 1]);
}

// Moves the face between green, orange and red at the fractions 0.5 and 0.25, in endless mode
// only. A fraction exactly on a limit changes nothing, as each comparison is strict.
void InGameUIDialog::updateClockFrame() {
    auto* c = clock.as<host::Clock>();
    if (!endlessMode || !c) return;
    const double f = c->fraction();
    // One look runs the three tests in turn, so green may turn red at once.
    int state = currentClockFaceState;
    // At 0.2 a green face passes through orange to red in one call. The way back is slower: at 0.6
    // a red face becomes orange in this call and green in the next, because the test for green
    // comes earlier.
    if (state == 1 && f < 0.5) state = 2;
    if (state == 2) {
        if (f > 0.5) {
            state = 1;
        } else if (f < 0.25) {
            state = 3;
        }
    }
    if (state == 3 && f > 0.25) state = 2;
    // The image is set once, for the final state, so a state passed through on the way is not
    // shown.
    if (state != currentClockFaceState) setFace(state);
}

// Writes the score and starts floaters for stars newly reached. An unchanged score is skipped
// unless forced; onLevelInitialized and onLayout force it, the latter because the score field has
// moved.
void InGameUIDialog::updateScore(bool force) {
    const host::Level* level = currentLevel(runtime());
    if (!level) return;
    const double score = level->score();
    if (score == previousScore && !force) return;
    // The coins' target follows the score field, whose place depends on the bar's form.
    if (host::GameNode* target = part(coinFollowTarget); target && part(scoreField)) target->setPosition(part(scoreField)->center());
    setText(part(scoreValue), host::toNumberString(score));
    tryCreateStarFloater();
    previousScore = score;
}

void InGameUIDialog::tryCreateStarFloater() {
    const host::Level* level = currentLevel(runtime());
    if (!level) return;
    const int reached = level->calcCompletionState();
    // One floater for each star passed since the last look: with completionState 1 and 3 reached,
    // stars 2 and 3 get theirs.
    for (int star = completionState + 1; star <= reached; ++star) {
        host::FloaterManager::of(runtime()).addFloater(Table::of({{n::class_, n::FloaterEarnStar}, {n::starId, star}, {n::type, indicatorType}}));
        host::levelLog(runtime(), "hud", indicatorType.view(), std::to_string(star) + " of 5 lit at score " + host::toNumberString(level->score()));
    }
    // Never goes down, so a score that falls and rises again does not bring the same star twice.
    completionState = std::max(completionState, reached);
}

void InGameUIDialog::showMouse() {
    host::GameNode* found = part(mouseFound);
    // The node's own visibility marks the mouse as found, so the effect plays only on the first
    // call.
    if (!found || found->visible()) return;
    found->setVisible(true);
    animate(*found, {Table::of({{n::particle, n::effects}, {n::emitter, n::shop_bought}, {n::ey, -found->height() / 2}})});
}

void InGameUIDialog::hideCustomerSpawnButton() {
    host::GameNode* button = part(nextCustomerButton);
    if (!button) return;
    // Cleared before the animation starts, so a click during the fade calls nobody.
    button->rawset(n::hasNextCusotmer, false);
    button->setEnabled(false);
    if (host::GameNode* sprite = button->getChild(n::nextCustomerSprite)) animate(*sprite, {Table::of({{n::alpha, 0}, {n::duration, 500}})});
    if (host::GameNode* frame = part(clockFrame)) animate(*frame, {Table::of({{n::alpha, 1}, {n::duration, 500}})});
    // Two stages: the button's sprite fades out while the clock's frame fades in, for 500 ms, and
    // after that delay the button and the clock slide together by kClockShift. The targets are
    // absolute, computed from where the nodes stand now.
    for (host::GameNode* node : {button, part(clock)}) {
        if (!node) continue;
        animate(*node, {Table::of({{n::delay, 500}}), Table::of({{n::x, node->x() - kClockShift}, {n::duration, 500}})});
    }
}

// Puts the bar at the end of a slide without animating. Shown is the origin in both forms; hidden
// is off along x for the side bar and along y for the bottom bar, the same places showHideAnimated
// slides to.
void InGameUIDialog::placeContainer(bool shown) {
    host::GameNode* box = part(container);
    if (!box) return;
    box->setPosition(shown ? host::Point{0, 0} : sideForm() ? host::Point{kSideHidden, 0} : host::Point{0, kBottomHidden});
}

void InGameUIDialog::showHide(bool show, bool animated) {
    // A call that comes during a slide is dropped, not queued, and the booster column is not told
    // of it either.
    if (isAnimating) return;
    if (BoostButtonsDialog* buttons = boostButtons()) buttons->onShowHideHUD(show, animated);
    if (animated) {
        showHideAnimated(show);
        return;
    }
    isShowingHUD = show;
    if (host::GameNode* box = part(container)) box->setVisible(show);
    placeContainer(show);
}

void InGameUIDialog::showHideAnimated(bool show) {
    // The booster column has been told by showHide already; the bar itself has nothing to do when
    // it is in the wanted state.
    if (isShowingHUD == show) return;
    isAnimating = true;
    // Set at the start of the slide, so it names the state the bar is heading for, and an onLayout
    // in the meantime places the bar there.
    isShowingHUD = show;
    host::GameNode* box = part(container);
    const core::ObjectRef self = ref();
    // Ends the slide: clears the flag that blocks showHide, then lays the level out for the bar's
    // final place.
    const Value done = fn(n::call, [self] {
        auto* hud = self.as<InGameUIDialog>();
        if (!hud) return;
        hud->isAnimating = false;
        if (host::Level* level = currentLevel(hud->runtime())) level->call(n::layoutLevel);
    });
    const core::Name& axis = sideForm() ? n::x : n::y;
    const double hiddenAt = sideForm() ? kSideHidden : kBottomHidden;
    if (box) {
        // Made visible before sliding in, but hidden only after sliding out, so the movement can
        // be seen both ways.
        if (show) box->setVisible(true);
        core::Values steps = {Table::of({{n::delay, kShowHideDelayMs}}),
                              Table::of({{axis, show ? 0.0 : hiddenAt}, {n::duration, kSlideMs}, {n::ease, n::easeInOut}})};
        if (!show) steps.emplace_back(Table::of({{n::visible, false}}));
        steps.emplace_back(Table::of({{n::call, done}}));
        animate(*box, steps);
    } else {
        // Without a container the closing step would never run, and the flag would block showHide
        // for good.
        isAnimating = false;
    }
    if (host::GameNode* button = part(nextCustomerButton)) {
        // The button is animated on its own, without the bar's delay, and leaves along y in both
        // forms, with the opposite sign to the bottom bar.
        animate(*button, {Table::of({{n::y, show ? 0.0 : -kBottomHidden}, {n::duration, kSlideMs}, {n::ease, n::easeInOut}})});
    }
}

double InGameUIDialog::getVerticalHUDVisibleWidth() const {
    // A bar along the bottom covers no width of the level.
    if (!sideForm()) return 0;
    const host::GameNode* box = part(container);
    // Uses the container's present x, so the width shrinks as the bar slides out: at x = -100 it
    // is 100 units less, before scaling. Once the bar is far enough out the result stays at 0.
    const double width = (380 + (box ? box->x() : 0) - kClockShift) * scaleX();
    return std::max(0.0, width);
}

void InGameUIDialog::onLayoutLevelScale(double width, double height, double scale, const Value& flag) {
    if (BoostButtonsDialog* buttons = boostButtons()) buttons->onLayoutLevelScale(width, height, scale, flag);
    if (host::GameNode* box = part(clockContainer)) {
        const double unitHeight = runtime().service<host::NodeWorld>().unitHeight();
        // Without the flag, y is measured in the level's scale: a unit height of 1500 at scale 0.5
        // gives 100 - 3000 = -2900. A scale of zero or less is taken as 1, so the division holds.
        box->setPosition(flag.truthy() ? host::Point{400, 90} : host::Point{170, 100 - unitHeight / (scale > 0 ? scale : 1)});
    }
    // Keeps the clock level with the button, 5 units off, whatever moved the button last.
    if (host::GameNode* c = part(clock); c && part(nextCustomerButton)) c->setY(part(nextCustomerButton)->y() - 5);
}

// Picks the bar's form from the screen's proportions and rebuilds it only when the form changes.
// isSideMenu holds no boolean before the first layout, so that one always goes through.
void InGameUIDialog::onLayout() {
    const host::NodeWorld& world = runtime().service<host::NodeWorld>();
    const bool side = world.unitHeight() > 0 && world.unitWidth() / world.unitHeight() > kSideFormRatio;
    if (isSideMenu.isBool() && isSideMenu.asBool() == side) return;
    isSideMenu = side;
    const std::string prefix = side ? "images/gui/hud/side_" : "images/gui/hud/";
    showImage(part(background), core::Str(prefix + "gui_bar"));
    showImage(part(scoreField), core::Str(prefix + "score_field"));
    // The tray has one image for each size, so maxSize becomes part of the image's name.
    if (auto* t = tray.as<host::Tray>()) t->setImage(core::Str(prefix + "tray" + std::to_string(t->maxSize)));
    showImage(part(calendar), n::levelArea);
    side ? layoutSide() : layoutBottom();
    // The new form has another hidden place, so the bar is put back to its shown or hidden state
    // after the parts are laid out.
    if (host::GameNode* box = part(container)) box->setVisible(isShowingHUD);
    placeContainer(isShowingHUD);
    const host::Level* level = currentLevel(runtime());
    // Brings the coins' target to the score field's new place. Skipped while previousScore is
    // still -1, before the first score has been shown.
    if (level && gameplay(*level) && previousScore >= 0) updateScore(true);
}

namespace {

// Puts the indicators in a row centred on the row's origin, each `scale` of its size.
void rowOfIndicators(const core::TablePtr& indicators, double scale) {
    // Indices run from 1. Five indicators of width 100 at scale 0.5 make 250 in total; x starts at
    // -125 and the centres fall at -100, -50, 0, 50 and 100.
    const std::size_t count = indicators->length();
    double total = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        if (auto* node = indicators->get(static_cast<std::int64_t>(i)).as<host::GameNode>()) total += node->width() * scale;
    }
    double x = -total / 2;
    for (std::size_t i = 1; i <= count; ++i) {
        auto* node = indicators->get(static_cast<std::int64_t>(i)).as<host::GameNode>();
        if (!node) continue;
        node->setScale(scale);
        node->setPosition({x + node->width() * scale / 2, 0});
        x += node->width() * scale;
    }
}

void place(host::GameNode* node, double x, double y, double scale = 1) {
    if (!node) return;
    node->setPosition({x, y});
    node->setScale(scale);
}

}  // namespace

// A bar 1300 high along the left edge, its parts from the top down.
void InGameUIDialog::layoutSide() {
    constexpr double mid = 115;
    if (host::GameNode* bar = part(background)) {
        // Centred at -650 with a height of 1300, the bar spans y from -1300 to 0 in the container.
        bar->setPosition({mid, -650});
        bar->setHeight(1300);
    }
    if (host::GameNode* sparkles = part(backgroundSparkles)) {
        place(sparkles, mid, -650, 1.3);
        // Turned to run along the upright bar; layoutBottom has to set it back to 0.
        sparkles->setRotation(90);
    }
    place(part(menu), mid, -1220, runtime().global(n::isPhone).truthy() ? 1.18 : 1);
    place(part(calendar), mid, -1080);
    place(part(scoreText), mid, -950);
    place(part(scoreField), mid, -880);
    place(part(stars), mid, -1000);
    // Half size, so that the row fits the narrow bar; layoutBottom restores full size.
    rowOfIndicators(starsTable, 0.5);
    place(part(mouseHole), mid, -740);
    place(part(tray), mid, -300, 1.1);
    if (auto* t = tray.as<host::Tray>()) t->setVerticalLayout(true);
}

// A bar 2048 wide along the bottom, its parts from the left.
void InGameUIDialog::layoutBottom() {
    constexpr double row = -100;
    if (host::GameNode* bar = part(background)) {
        bar->setPosition({1024, row});
        bar->setWidth(2048);
        bar->setRotation(0);
    }
    if (host::GameNode* sparkles = part(backgroundSparkles)) {
        place(sparkles, 1024, row, 1);
        sparkles->setRotation(0);
    }
    place(part(menu), 80, row, runtime().global(n::isPhone).truthy() ? 1.18 : 1);
    place(part(tray), 200, row);
    if (auto* t = tray.as<host::Tray>()) t->setVerticalLayout(false);
    place(part(calendar), 760, row);
    host::GameNode* text = part(scoreText);
    const double textWidth = text ? text->width() : 0;
    place(text, 960, row);
    host::GameNode* field = part(scoreField);
    // Text and field share 340 units. A text 140 wide is centred on 960 and ends at 1030; the
    // field gets 200, from 1030 to 1230. A text wider than 340 leaves the field no width, never a
    // negative one.
    const double fieldWidth = std::max(0.0, 340 - textWidth);
    const double fieldLeft = 960 + textWidth / 2;
    if (field) {
        field->setWidth(fieldWidth);
        place(field, fieldLeft + fieldWidth / 2, row);
    }
    constexpr double holeX = 1960;
    place(part(mouseHole), holeX, row);
    // Midway between the field's right end and the mouse hole: (1230 + 1960) / 2 = 1595 in the
    // example above.
    place(part(stars), (fieldLeft + fieldWidth + holeX) / 2, row);
    rowOfIndicators(starsTable, 1);
}

void InGameUIDialog::bind(core::ClassBuilder<InGameUIDialog>& b) {
    using T = InGameUIDialog;
    // The strings are the names under which the runtime reaches these members. Changing one breaks
    // a lookup by name without any error when the C++ is built.
    b.field<&T::container>("container");
    b.field<&T::clock>("clock");
    b.field<&T::tray>("tray");
    b.field<&T::scoreValue>("scoreValue");
    b.field<&T::mouseCount>("mouseCount");
    b.field<&T::mouseFound>("mouseFound");
    b.field<&T::nextCustomerButton>("nextCustomerButton");
    b.field<&T::episodeText>("episodeText");
    b.field<&T::episodeValue>("episodeValue");
    b.field<&T::boostButtonsContainer>("boostButtonsContainer");
    b.field<&T::starsTable>("starsTable");
    b.field<&T::completionState>("completionState");
    b.field<&T::indicatorType>("indicatorType");
    b.field<&T::challengeMode>("challengeMode");
    b.field<&T::endlessMode>("endlessMode");
    b.field<&T::isBonus>("isBonus");
    b.field<&T::isSideMenu>("isSideMenu");
    b.field<&T::isShowingHUD>("isShowingHUD");
    b.field<&T::isAnimating>("isAnimating");
    b.field<&T::previousScore>("previousScore");
    b.field<&T::scoreUpdateDelay>("scoreUpdateDelay");
    b.field<&T::currentClockFaceState>("currentClockFaceState");
    b.field<&T::visualHeight>("visualHeight");
    b.method<&T::setup>("setup");
    b.method<&T::onLevelInitialized>("onLevelInitialized");
    b.method<&T::onLevelStart>("onLevelStart");
    b.method<&T::showHide>("showHide");
    b.method<&T::showHideAnimated>("showHideAnimated");
    b.method<&T::onLayoutLevelScale>("onLayoutLevelScale");
    b.method<&T::getVerticalHUDVisibleWidth>("getVerticalHUDVisibleWidth");
    b.method<&T::showMouse>("showMouse");
    b.method<&T::onLayout>("onLayout");
    b.method<&T::updateClockFrame>("updateClockFrame");
    b.method<&T::updateScore>("updateScore");
    b.method<&T::tryCreateStarFloater>("tryCreateStarFloater");
    b.method<&T::hideCustomerSpawnButton>("hideCustomerSpawnButton");
}

}  // namespace atelier::game
