/*
 * Drives the screens around a level one decision per step, and hands the level itself to an
 * `AutoPlayer`. `step` looks first at tutorial hints, then at the topmost dialog, then at the
 * title or the map; a handler that returns true has claimed the step, even if it only waits. Apart
 * from a control under a sprite hint, nodes are clicked through `clickAfterReading`, which
 * remembers the node in `seen_`, so the same choice has to come up step after step until its
 * reading time is over.
 */
#include "host/autoplay/FrontEndPlayer.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "host/Frame.hpp"
#include "host/GameInfo.hpp"
#include "host/Log.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/autoplay/autoplayNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/LevelHost.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/GameScene.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"

namespace atelier::host {

namespace n = autoplayNames;
using core::Value;

namespace {

// The controls that close a dialog, as the game's dialogs name them.
constexpr const char* kCloseControls[] = {"button_close", "ButtonClose", "close_button", "exit_button", "button_apply", "okButton", "button_continue"};

// Accepts null, so callers can pass the result of a child lookup straight in.
bool usable(const GameNode* node) { return node && node->isShown() && node->clickable() && node->enabled(); }

}  // namespace

FrontEndPlayer::FrontEndPlayer(core::Runtime& rt, double skill, std::uint64_t seed) : rt_(rt), skill_(skill), seed_(seed) {}

// Defaulted here because the header only forward-declares `AutoPlayer`, and the `unique_ptr` needs
// the complete type to delete it.
FrontEndPlayer::~FrontEndPlayer() = default;

Scene* FrontEndPlayer::scene() const { return rt_.service<Scenes>().current(); }

Dialog* FrontEndPlayer::top() const {
    Scene* s = scene();
    return s ? s->topDialog() : nullptr;
}

// Runs from 400 ms at skill 1 to 1200 ms at skill 0; skill 0.7 gives 400 + 800 * 0.3 = 640 ms.
double FrontEndPlayer::readingMs() const { return 400 + 800 * (1 - skill_); }

// Emptying `seen_` makes a second click on the same node wait out a new reading time, and it is
// how `onMap` tells a real click from waiting.
void FrontEndPlayer::click(GameNode& node, const std::string& what) {
    rt_.service<Input>().click(node);
    clicks_.push_back(what);
    rt_.service<Log>().record("frontend", "click", what);
    seen_ = core::ObjectRef();
}

// True means the node is usable and the step is taken, whether it was clicked or is still being
// read. Another node restarts the clock: at skill 0.7 a node first seen at 1000 ms is clicked on
// the first step at or after 1640 ms.
bool FrontEndPlayer::clickAfterReading(GameNode* node, const std::string& what) {
    if (!usable(node)) return false;
    const double now = rt_.service<Frame>().now();
    if (seen_.get() != node) {
        seen_ = node->ref();
        seenAt_ = now;
        return true;
    }
    if (now - seenAt_ < readingMs()) return true;
    click(*node, what);
    return true;
}

bool FrontEndPlayer::actOnTutorialHint() {
    LevelHints& hints = LevelHints::of(rt_);
    const auto shown = hints.active();
    const LevelHints::Hint* hint = nullptr;
    const LevelHints::Hint* arrow = nullptr;
    for (const LevelHints::Hint* h : shown) {
        // The pointers from `active` point into the full list, so the offset is the hint's number
        // there, comparable with `hintFloor_` and usable for `actOn`.
        const auto at = static_cast<std::size_t>(h - hints.hints().data());
        if (at < hintFloor_) continue;
        if (h->shape == n::sprite || h->shape == n::gotIt) hint = h;
        if (h->shape == n::arrow) arrow = h;
    }
    // A step that waits on a click shows only its arrow, or nothing: the player clicks where it
    // points, or the control the step waits on.
    if (!hint) return (arrow && clickUnderArrow(*arrow)) || clickAwaitedControl();
    const auto index = static_cast<std::size_t>(hint - hints.hints().data());
    const double now = rt_.service<Frame>().now();
    if (index != hintSeen_) {
        hintSeen_ = index;
        hintAt_ = now;
        return true;
    }
    // A hint gets twice the reading time of a control, 1280 ms at skill 0.7.
    if (now - hintAt_ < readingMs() * 2) return true;
    clicks_.push_back("hint " + rt_.toText(hint->kind));
    rt_.service<Log>().record("frontend", "hint", rt_.toText(hint->kind));
    // A hint over a control the player may use is answered by using it; a held-back one opens
    // when the hint is done.
    GameNode* control = hint->object.as<GameNode>();
    while (control && !control->clickable()) control = control->parent();
    // From here on the hint is addressed by its index, so nothing reads the `hint` pointer after
    // the click has run.
    if (hint->shape == n::sprite && usable(control)) click(*control, control->name().str());
    hints.actOn(index);
    return true;
}

bool FrontEndPlayer::clickUnderArrow(const LevelHints::Hint& arrow) {
    const auto* target = arrow.object.as<GameNode>();
    if (!target || !target->isShown()) return false;
    const GameNode* parent = target->parent();
    const Point centre = parent ? parent->toGlobal(target->center()) : target->center();
    // The hit test decides what gets clicked, so this can be another node than the arrow's target,
    // for instance one lying over it.
    GameNode* under = rt_.service<Input>().hitTest(centre);
    return under && clickAfterReading(under, under->name().str());
}

bool FrontEndPlayer::clickAwaitedControl() {
    Dialog* d = top();
    if (!d) return false;
    // A control a tutorial step waits on keeps its own click aside until it is clicked.
    GameNode* awaited = nullptr;
    // The first usable match in tree order wins; later ones are passed over.
    d->forEachInTree([&awaited](GameNode& node) {
        if (!awaited && usable(&node) && !node.rawget(n::oldClick).isNil()) awaited = &node;
    });
    return awaited && clickAfterReading(awaited, d->dialogId().str() + " " + awaited->name().str());
}

bool FrontEndPlayer::onTitle() {
    Scene* s = scene();
    GameNode* privacy = s ? s->getChild(core::Str("privacy_container")) : nullptr;
    // While the privacy container shows, the play button is not tried, even if the accept button
    // cannot be used yet.
    if (privacy && privacy->isShown()) return clickAfterReading(privacy->getChild(core::Str("accept_button")), "accept_button");
    return clickAfterReading(s ? s->getChild(core::Str("play_button")) : nullptr, "play_button");
}

GameNode* FrontEndPlayer::nodeToPlay() const {
    Scene* s = scene();
    Dialog* map = s ? s->findDialog(Value("map_world")) : nullptr;
    const auto* player = rt_.global(n::player).as<Player>();
    const auto* catalogue = rt_.global(n::gameInfo).as<GameInfo>();
    if (!map || !player || !catalogue) return nullptr;
    if (endlessNext_) {
        const core::TablePtr endless = map->get(core::Str("endlessButtons")).asTable();
        // `targetPage` counts from 0 and the table of endless buttons from 1, so page 0 takes
        // entry 1.
        const auto page = static_cast<int>(map->get(core::Str("targetPage")).asInt(0));
        return endless ? endless->get(page + 1).as<GameNode>() : nullptr;
    }
    const LevelInfo next = LevelInfo::read(Value(player->unlockedLevel()));
    const int number = catalogue->getLevelNumber(next.seasonID, next.chapterID, next.levelID);
    return map->getChild(core::Str("levelButton_" + std::to_string(number)));
}

bool FrontEndPlayer::onMap() {
    Scene* s = scene();
    Dialog* map = s ? s->findDialog(Value("map_world")) : nullptr;
    // With another dialog on top the map is left alone, and no failure is set.
    if (!map || top() != map) return false;
    GameNode* node = nodeToPlay();
    if (!node) return false;
    if (!node->enabled()) {
        failure_ = endlessNext_ ? "the endless level is locked until level 10 of chapter 1 is finished" : "the next level is locked";
        return false;
    }
    if (!endlessNext_) {
        const LevelInfo level = LevelInfo::read(node->rawget(core::Str("level")));
        const Value pageFunction = rt_.path("getLevelPage");
        const auto page = pageFunction.isFunction() ? static_cast<int>(core::first(rt_.call(pageFunction, {level.chapterID, level.levelID})).asInt(0)) : 0;
        const auto target = static_cast<int>(map->get(core::Str("targetPage")).asInt(0));
        // The page first, by its arrows, as a person pages through the map.
        if (page != target) return clickAfterReading(map->getChild(core::Str(page > target ? "buttonRight" : "buttonLeft")), page > target ? "buttonRight" : "buttonLeft");
        const auto* panel = map->get(core::Str("world")).as<ScrollPanel>();
        const double width = map->get(core::Str("page_width")).asNumber(0);
        // Holds the step without clicking until the panel has scrolled to within 2 units of the
        // page: page 2 at a width of 1000 needs an offset from 1998 to 2002.
        if (panel && std::abs(panel->scrollOffset() - page * width) > 2) return true;
    }
    const bool clicked = clickAfterReading(node, node->name().empty() ? "endless node" : node->name().str());
    // The wish for an endless level is spent only by the click itself; while the node is still
    // being read `seen_` holds it and the flag must stay, or the next step would choose the
    // ordinary level.
    if (clicked && !seen_) endlessNext_ = false;
    return clicked;
}

// False lets `step` go on to the title or map handler, which is why the two dialogs that are those
// screens themselves return it at once. True without a click, as for a spin under way, keeps the
// step waiting.
bool FrontEndPlayer::onLevelDialog(Dialog& dialog) {
    const std::string id = dialog.dialogId().str();
    auto control = [&dialog](const char* name) { return dialog.getChild(core::Str(name)); };
    if (id == "start_dialog" || id == "map_world") return false;
    if (id == "levelStartDialog" || id == "shopDialog") return clickAfterReading(control("button_play"), id + " button_play");
    if (id == "MapLevelStatsDialog") {
        if (dialog.get(core::Str("spinning")).truthy()) return true;
        return clickAfterReading(control("button_play"), id + " button_play");
    }
    if (id == "download_confirm") return clickAfterReading(control("cancelButton"), id + " OK");
    if (id == "data_dl") return true;
    if (id == "yes_no") return clickAfterReading(control("BUTTON_YES"), id + " yes");
    // The order of the names is the preference: a dialog with both a usable `button_close` and
    // `okButton` is closed by the first.
    for (const char* name : kCloseControls) {
        if (usable(control(name))) return clickAfterReading(control(name), id + " " + name);
    }
    return false;
}

void FrontEndPlayer::inGame() {
    auto* game = dynamic_cast<GameScene*>(scene());
    if (!game) return;
    if (!game->failure().empty()) {
        failure_ = game->failure();
        return;
    }
    if (levelScene_.get() != game) {
        levelScene_ = game->ref();
        // Each game scene gets a fresh player whose seed moves on with the results so far: seed 5
        // after two played levels gives 7, so a whole run can be repeated from one seed.
        levelPlayer_ = std::make_unique<AutoPlayer>(rt_, skill_, seed_ + played_.size());
        resultCounted_ = false;
    }
    if (game->resultShown()) {
        // The result stays up for many steps while its button is read, so the flag keeps one scene
        // from being counted twice.
        if (!resultCounted_) {
            resultCounted_ = true;
            const auto* player = rt_.global(n::player).as<Player>();
            const std::optional<LevelResult> result = rt_.service<LevelHost>().result();
            if (player && result) played_.push_back({LevelInfo::read(Value(player->currentLevel())), *result});
        }
        if (Dialog* done = top()) clickAfterReading(done->getChild(core::Str("button_continue")), "button_continue");
        return;
    }
    if (Dialog* d = top(); d && d->dialogId() == core::Str("yes_no")) {
        clickAfterReading(d->getChild(core::Str("BUTTON_YES")), "yes_no yes");
        return;
    }
    // The shift's start is the in-level start prompt's to give, as the automatic player has it.
    if (Level* level = Level::current(rt_); level && level->stage() == LevelStage::Started) level->call(n::shiftStart);
    levelPlayer_->step();
}

void FrontEndPlayer::step() {
    Scenes& scenes = rt_.service<Scenes>();
    Scene* s = scene();
    // Hints given before the scene changed are left behind; those of its first frame are its own,
    // also while the transition still runs.
    if (s && lastScene_.get() != s) {
        lastScene_ = s->ref();
        // Uses the count from the previous step, so it must run before the count is renewed below.
        // With 12 hints then and a 13th added by the new scene, the floor is 12 and the new hint,
        // at index 12, still counts.
        hintFloor_ = hintsCounted_;
    }
    hintsCounted_ = LevelHints::of(rt_).hints().size();
    if (scenes.transition() || !s) return;
    // A level's hints are left to the level player, so the hint handling below is not reached from
    // the game scene.
    if (s->sceneId() == core::Str("game")) {
        inGame();
        return;
    }
    if (actOnTutorialHint()) return;
    if (Dialog* d = top(); d && onLevelDialog(*d)) return;
    if (s->sceneId() == core::Str("start")) {
        onTitle();
    } else if (s->sceneId() == core::Str("map")) {
        onMap();
    }
}

}  // namespace atelier::host
