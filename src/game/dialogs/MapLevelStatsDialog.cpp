/*
 * Shows the panel for a level picked on the map in one of two looks: an endless look with spinner,
 * countdown, diamonds and leaderboard, and an event look with title, text and icon. The node tree
 * comes from description, and the other methods find its parts by name. Opening stores the
 * arguments, adjusts the level record and then applies the look, so the layout step relies on
 * those fields being set already. While the endless look is on, each tick refreshes the button and
 * countdown. Play either starts a spin, whose finish callback writes the chosen chapter to the
 * player and the level record, or goes on to the shop or the level.
 */
#include "game/dialogs/MapLevelStatsDialog.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/dialogs/LeaderboardUI.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/LevelSpinner.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Screens no wider than this ratio shrink the endless look to fit the leaderboard beside it.
constexpr double kNarrowScreen = 300.0 / 197.0;
// Compared with the pressed key in onKeyDown, which acts on it only in the endless look with the
// isDevelopment global set.
constexpr double kDevelopmentSpinKey = 81;

TablePtr list(std::initializer_list<Value> items) { return Table::list(items); }

// Accepts null and nodes that are not sprites: the cast then gives null and nothing happens, so
// callers can pass a getChild result directly.
void setFrame(host::GameNode* node, int frame) {
    if (auto* sprite = dynamic_cast<host::Sprite*>(node)) sprite->setFrame(frame);
}

// The result can be null, so it has to be tested before use.
host::Player* playerOf(core::Runtime& rt) { return rt.global(n::player).as<host::Player>(); }

}  // namespace

