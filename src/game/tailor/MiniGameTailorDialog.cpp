/*
 * Runs a tailor level's minigames one at a time inside a frame with a time bar and a dress
 * preview. createMinigame looks up the description an entry names, applies the entry's overrides
 * and passes the minigame to activateMiniGame, which opens and starts it. From then on onTick
 * lowers progresCounter from 1 towards 0, and updateProgress ends the minigame at 0.
 * createMinigame stores the entry's frame in minigameFrame, and UpdateDressFrame shows it when the
 * bar has run out. UpdateMinigamePreview has to run before that store, because it resets the frame
 * to -1.
 */
#include "game/tailor/MiniGameTailorDialog.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/tailor/InTailorLevelUIDialog.hpp"
#include "game/tailor/MiniGameTailor.hpp"
#include "game/tailor/tailorDialogs.hpp"
#include "game/tailor/tailorNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = tailorNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// The entries in more are set after the three basic keys, so a key given there replaces the basic
// value.
TablePtr sprite(const core::Str& name, const char* image, std::initializer_list<std::pair<Value, Value>> more = {}) {
    TablePtr t = Table::of({{n::class_, n::Sprite}, {n::name, name}, {n::image, image}});
    for (const auto& e : more) t->set(e.first, e.second);
    return t;
}


}  // namespace

TablePtr MiniGameTailorDialog::description(core::Runtime& rt) {
    const host::NodeWorld& world = rt.service<host::NodeWorld>();
    // x is minus half the width (1730 / 2 = 865), so the left-anchored fill starts half a bar to
    // the left of the origin. updateProgress drains it by moving a clip rectangle and leaves its
    // width alone.
    const TablePtr fill = sprite(n::CounterBar, "images/gui/TailorMG/longbar_fill", {{n::width, 1730}, {n::anchor, n::left}, {n::x, -865}});
    const TablePtr bar = sprite(n::Counter, "images/gui/TailorMG/longbar", {{n::width, 1730}, {n::y, 70}, {n::children, Table::list({Value(fill)})}});
    // Both pictures are empty until UpdateMinigamePreview chooses them. The dress is a child of
    // the mannequin, so it moves and scales with it.
    const TablePtr dress = sprite(n::dress, "", {{n::frame, 0}, {n::visible, false}});
    const TablePtr mannequin = sprite(n::mannequin, "", {{n::x, 120}, {n::children, Table::list({Value(dress)})}});
    // The unit sizes are read once, when the description is built, and are only starting values:
    // onLayoutLevelScale sets the dialog's size again.
    return Table::of({{n::class_, n::MiniGameTailorDialog},
                      {n::name, "MiniGameTailor"},
                      {"playShowHideSound", false},
                      {"doDarkenBackground", false},
                      {"closeOnEscape", false},
                      {n::width, world.unitWidth()},
                      {n::height, world.unitHeight()},
                      {n::alpha, 0},
                      {n::children, Table::list({sprite(n::BigFrameBG, "images/gui/TailorMG/tlo_nowe", {{n::anchor, n::center}}),
                                                 sprite(n::smallFrameBG, "images/gui/TailorMG/tailor_purplebar_50pt",
                                                        {{n::anchor, n::right}, {n::children, Table::list({Value(mannequin)})}}),
                                                 Table::of({{n::class_, n::GameNode},
                                                            {n::name, n::CounterHolder},
                                                            {n::children, Table::list({sprite(n::CounterGui, "images/gui/hud/gui_bar",
                                                                                              {{n::width, world.unitWidth()}, {"rotation", 180}, {n::anchor, "bottom"}}),
                                                                                       sprite(n::topSparkles, "images/gui/hud/sparkles", {{n::anchor, n::top}}),
                                                                                       bar})}})})}});
}

MiniGameTailorDialog::MiniGameTailorDialog(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) {}

void MiniGameTailorDialog::init(const TablePtr& setupTable) {
    host::MirtDialog::init(setupTable);
    // Assigned after the base init, so these values replace whatever it left in the fields. A
    // minigameFrame of -1 means that no dress change is waiting.
    offsetWidth = 0;
    timeStopped = false;
    miniGameType = Value("");
    minigameFrame = Value(-1);
}

// With the type cleared, the next createMinigame sees a change of type and builds the preview
// again, even for the type shown before.
void MiniGameTailorDialog::setup() { miniGameType = Value(""); }

