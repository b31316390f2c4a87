/*
 * Builds a button for each booster in the level spec that the registry knows, and keeps the button
 * in step with its booster. initBoostButtons reads the spec, and addButton wires each pair with
 * two handlers: the booster's onStateChanged leads to onBoostStateChanged, the button's onClick to
 * onBoostClicked. From then on the frame tick drives the boosters through updateBoosts, which
 * redraws the fan of those active or cooling down. The pairs in entries_ are object references
 * resolved at each use, so one that no longer resolves is skipped. Showing and hiding moves the
 * buttons along x, and isAnimating holds off new requests meanwhile.
 */
#include "game/boosts/BoostButtonsDialog.hpp"

#include <cmath>
#include <numbers>

#include "core/Runtime.hpp"
#include "game/boosts/Boost.hpp"
#include "game/boosts/BoostRegistry.hpp"
#include "game/boosts/boostNames.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/GameInfo.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Table;
using core::Value;

namespace {

// Taken when the fan node gives no number for its own clipFanRadius.
constexpr double kFanRadius = 80;
constexpr int kFanPoints = 14;  // set round the centre, which is the fan's first point

// Null when the game info, the player, the current level or the spec is absent, which
// initBoostButtons takes as a level without boosters.
core::TablePtr levelBoostsOfCurrentLevel(core::Runtime& rt) {
    const auto* info = rt.global(n::gameInfo).as<host::GameInfo>();
    const auto* player = rt.global(n::player).as<host::Player>();
    if (!info || !player || !player->currentLevel()) return nullptr;
    const core::TablePtr spec = info->getLevelSpec(host::LevelInfo::read(Value(player->currentLevel()))).asTable();
    return spec ? spec->get(n::levelBoosts).asTable() : nullptr;
}

// A null node or one that is not a Label is passed over, so a button blueprint may leave the
// amount label out.
void setLabelText(host::GameNode* node, std::int64_t amount) {
    if (auto* label = dynamic_cast<host::Label*>(node)) label->setText(std::to_string(amount));
}

}  // namespace

// References that no longer resolve are left out, so an index in the result need not match one in
// entries_ or in buttons().
std::vector<Boost*> BoostButtonsDialog::boosters() const {
    std::vector<Boost*> out;
    for (const Entry& e : entries_) {
        if (auto* b = e.booster.as<Boost>()) out.push_back(b);
    }
    return out;
}

std::vector<host::GameNode*> BoostButtonsDialog::buttons() const {
    std::vector<host::GameNode*> out;
    for (const Entry& e : entries_) {
        if (auto* b = e.button.as<host::GameNode>()) out.push_back(b);
    }
    return out;
}

// Call it once per dialog, since it adds to entries_ without clearing what is there.
void BoostButtonsDialog::initBoostButtons() {
    const core::TablePtr list = levelBoostsOfCurrentLevel(runtime());
    boostsDesc = list ? Value(list) : Value();
    if (!list) return;
    const BoostRegistry& registry = runtime().service<BoostRegistry>();
    for (std::size_t k = 0; k < list->length(); ++k) {
        // List keys start at 1 and k at 0. A skipped entry still uses up its row: if the second of
        // three types is unknown, the buttons stand in rows 0 and 2.
        const core::TablePtr entry = list->get(static_cast<std::int64_t>(k + 1)).asTable();
        Boost* booster = entry ? registry.find(entry->get(n::type)) : nullptr;
        if (!booster) continue;
        // The level's values go in before addButton, which reads the amount and infinite() to lay
        // the button out.
        booster->setValues(entry->get(n::boostValue), entry->get(n::duration), entry->get(n::cooldown), entry->get(n::amount), Value());
        addButton(*booster, k);
    }
}