// The names given to nodes here must match the dialogNames constants that the other methods pass
// to getChild. Parts that only one look uses, such as endless_ui and the leaderboard, start hidden
// and are switched on by setLayout.
TablePtr MapLevelStatsDialog::description(core::Runtime& rt) {
    TablePtr diamonds = Table::make();
    // Five sockets are spread evenly around the middle: 240 * (i - 3) gives x = -480, -240, 0, 240
    // and 480. Each socket holds a hidden child called "diamond", and showing that child marks the
    // goal as reached while the socket itself stays in place.
    for (int i = 1; i <= 5; ++i) {
        diamonds->append(Value(uiNode("Sprite", ("diamond" + std::to_string(i)).c_str(),
                                    {{"image", "images/gui/dialog_level/score_diamond_socket"}, {"x", 240.0 * (i - 3)},
                                     {"children", list({Value(uiNode("Sprite", "diamond", {{"image", "images/gui/dialog_level/score_diamond"}, {"visible", false}}))})}})));
    }
    // Both button effects loop for as long as they exist, so they are turned on and off through
    // visibility alone. The sheen starts on and the yellow one off, which matches a plain Play
    // button.
    auto effect = [](const char* name, const char* emitter, bool visible) {
        return Value(uiNode("ParticleEffect", name, {{"library", "particles/effectsUI"}, {"emitter", emitter}, {"loop", true}, {"additive", true}, {"visible", visible}}));
    };
    // The button has no image of its own. Its look is the child button_play_image, which lets the
    // code swap green for gold by name without touching the button or its click handler.
    const TablePtr play = uiNode("Button", "button_play", {{"width", 600}, {"height", 150}, {"y", 400}});
    play->set("children", list({Value(uiNode("BorderSprite", "button_play_image", {{"image", "images/gui/common_components/btn_rect_green_large"}, {"width", 600}})),
                                Value(preset(rt, "txt_button", {{"class", "Label"}, {"name", "button_play_label"}, {"anchor", "center"}})),
                                effect("playButtonYellowFX", "playButtonYellow", false), effect("PlayButtonSheenFX", "buttonSheen", true)}));
    // Two-frame sprites for the spinner's border and pointers: updateEndlessUI selects frame 0
    // while a spin is due or running and frame 1 otherwise.
    auto frame2 = [](const char* name, const char* image, std::initializer_list<std::pair<Value, Value>> more) {
        TablePtr t = uiNode("Sprite", name, more);
        t->set("image", image);
        t->set("frameCount", 2);
        return Value(t);
    };
    // The spinner, its overlays, border and pointers share y = -40 so that they stay centred on
    // each other; moving one means moving them all. The pointers sit at x = -304 and 304 and use
    // the same image, the right one mirrored.
    const TablePtr endlessUi = uiNode(
        "GameNode", "endless_ui",
        {{"visible", false},
         {"children",
          list({Value(uiNode("LevelSpinner", "level_spinner", {{"spinViewHeight", 510}, {"slotSpacing", -4}, {"y", -40}})),
                Value(uiNode("BorderSprite", "spinner_corners", {{"image", "images/gui/dialog_map_level_stats/endless_blue_overlay"}, {"width", 650}, {"height", 520},
                                                               {"y", -40}})),
                Value(uiNode("BorderSprite", "spinner_overlay", {{"image", "images/gui/dialog_level/spinner_overlay_small"}, {"width", 650}, {"height", 520},
                                                               {"alpha", 0.5}, {"y", -40}})),
                frame2("endless_spin_border", "images/gui/dialog_level/spin_frame", {{"width", 688}, {"height", 560}, {"y", -40}}),
                frame2("spinner_pointer1", "images/gui/dialog_level/spin_pointer", {{"x", -304}, {"y", -40}}),
                frame2("spinner_pointer2", "images/gui/dialog_level/spin_pointer", {{"x", 304}, {"y", -40}, {"flipHorizontal", true}}),
                Value(preset(rt, "txt_title_small", {{"class", "Label"}, {"name", "endless_spin_label"}, {"y", -330}, {"anchor", "center"}})),
                Value(uiNode("BorderSprite", "endless_timer_box", {{"image", "images/gui/dialog_level/countdown_field"}, {"width", 350}, {"height", 75}, {"y", 260},
                                                                 {"children", list({Value(preset(rt, "txt_number_small", {{"class", "Label"},
                                                                                                                           {"name", "endless_timer_text"},
                                                                                                                           {"anchor", "center"}}))})}})),
                Value(preset(rt, "txt_small", {{"class", "Label"}, {"name", "endless_timer_label"}, {"textId", "UNTIL_NEW_SPIN"}, {"y", 320}, {"anchor", "center"}}))})}});
    // The leaderboard lies beside the 1200 wide background, not on it. Its x is also read by
    // setLayout to place the close button, so moving the panel here moves that button too.
    TablePtr leaderboard = LeaderboardUI::panel("leaderboardUI");
    leaderboard->set("x", 1150);
    leaderboard->set("visible", false);
    // Everything sits in one container, so fitScreen can scale and shift the whole content
    // together while the dialog keeps its own position.
    const TablePtr container = uiNode(
        "GameNode", "container",
        {{"children",
          list({Value(leaderboard), Value(uiNode("BorderSprite", "background", {{"image", "images/gui/common_components/pu_bg_blueb"}, {"width", 1200}, {"height", 1000}})),
                Value(preset(rt, "txt_level_name", {{"class", "Label"}, {"name", "level_name"}, {"maxWidth", 1050}, {"wordWrap", true}, {"y", -420},
                                                    {"anchor", "center"}})),
                Value(uiNode("GameNode", "diamond_root", {{"y", -420}, {"children", diamonds}})),
                Value(uiNode("GameNode", "event_ui",
                           {{"children",
                             list({Value(uiNode("BorderSprite", "event_text_box",
                                              {{"image", "images/gui/common_components/group_box"}, {"width", 1050}, {"height", 300}, {"y", -100},
                                               {"children", list({Value(preset(rt, "txt", {{"class", "Label"}, {"name", "event_text"}, {"maxWidth", 995},
                                                                                           {"wordWrap", true}, {"anchor", "center"}}))})}})),
                                   Value(uiNode("Sprite", "event_box", {{"image", "images/gui/dialog_level/event_field"}, {"y", 160},
                                                                      {"children", list({Value(uiNode("Sprite", "icon"))})}}))})}})),
                Value(play),
                Value(uiNode("Button", "button_close", {{"image", "images/gui/common_components/btn_x"}, {"x", 560}, {"y", -460}, {"width", 120}, {"height", 120}})),
                Value(endlessUi)})}});
    // The dialog's area of 6000 by 4000 is far larger than the visible panel, so it can't serve to
    // tell whether a click hit the panel; onMouseLeftDown uses its own bounds for that.
    return Table::of({{"class", "MapLevelStatsDialog"},
                      {"anchor", "center"},
                      {"modal", true},
                      {"visible", false},
                      {"width", 6000},
                      {"height", 4000},
                      {"children", list({Value(container)})}});
}