void MiniGameTailorDialog::createMinigame(const Value& entryValue) {
    core::Runtime& rt = runtime();
    host::Level* level = host::Level::current(rt);
    const TablePtr entry = entryValue.asTable();
    if (!level || !entry) return;
    level->set(n::endLevelDelay, 10);
    const TablePtr registry = rt.global(n::minigamesTailor).asTable();
    const Value id = entry->get(n::minigameID);
    const TablePtr desc = registry ? registry->get(id).asTable() : nullptr;
    rt.assertion(desc != nullptr, "no tailor minigame '" + rt.toText(id) + "' in minigamesTailor");
    // The cast gives null for a dialog of another class too, so a description with the wrong class
    // takes the same way out as a missing one.
    auto* game = desc ? dynamic_cast<MiniGameTailor*>(createTailorDialog(rt, Value(desc))) : nullptr;
    if (!game) {
        // The level goes on without it rather than waiting for ever.
        level->call(n::NextMinigame, {1});
        return;
    }
    const host::NodeWorld& world = rt.service<host::NodeWorld>();
    game->setPosition({world.unitWidth() / 2, world.unitHeight() / 2});
    const Value type = game->get(n::type);
    // Minigames of one type in a row share a preview. It is rebuilt on a change of type only, so
    // the dress keeps the frame it has reached.
    if (type != miniGameType) {
        miniGameType = type;
        const TablePtr previews = rt.global(n::miniGameTypes).asTable();
        UpdateMinigamePreview(previews ? previews->get(type) : Value());
    }
    // Has to follow the preview update, which is where correct gets its value. A later minigame of
    // the same type receives the table stored then.
    if (correct.isTable()) game->set(n::correct, correct);
    minigameFrame = entry->get(n::frame);
    for (const core::Str* key : {&n::lastLevel, &n::colors, &n::checkCounter, &n::coinCounterLeftOffset, &n::coinCounterRightOffset}) {
        // A key the entry leaves out is not written, so the value from the minigame's own
        // description stands.
        if (!entry->get(*key).isNil()) game->set(*key, entry->get(*key));
    }
    // Unlike the keys above, traits is written in every case, as an empty string when the entry
    // has none. activateMiniGame reads it back into minigameTraits.
    game->set(n::traits, entry->get(n::traits).isNil() ? Value("") : entry->get(n::traits));
    const TablePtr values = entry->get(n::values).asTable();
    // A list in the entry wins over the minigame's own only when it has elements. The coin count
    // is the length of the list in use, or 0 when there is none.
    if (values && values->length() > 0) {
        game->set(n::values, Value(values));
        game->coinCounter = static_cast<int>(values->length());
    } else {
        const TablePtr own = game->get(n::values).asTable();
        game->coinCounter = own ? static_cast<int>(own->length()) : 0;
    }
    const Value seconds = entry->get(n::secondsToLose);
    // The entry gives seconds and the field holds milliseconds: 12 becomes 12000. A missing,
    // non-numeric or zero entry falls back to the minigame's own time, which is taken as
    // milliseconds already.
    secondsToLose = seconds.isNumber() && seconds.asNumber() != 0 ? seconds.asNumber() * 1000 : game->secondsToLose;
    if (!(secondsToLose > 0)) {
        // A bar of no length would drain by a division by nothing.
        rt.assertion(false, "tailor minigame '" + rt.toText(id) + "' has no time limit (secondsToLose " + rt.toText(seconds) + ")");
        secondsToLose = kDefaultTime;
    }
    // Written back so that the minigame and the bar work with the same time, whichever source it
    // came from.
    game->secondsToLose = secondsToLose;
    // A minigame whose own strip is an empty string keeps it, whatever the entry names.
    if (!entry->get(n::linkedFrameStrip).isNil() && game->get(n::linkedFrameStrip) != Value("")) game->set(n::linkedFrameStrip, entry->get(n::linkedFrameStrip));
    const Value after = entry->get(n::showbigFrameBackgroundAfterStep);
    // Zero counts as not given here, just like nil.
    if (!after.isNil() && after != Value(0)) game->set(n::showbigFrameBackgroundAfterStep, after);
    if (entry->get(n::previousLinkedFrameStripAlwaysShown).truthy()) game->set(n::previousLinkedFrameStripAlwaysShown, true);
    game->set(n::minigameID, id);
    game->inTailorUIDialog = Value(this);
    game->counter = Value(part(n::Counter));
    game->bigframe = Value(part(n::BigFrameBG));
    game->smallframe = Value(part(n::smallFrameBG));
    host::levelLog(rt, "minigame", "started", rt.toText(id) + " for " + core::numberToString(secondsToLose / 1000) + " s, " + std::to_string(game->coinCounter) + " coins");
    // The bar has to be full before the minigame starts, or it would begin with what the last one
    // left.
    progresCounter = 1;
    activateMiniGame(Value(game));
}