// Creates the button in row k and ties it to the booster. A missing blueprint throws, while a
// missing icon, label or fan inside the blueprint is tolerated.
void BoostButtonsDialog::addButton(Boost& booster, std::size_t k) {
    const core::TablePtr blueprints = runtime().global(n::blueprints).asTable();
    const core::TablePtr setup = blueprints ? blueprints->get(n::game_boost_button).asTable() : nullptr;
    if (!setup) throw core::Error("blueprints.game_boost_button is missing");
    host::GameNode& button = newChild(setup);
    // With the default offset of 160, row 2 lands at y 320.
    button.setY(buttonOffset * static_cast<double>(k));
    host::GameNode* icon = button.getChild(n::icon);
    if (auto* sprite = dynamic_cast<host::Sprite*>(icon)) sprite->setImage(booster.iconPath);
    host::GameNode* amountLabel = button.getChild(n::amount_label);
    setLabelText(amountLabel, booster.getAmount());
    host::GameNode* fill = button.getChild(n::cooldown_fill);
    if (auto* fan = dynamic_cast<host::ClipFanSprite*>(fill)) {
        // At least 15 points, the centre and 14 on the rim, because the redraw writes indices 1 to
        // 14. A blueprint asking for 10 gets 15, one asking for 20 keeps 20.
        fan->setPointCount(static_cast<std::size_t>(std::max<std::int64_t>(kFanPoints + 1, fan->get(n::clipFanPointAmount).asInt(0))));
        // Turns the fan black but keeps the alpha it came with.
        fan->setColor(host::Color{fan->color().a, 0, 0, 0});
    }
    button.setAlpha(1);
    // The parts are kept as fields of the button, where the later redraws fetch the label and the
    // fan without searching the children again.
    button.rawset(n::icon, Value(icon));
    button.rawset(n::amountLabel, Value(amountLabel));
    button.rawset(n::cooldownFill, Value(fill));
    // onBoostStateChanged and the fan redraw find the button through this field and do nothing
    // while it is unset.
    booster.button = Value(&button);
    if (booster.infinite()) {
        if (amountLabel) amountLabel->setVisible(false);
        if (host::GameNode* bg = button.getChild(n::amount_bg)) bg->setVisible(false);
    }
    entries_.push_back(Entry{booster.ref(), button.ref()});

    // The handlers capture references instead of pointers, since the runtime may keep them longer
    // than the dialog or the booster lives. Each call resolves both and does nothing if one is
    // gone.
    const core::ObjectRef self = ref();
    const core::ObjectRef boosterRef = booster.ref();
    booster.rawset(n::onStateChanged, Value(core::makeFunction(n::onStateChanged, [self, boosterRef](const core::Values&) -> core::Values {
        auto* dialog = self.as<BoostButtonsDialog>();
        auto* b = boosterRef.as<Boost>();
        if (dialog && b) dialog->onBoostStateChanged(*b);
        return {};
    })));
    // Comes after the button and the state handler are set, so a state change raised in onInit
    // already reaches the dialog.
    booster.onInit();
    button.rawset(n::onClick, Value(core::makeFunction(n::onClick, [self, boosterRef](const core::Values&) -> core::Values {
        auto* dialog = self.as<BoostButtonsDialog>();
        auto* b = boosterRef.as<Boost>();
        return {dialog && b && dialog->onBoostClicked(*b)};
    })));
}

// Readiness is tested before anything changes, so a refused click returns false and leaves the
// boosters as they were. The loop runs after activate and does not leave out the booster just
// fired: takeSharedCooldown is called on that one too.
bool BoostButtonsDialog::onBoostClicked(Boost& booster) {
    if (!ops::isReady(booster)) return false;
    booster.activate();
    for (Boost* other : boosters()) other->takeSharedCooldown();
    return true;
}

void BoostButtonsDialog::onTick(double dt) {
    if (entries_.empty()) return;
    const host::Level* level = host::Level::current(runtime());
    // The booster clock is the level's: it holds while the level is paused.
    if (!level || !level->get(n::isGamePlayLevel).truthy() || level->isPaused()) return;
    updateBoosts(dt);
}

void BoostButtonsDialog::updateBoosts(double dt) {
    // The boosters as they stand now, in room kept from the last frame (a call made meanwhile
    // finds none kept and makes its own).
    static thread_local std::vector<Boost*> room;
    // Moving the vector out leaves the kept one empty, so a nested call cannot write over the list
    // this call is walking.
    std::vector<Boost*> list = std::move(room);
    list.clear();
    for (const Entry& e : entries_) {
        if (auto* b = e.booster.as<Boost>()) list.push_back(b);
    }
    // The destructor hands the storage back on every way out, also when a tick throws. The
    // pointers in it are stale by the next frame, hence the clear above.
    struct GiveBack {
        std::vector<Boost*>& list;
        ~GiveBack() { room = std::move(list); }
    } giveBack{list};
    // Walks the copied list, so a tick that leads to a change of entries_ does not upset the loop.
    for (Boost* booster : list) {
        booster->tick(dt);
        // The state is read after the tick, so a booster that passed from active to cooldown in
        // this frame is already drawn as cooling down.
        if (booster->currentState == Boost::stateActive) updateBoostButtonCooldownAnimation(*booster, true);
        if (booster->currentState == Boost::stateCooldown) updateBoostButtonCooldownAnimation(*booster, false);
    }
}

// Spreads the 14 rim points evenly over an arc that starts at (0, -radius) and covers the given
// share of a full turn. With radius 80, a share of 0.25 ends at (80, 0) and one of 0.5 at (0, 80).
// A share of 0 puts all the points on the same spot, so the fan covers nothing.
void BoostButtonsDialog::updateBoostButtonCooldownAnimation(Boost& booster, bool growing) {
    auto* button = booster.button.as<host::GameNode>();
    auto* fan = button ? button->rawget(n::cooldownFill).as<host::ClipFanSprite>() : nullptr;
    if (!fan) return;
    const double f = booster.getProgressFraction();
    // At a progress of 0.25 the growing fan covers a quarter, the shrinking one three quarters.
    const double share = growing ? f : 1 - f;
    const double radius = fan->get(n::clipFanRadius).asNumber(kFanRadius);
    for (int i = 0; i < kFanPoints; ++i) {
        // Dividing by 13, not 14, makes the last point fall exactly on the end of the share.
        const double t = share * i / (kFanPoints - 1);
        const double a = std::numbers::pi - 2 * std::numbers::pi * t;
        fan->setClipFanPointLocation(static_cast<std::size_t>(i + 1), host::Point{radius * std::sin(a), radius * std::cos(a)});
    }
}