// The close handler is installed once here, while the Play handler is installed at each open. The
// handler captures an object reference instead of a raw pointer and does nothing if that no longer
// yields this dialog.
void MapLevelStatsDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    core::Runtime& rt = runtime();
    const core::ObjectRef self = ref();
    if (host::GameNode* close = getChild(n::button_close)) {
        close->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
            if (auto* d = self.as<MapLevelStatsDialog>()) d->close();
            return {true};
        })));
    }
    if (host::GameNode* panel = getChild(n::leaderboardUI)) LeaderboardUI::bindSlider(*panel);
    // This changes a global, so the effect is not limited to this dialog and lasts after it
    // closes.
    if (rt.global(n::isOmbrel).truthy() || rt.global(n::isQuillon).truthy()) rt.setGlobal(n::doFacebook, Value(false));
    // True means that the burst of spin effects is armed and may be played once by
    // updateEndlessUI.
    spinnerFX = true;
}

// Order matters here: the fields are stored first, then the record is adjusted, and only then does
// setLayout run, because it reads both. The last argument is accepted but not used.
void MapLevelStatsDialog::open(const Value& level, const Value& stats, const Value& isEndless, const Value& isChallenge, const Value& icon,
                               const Value& /*worldDialog*/) {
    core::Runtime& rt = runtime();
    if (auto* spinner = dynamic_cast<host::LevelSpinner*>(getChild(n::level_spinner))) spinner->reset();
    levelInfo = level;
    levelStats = stats;
    endless = isEndless.truthy();
    challenge = isChallenge.truthy();
    eventIcon = icon;
    // The node's own record names the endless level of the chapter on offer.
    if (const TablePtr record = levelInfo.asTable(); record && endless) {
        // Without a player, or before a chapter has been stored as a number, the record keeps the
        // chapterID it came with.
        if (const host::Player* player = playerOf(rt); player && player->currentEndlessChapter.isNumber()) {
            record->set(n::chapterID, player->currentEndlessChapter);
        }
        // These two ids are what the check in onSpinFinish refers to as level 10b1; a spin later
        // changes only the chapter.
        record->set(n::levelID, 10);
        record->set(n::bonusID, 1);
    }
    if (host::GameNode* play = getChild(n::button_play)) play->setX(0);
    setLayout();
    playInterfaceSound(rt, "sound/gameplay/customer/balloon_open");
    const core::ObjectRef self = ref();
    if (host::GameNode* play = getChild(n::button_play)) {
        // Setting the handler again on a later open replaces the former one, so a click still
        // leads to a single clickPlay call.
        play->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
            if (auto* d = self.as<MapLevelStatsDialog>()) d->clickPlay();
            return {true};
        })));
    }
    // Comes last, so the dialog appears with its layout, texts and click handler already in place.
    popIn(*this);
}

// Only the endless look shrinks, as only it shows the leaderboard. The limit is 300 / 197, about
// 1.52: a 4:3 screen (1.33) shrinks and a 16:9 screen (1.78) does not. When shrunk, the
// leaderboard's offset from the dialog goes from 1150 to 50 + 0.9 * 1150 = 1085. The dialog itself
// moves 460 left of the screen's middle to make room for it.
void MapLevelStatsDialog::fitScreen() {
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    const double w = screen.unitWidth(), h = screen.unitHeight();
    if (host::GameNode* container = getChild(n::container)) {
        const bool shrink = endless && w / h <= kNarrowScreen;
        container->setScale(shrink ? 0.9 : 1);
        container->setX(shrink ? 50 : 0);
    }
    setX(w / 2 - (endless ? 460 : 0));
}

// Refits scale and horizontal position only; the contents and the vertical position are left as
// setLayout put them.
void MapLevelStatsDialog::layout() { fitScreen(); }