void MiniGameTailorDialog::activateMiniGame(const Value& minigame) {
    auto* game = minigame.as<MiniGameTailor>();
    if (!game) return;
    core::Runtime& rt = runtime();
    const host::NodeWorld& world = rt.service<host::NodeWorld>();
    // Stored before the minigame opens and the level is laid out, because onLayoutLevelScale and
    // onTick reach the minigame through this field.
    activeMiniGame = minigame;
    // The same fractions as in onLayoutLevelScale: a world of 1800 by 1000 units gives 1200 by
    // 800. Change both places together.
    game->setWidth(world.unitWidth() * 4 / 6);
    game->setHeight(world.unitHeight() * 4 / 5);
    game->minigameTraits = game->get(n::traits);
    openTailorDialog(rt, *game);
    game->start();
    if (host::Level* level = host::Level::current(rt)) level->layoutLevel();
}

// Time runs only on an unpaused gameplay level, while the minigame is started and not finished and
// timeStopped is off. Ticks that fail a check are dropped, not saved up, so the bar goes on later
// from where it stood.
void MiniGameTailorDialog::onTick(double dt) {
    host::Level* level = host::Level::current(runtime());
    auto* game = activeMiniGame.as<MiniGameTailor>();
    if (!level || !game || !level->get(n::isGamePlayLevel).truthy() || level->isPaused() || timeStopped) return;
    if (game->started && !game->finished) updateProgress(-dt);
}

// delta is signed milliseconds: a negative one drains the bar and a positive one refills it. With
// a length of 10000, a delta of -16 lowers progresCounter by 0.0016. The clamp keeps it within 0
// and 1, so the end is met at exactly 0.
void MiniGameTailorDialog::updateProgress(double delta) {
    const double length = secondsToLose > 0 ? secondsToLose : kDefaultTime;
    progresCounter = std::clamp(progresCounter + delta / length, 0.0, 1.0);
    if (host::GameNode* fill = part(n::CounterBar)) {
        const double w = fill->width();
        // The rectangle keeps its width and slides left as time passes. For a width of 1730 it
        // spans -865 to 865 at 1, -1730 to 0 at 0.5, and -2595 to -865 at 0.
        fill->setClipRect({w * (progresCounter - 1.5), -100, w, 200});
    }
    auto* game = activeMiniGame.as<MiniGameTailor>();
    if (!game) return;
    game->CheckFade(progresCounter);
    if (progresCounter > 0) return;
    // The end of the minigame: dress first, then coins, then the win. Nothing here records that
    // this was done; onTick stops coming back only once finished is set.
    UpdateDressFrame();
    game->countCoins();
    game->onMinigameWon();
}

void MiniGameTailorDialog::UpdateMinigamePreview(const Value& previewValue) {
    // Drops a frame left by an earlier minigame. This happens before the checks below, so it holds
    // even when there is no preview to show.
    minigameFrame = Value(-1);
    const TablePtr p = previewValue.asTable();
    auto* mannequin = dynamic_cast<host::Sprite*>(part(n::mannequin));
    auto* dress = dynamic_cast<host::Sprite*>(part(n::dress));
    if (!p || !mannequin || !dress) return;
    mannequin->setImage(core::fromValue<core::Str>(p->get(n::image)));
    mannequin->setScale(p->get(n::scale).asNumber(1));
    host::Point at;
    host::pointFromValue(p->get(n::location), at);
    mannequin->setPosition(at);
    const TablePtr dresses = p->get(n::dress).asTable();
    const host::Level* level = host::Level::current(runtime());
    // The type's preview holds a table of dresses, and the level's dressImage value is the key
    // that picks one of them.
    const TablePtr d = dresses && level ? dresses->get(level->get(n::dressImage)).asTable() : nullptr;
    if (!d) {
        dress->setImage(core::Str(""));
        return;
    }
    dress->setImage(d->get(n::image).isString() ? d->get(n::image).asStr() : core::Str(""));
    correct = d->get(n::correct);
    // A dress may bring its own mannequin picture, which replaces the general one set above.
    if (d->get(n::preview).isString()) mannequin->setImage(d->get(n::preview).asStr());
    if (d->get("rotation").isNumber()) dress->setRotation(d->get("rotation").asNumber());
    if (d->get(n::scale).isNumber()) dress->setScale(d->get(n::scale).asNumber());
    // A dress with a frame number is visible from the start. Otherwise its visibility is left
    // alone, and a hidden dress appears at the first UpdateDressFrame that has a frame waiting.
    if (d->get(n::frame).isNumber()) {
        dress->setVisible(true);
        dress->setFrame(static_cast<int>(d->get(n::frame).asInt(0)));
    }
}