void BoostButtonsDialog::onBoostStateChanged(Boost& booster) {
    auto* button = booster.button.as<host::GameNode>();
    if (!button) return;
    setLabelText(button->rawget(n::amountLabel).as<host::GameNode>(), booster.getAmount());
    // A button that names no image for the state keeps the background it has.
    const Value background = button->get(booster.isActive() ? n::activeBackground : n::readyBackground);
    if (auto* sprite = dynamic_cast<host::Sprite*>(button); sprite && background.isString()) sprite->setImage(background.asStr());
    // updateBoosts redraws only active and cooling boosters, so the fan of these two resting
    // states has to be set here, once, on entry.
    if (booster.currentState == Boost::stateReady) updateBoostButtonCooldownAnimation(booster, true);
    if (booster.currentState == Boost::stateUsedUp) updateBoostButtonCooldownAnimation(booster, false);
}

void BoostButtonsDialog::onLayoutLevelScale(double width, double height, double scale, const Value&) {
    // Written this way round the test also turns away NaN, along with zero and negative scales
    // that would spoil the divisions below.
    if (!(scale > 0)) return;
    const double unitWidth = runtime().service<host::NodeWorld>().unitWidth();
    // With a unit width of 2000, a width of 1000, a height of 600, a scale of 2 and the default
    // offsets, x is 500 - 75 = 425 and y is -300 + 340 = 40.
    setX((unitWidth - width) / scale - offsetX);
    setY(-height / scale + offsetY);
}

void BoostButtonsDialog::onShowHideHUD(bool show, bool animated) {
    // A request that comes while isAnimating is set is dropped, not queued.
    if (isAnimating || entries_.empty()) return;
    if (animated) {
        showHideAnimated(show);
        return;
    }
    isShowingHUD = show;
    for (host::GameNode* button : buttons()) button->setX(show ? 0 : kHiddenX);
}

void BoostButtonsDialog::showHideAnimated(bool show) {
    if (isShowingHUD == show) return;
    // Both fields change before the first button moves, so isShowingHUD tells where the buttons
    // are heading, not where they are.
    isAnimating = true;
    isShowingHUD = show;
    const std::vector<host::GameNode*> list = buttons();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const double k = static_cast<double>(i + 1);
        // The first two buttons wait 1200 and 1400 ms when showing, but 200 and 400 ms when
        // hiding.
        const double wait = show ? kShowDelayMs + kStaggerMs * k : kStaggerMs * k;
        animate(*list[i], {Table::of({{n::delay, wait}}),
                           Table::of({{n::x, show ? 0 : kHiddenX}, {n::duration, kSlideMs}, {n::ease, n::easeInOut}})});
    }
    const core::ObjectRef self = ref();
    // The same wait serves both directions: three buttons give 1000 + 3 * 200 = 1600 ms before
    // isAnimating is cleared.
    const double settled = kShowDelayMs + kStaggerMs * static_cast<double>(list.size());
    animate(*this, {Table::of({{n::delay, settled}, {n::call, Value(core::makeFunction(n::call, [self](const core::Values&) -> core::Values {
                                                           if (auto* d = self.as<BoostButtonsDialog>()) d->isAnimating = false;
                                                           return {};
                                                       }))}})});
}

void BoostButtonsDialog::activateBooster(bool enabled) {
    for (host::GameNode* button : buttons()) {
        button->setClickable(enabled);
        button->setEnabled(enabled);
    }
}

void BoostButtonsDialog::bind(core::ClassBuilder<BoostButtonsDialog>& b) {
    using T = BoostButtonsDialog;
    b.field<&T::buttonOffset>("buttonOffset");
    b.field<&T::offsetX>("offsetX");
    b.field<&T::offsetY>("offsetY");
    b.field<&T::boostsDesc>("boostsDesc");
    b.field<&T::isShowingHUD>("isShowingHUD");
    b.field<&T::isAnimating>("isAnimating");
    b.method<&T::setup>("setup");
    b.method<&T::onLevelStart>("onLevelStart");
    b.method<&T::onLayoutLevelScale>("onLayoutLevelScale");
    b.method<&T::onShowHideHUD>("onShowHideHUD");
    b.method<&T::showHideAnimated>("showHideAnimated");
    b.method<&T::initBoostButtons>("initBoostButtons");
    b.method<&T::updateBoosts>("updateBoosts");
    b.method<&T::updateBoostButtonCooldownAnimation>("updateBoostButtonCooldownAnimation");
    b.method<&T::onBoostStateChanged>("onBoostStateChanged");
    b.method<&T::activateBooster>("activateBooster");
}

}  // namespace atelier::game