// The same dialog can be opened again in the other look, so each branch sets the visibility of
// every part that the other one shows or hides. A part added to one branch needs its counterpart
// in the other, or it will linger after a switch.
void MapLevelStatsDialog::setLayout() {
    core::Runtime& rt = runtime();
    fitScreen();
    setY(runtime().service<host::NodeWorld>().unitHeight() / 2);
    // If the icon is not a string, the sprite keeps the image it had.
    if (auto* icon = dynamic_cast<host::Sprite*>(getChild(n::icon)); icon && eventIcon.isString()) icon->setImage(eventIcon.asStr());
    auto* background = dynamic_cast<host::Sprite*>(getChild(n::background));
    host::GameNode* close = getChild(n::button_close);
    host::GameNode* panel = getChild(n::leaderboardUI);
    if (endless) {
        // Puts the close button at the leaderboard's upper right instead of the background's: with
        // the panel at 1150 this is x = 1610, y = -410.
        if (close && panel) close->setPosition({panel->x() + 500 - 40, -450 + 40});
        setShown(getChild(n::diamond_root), true);
        setShown(panel, true);
        // The leaderboard receives the record after open has written the current chapter into it,
        // so it gets the level on offer and not the one the node started with.
        if (panel) panel->call(n::SetLevelInfo, {levelInfo});
        if (background) {
            background->setImage(core::Str("images/gui/common_components/pu_bg_purpleb"));
            background->setWidth(1200);
            background->setHeight(1000);
        }
        setShown(getChild(n::endless_ui), true);
        setShown(getChild(n::event_ui), false);
        setShown(getChild(n::level_name), false);
        // Called here as well as on each tick, so the button and countdown are right before the
        // first tick comes.
        updateEndlessUI();
        const TablePtr stats = levelStats.asTable();
        // Missing stats count as nothing reached, which hides all five diamonds. With a
        // completionState of 3, diamonds 1 to 3 are shown and 4 and 5 are hidden.
        const double reached = stats ? stats->get(n::completionState).asNumber(0) : 0;
        for (int i = 1; i <= 5; ++i) {
            host::GameNode* socket = getChild(core::Str("diamond" + std::to_string(i)));
            // The lookup starts from the socket because all five inner sprites share the name
            // "diamond"; a search from the dialog could not tell them apart.
            setShown(socket ? socket->getChild(n::diamond) : nullptr, stats && reached >= i);
        }
    } else {
        if (close) close->setPosition({560, -460});
        setShown(getChild(n::endless_ui), false);
        setShown(getChild(n::diamond_root), false);
        setShown(panel, false);
        setShown(getChild(n::event_ui), true);
        setShown(getChild(n::level_name), true);
        if (background) {
            background->setImage(core::Str(challenge ? "images/gui/common_components/pu_bg_purpleb" : "images/gui/common_components/pu_bg_blueb"));
            background->setWidth(1200);
            background->setHeight(1000);
        }
        // An earlier endless look may have left the button gold, labelled for a spin and with its
        // yellow effect on, so the plain Play look is restored in full.
        if (auto* image = dynamic_cast<host::Sprite*>(getChild(n::button_play_image))) image->setImage(core::Str("images/gui/common_components/btn_rect_green_large"));
        setText(getChild(n::button_play_label), textOf(rt, "MENU_PLAY"));
        setShown(getChild(n::PlayButtonSheenFX), true);
        setShown(getChild(n::playButtonYellowFX), false);
    }
    const host::LevelInfo li = host::LevelInfo::read(levelInfo);
    // For chapter 2, level 3 the id is "2_3". A challenge tries TITLE_LEVEL_2_3b first and falls
    // back to TITLE_LEVEL_2_3; if no text exists the title is empty, which also clears one left
    // from an earlier open.
    const std::string id = std::to_string(li.chapterID) + "_" + std::to_string(li.levelID);
    std::string title;
    if (challenge && hasText(rt, "TITLE_LEVEL_" + id + "b")) {
        title = textOf(rt, "TITLE_LEVEL_" + id + "b");
    } else if (hasText(rt, "TITLE_LEVEL_" + id)) {
        title = textOf(rt, "TITLE_LEVEL_" + id);
    }
    setText(getChild(n::level_name), title);
    // Season 1, chapter 2, level 3 with bonus 1 gives EVENT_DESC_LEVEL_s1_ch2_lvl3_bns1; a bonus
    // of 0 drops the last part. It is set in the endless look too, where the text's parent is
    // hidden.
    setTextId(getChild(n::event_text), "EVENT_DESC_LEVEL_s" + std::to_string(li.seasonID) + "_ch" + std::to_string(li.chapterID) + "_lvl" +
                                           std::to_string(li.levelID) + (li.bonusID > 0 ? "_bns" + std::to_string(li.bonusID) : ""));
}

// Plays a one-shot effect on the spin border, so positions are relative to that border and not to
// the dialog. The effect does not loop and is flagged to be removed when finished, so no caller
// has to keep track of it. Without the border nothing is added.
void MapLevelStatsDialog::addEffect(const char* emitter, double x, double y, double scaleX, double scaleY, double speed) {
    host::GameNode* border = getChild(n::endless_spin_border);
    if (!border) return;
    host::GameNode& fx = border->newChild(Table::of({{"class", "ParticleEffect"}, {"library", "particles/effectsUI"}, {"emitter", emitter}, {"loop", false},
                                                     {"additive", true}, {"speedMultiplier", speed}, {"removeWhenFinished", true}}));
    fx.setPosition({x, y});
    fx.setScaleX(scaleX);
    fx.setScaleY(scaleY);
}