// Does one of three things: nothing when no change is waiting, show a hidden dress with the frame
// it already has, or move a visible dress to minigameFrame. A dress at frame 2 sparkles and
// changes for 3, but a second 2 does nothing.
void MiniGameTailorDialog::UpdateDressFrame() {
    if (minigameFrame == Value(-1)) return;
    auto* dress = dynamic_cast<host::Sprite*>(part(n::dress));
    if (!dress) return;
    const Value sparkle = Value(Table::of({{"particle", "particles/effectsUI"}, {n::emitter, "scoreScreen3Star"}, {n::eScale, 3}}));
    if (!dress->visible()) {
        dress->setVisible(true);
        animate(*dress, {sparkle});
        return;
    }
    // An entry that names no frame leaves the picture as it is.
    if (!minigameFrame.isNumber() || dress->frame() == minigameFrame.asInt(0)) return;
    animate(*dress, {sparkle});
    // The sound belongs to the drawing type alone, and is skipped when the dress has no playSample
    // bound.
    if (miniGameType == Value(n::drawing)) core::callIfBound(dress, n::playSample, {Value("sound/gameplay/minigames/slider_button_dragged")});
    dress->setFrame(static_cast<int>(minigameFrame.asInt(0)));
}

void MiniGameTailorDialog::onLayoutLevelScale(double /*width*/, double /*height*/, double scale, bool /*flag*/) {
    const host::NodeWorld& world = runtime().service<host::NodeWorld>();
    const double w = world.unitWidth();
    const double h = world.unitHeight();
    isSideMenu = w / h > InTailorLevelUIDialog::kSideRatio;
    // Cancels the scale passed in, so the sizes below can be given in world units: 0.5 gives 2.
    // Zero or less falls back to 1, which avoids the division.
    setScale(scale > 0 ? 1 / scale : 1);
    setHeight(h);
    if (host::GameNode* holder = part(n::CounterHolder)) holder->setY(-h / 2);
    // With a side menu the dialog gives up w / 12 of its width and its centre moves by half of
    // that. For w = 2400 the inner width is 2200 and the centre 1300, so the dialog spans 200 to
    // 2400.
    const host::Point centre = isSideMenu ? host::Point{w / 2 + w / 24, h / 2} : host::Point{w / 2, h / 2};
    setPosition(parent() ? parent()->toLocal(centre) : centre);
    offsetWidth = isSideMenu ? w / 12 : 0;
    const double inner = w - offsetWidth;
    setWidth(inner);
    for (const core::Str* name : {&n::CounterGui, &n::topSparkles, &n::BigFrameBG}) {
        if (host::GameNode* p = part(*name)) p->setWidth(inner);
    }
    host::GameNode* big = part(n::BigFrameBG);
    if (big) {
        big->setY(isSideMenu ? 60 : -2);
        big->setHeight(isSideMenu ? h - 118 : h - 250);
    }
    if (host::GameNode* small = part(n::smallFrameBG)) {
        // Placed from the big frame's half width, so the big frame must have its new width by now.
        // A width of 2200 gives x = 1120.
        small->setPosition({(big ? big->width() : inner) / 2 + 20, isSideMenu ? 20.0 : -47.0});
        small->setScale(isSideMenu ? 1.2 : 1.1);
    }
    if (auto* game = activeMiniGame.as<MiniGameTailor>()) {
        game->setPosition({0, 0});
        game->setWidth(w * 4 / 6);
        game->setHeight(h * 4 / 5);
        game->setScale(isSideMenu ? 1 : 0.9);
    }
}

// Code that looks members up by name depends on these strings, so their spelling must stay,
// progresCounter included. onLayoutLevelScale is not declared as an override, so callers by name
// need its entry here.
void MiniGameTailorDialog::bind(core::ClassBuilder<MiniGameTailorDialog>& b) {
    using T = MiniGameTailorDialog;
    b.field<&T::activeMiniGame>(n::activeMiniGame);
    b.field<&T::progresCounter>("progresCounter");
    b.field<&T::secondsToLose>(n::secondsToLose);
    b.field<&T::timeStopped>("timeStopped");
    b.field<&T::miniGameType>("miniGameType");
    b.field<&T::minigameFrame>("minigameFrame");
    b.field<&T::correct>(n::correct);
    b.field<&T::offsetWidth>("offsetWidth");
    b.field<&T::isSideMenu>("isSideMenu");
    b.method<&T::setup>(n::setup);
    b.method<&T::createMinigame>("createMinigame");
    b.method<&T::activateMiniGame>("activateMiniGame");
    b.method<&T::updateProgress>("updateProgress");
    b.method<&T::UpdateMinigamePreview>("UpdateMinigamePreview");
    b.method<&T::UpdateDressFrame>("UpdateDressFrame");
    b.method<&T::onLayoutLevelScale>("onLayoutLevelScale");
}

}  // namespace atelier::game