// Safe to repeat is the rule for this method, since it runs on every tick: it sets states
// outright, and the one step that adds nodes is guarded by spinnerFX.
void MapLevelStatsDialog::updateEndlessUI() {
    core::Runtime& rt = runtime();
    host::Player* player = playerOf(rt);
    // The spinning flag keeps the spin look for the whole spin, because clickPlay resets the spin
    // time at the start and endlessSpinReady alone would no longer tell.
    const bool spinLook = spinning || (player && player->endlessSpinReady());
    auto* image = dynamic_cast<host::Sprite*>(getChild(n::button_play_image));
    if (image) {
        image->setImage(core::Str(spinLook ? "images/gui/common_components/btn_rect_gold_large" : "images/gui/common_components/btn_rect_green_large"));
        image->setWidth(600);
    }
    setShown(getChild(n::playButtonYellowFX), spinLook);
    setText(getChild(n::button_play_label), textOf(rt, spinLook ? "MENU_SPIN" : "MENU_PLAY"));
    setShown(getChild(n::endless_timer_box), !spinLook);
    setShown(getChild(n::endless_timer_label), !spinLook);
    setTextId(getChild(n::endless_spin_label), spinLook ? "SPIN_FOR_LOCATION" : "ENDLESS_LOCATION");
    for (const core::Str* part : {&n::endless_spin_border, &n::spinner_pointer1, &n::spinner_pointer2}) setFrame(getChild(*part), spinLook ? 0 : 1);
    if (!spinLook && player) setText(getChild(n::endless_timer_text), countdownText(player->timeToEndlessReset()));
    // The flag is cleared before the effects are added, so one spin gives one burst of four.
    // Without it every tick of the spin would add four more. The other branch arms it again once
    // the spin is over.
    if (spinning && spinnerFX) {
        spinnerFX = false;
        addEffect("spinnerBG", 0, 250, 0.75, 0.75, 1.75);
        addEffect("spinnerFG", 0, 160, 1.1, 1.5, 1.75);
        addEffect("spinnerSparksL", -295, 0, 1, 1, 1.5);
        addEffect("spinnerSparksR", 295, 0, 1, 1, 1.5);
    } else if (!spinning) {
        spinnerFX = true;
    }
}

void MapLevelStatsDialog::onTick(double /*dt*/) {
    // The event look must not get this refresh, or a spin falling due would turn its Play button
    // into a Spin button.
    if (endless) updateEndlessUI();
}

// Used when a spin starts, as the diamonds shown belong to the chapter being replaced. In this
// class only setLayout shows them again.
void MapLevelStatsDialog::hideDiamonds() {
    for (int i = 1; i <= 5; ++i) {
        host::GameNode* socket = getChild(core::Str("diamond" + std::to_string(i)));
        setShown(socket ? socket->getChild(n::diamond) : nullptr, false);
    }
}

// The cases are tried in order: the development shortcut, a spin that is due, a spin still
// running, and last the way to the level.
void MapLevelStatsDialog::clickPlay() {
    core::Runtime& rt = runtime();
    // Both globals are needed, and the test comes before the spin, so this shortcut skips the spin
    // as well as the shop.
    if (rt.global(n::isDevelopment).truthy() && rt.global(n::SKIP_SHOP).truthy()) {
        startLevel(levelInfo);
        return;
    }
    host::Player* player = playerOf(rt);
    if (endless && player && player->endlessSpinReady()) {
        playInterfaceSound(rt, "sound/UI/slotmachine_spin");
        auto* spinner = dynamic_cast<host::LevelSpinner*>(getChild(n::level_spinner));
        if (spinner) spinner->spin();
        // The spin time is reset here and not at the finish, and the save below follows these
        // changes so that it includes them. The chosen chapter is not known yet and gets its own
        // save in onSpinFinish.
        spinning = true;
        player->resetEndlessSpinTime();
        player->sawEndlessFeedback = false;
        hideDiamonds();
        const core::ObjectRef self = ref();
        if (spinner) {
            // Attached after spin() was called, so it relies on the spinner finishing later and
            // not within that call. A callback without a number counts as chapter 1.
            spinner->rawset(n::onSpinFinish, Value(core::makeFunction(n::onSpinFinish, [self](const core::Values& a) -> core::Values {
                if (auto* d = self.as<MapLevelStatsDialog>()) d->onSpinFinish(core::arg(a, 0).asNumber(1));
                return {};
            })));
        }
        player->saveToDisk();
        return;
    }
    // Until the spin ends the record still names the former chapter, so going on now would open
    // the wrong level.
    if (spinning) return;
    // The endless level goes through the shop, once the game has one.
    if (dialogRegistered(rt, n::shopDialog)) {
        openStore();
    } else {
        startLevel(levelInfo);
    }
}

// The chapter is written twice on purpose: to the player, from which a later open copies it, and
// to the record, which the next Play click on this open dialog uses.
void MapLevelStatsDialog::onSpinFinish(double chapter) {
    core::Runtime& rt = runtime();
    host::Player* player = playerOf(rt);
    if (player) {
        player->currentEndlessChapter = Value(chapter);
        player->saveToDisk();
    }
    if (const TablePtr record = levelInfo.asTable()) record->set(n::chapterID, chapter);
    const auto* catalogue = rt.global(n::gameInfo).as<host::GameInfo>();
    const std::string shown = core::numberToString(chapter);
    // Has to follow the change to the record, since it reads the level from there. A missing
    // catalogue fails the check too.
    rt.assertion(catalogue && catalogue->isEndlessLevel(host::LevelInfo::read(levelInfo)), "level 10b1 of chapter " + shown + " expected to be endless but isn't");
    playInterfaceSound(rt, "sound/UI/slotmachine_ready");
    playInterfaceSound(rt, "sound/UI/hint_highlight");
    // Lets Play clicks through again and, at the next refresh, arms the effects for another spin.
    spinning = false;
    addEffect("spinnerFinished", 0, 0, 1.25, 1.25, 1);
    addEffect("buttonSheen", -200, 0, 30, 6, 7);
}

// The shop is set up and opened before this dialog closes; if it can't be created, this dialog
// stays open. It gets the chapter for its contents and the full record for its Play button.
void MapLevelStatsDialog::openStore() {
    core::Runtime& rt = runtime();
    host::Dialog* shop = createDialog(rt, n::shopDialog);
    if (!shop) return;
    shop->call(n::open, {Value(host::LevelInfo::read(levelInfo).chapterID)});
    shop->call(n::showPlayButton, {levelInfo});
    openDialog(rt, *shop);
    close();
}

// The namespace is needed: inside the class the plain name would find this method and hide the
// free function.
void MapLevelStatsDialog::startLevel(const Value& level) { game::startLevel(runtime(), level); }

// The bounds follow the 1200 by 1000 background around the origin, and in the endless look they
// reach right to 1400 to take in the leaderboard side. A click at local x = 1000, y = 0 therefore
// closes the event look but not the endless one.
void MapLevelStatsDialog::onMouseLeftDown(double x, double y) {
    const host::Point local = toLocal({x, y});
    const double right = endless ? 1400 : 600;
    if (local.x < -600 || local.x > right || local.y < -500 || local.y > 500) close();
}

// A development aid that brings the next spin nearer and refreshes at once instead of waiting for
// the tick.
void MapLevelStatsDialog::onKeyDown(double key) {
    core::Runtime& rt = runtime();
    if (!endless || !rt.global(n::isDevelopment).truthy() || key != kDevelopmentSpinKey) return;
    if (host::Player* player = playerOf(rt)) player->reduceEndlessSpinTime(10);
    updateEndlessUI();
}

// These strings are the names by which members are reached through the runtime, so renaming a C++
// member must leave its string alone. The spin's finish needs no entry, as clickPlay hands the
// spinner a function that calls it directly.
void MapLevelStatsDialog::bind(core::ClassBuilder<MapLevelStatsDialog>& b) {
    using T = MapLevelStatsDialog;
    b.field<&T::levelInfo>("levelInfo");
    b.field<&T::levelStats>("levelStats");
    b.field<&T::endless>("endless");
    b.field<&T::challenge>("challenge");
    b.field<&T::eventIcon>("eventIcon");
    b.field<&T::spinning>("spinning");
    b.field<&T::spinnerFX>("spinnerFX");
    b.method<&T::open>("open");
    b.method<&T::setLayout>("setLayout");
    b.method<&T::updateEndlessUI>("updateEndlessUI");
    b.method<&T::clickPlay>("clickPlay");
    b.method<&T::openStore>("openStore");
    b.method<&T::startLevel>("startLevel");
    b.method<&T::hideDiamonds>("hideDiamonds");
    b.method<&T::onMouseLeftDown>("onMouseLeftDown");
}

}  // namespace atelier::game
