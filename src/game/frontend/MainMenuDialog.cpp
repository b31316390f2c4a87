/*
 * Builds the main menu in two forms, one for the map and one for a running level, and sweeps its
 * ribbon open when it appears. The order of calls matters: init sizes the nodes, resets the sweep
 * and sets the in-game mode; the opener may then change `mode`; setup reads it and adds the
 * fitting buttons from the registered blueprints. onTick drives the sweep through setProgress
 * until `revealing` is cleared. Closing the in-game form lets the level go on. Button handlers
 * that need the menu hold a reference to it and cast it at the click.
 */
#include "game/frontend/MainMenuDialog.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/frontend/AvatarButton.hpp"
#include "game/frontend/LanguageButton.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// The distance between neighbouring buttons in the row. Places are multiples of it, from -2 to 2,
// so a full row of five runs from -780 to 780.
constexpr double kSlot = 390;
// One picture per screen corner, in the order of the corner list in layout().
constexpr const char* kRibbons[] = {"images/gui/common_components/bg_ribbon1", "images/gui/common_components/bg_ribbon2",
                                    "images/gui/common_components/bg_ribbon3", "images/gui/common_components/bg_ribbon4"};

// `blueprint` is both the key in the blueprint table and the node's name, `caption` is a text id,
// and `icon` is an image name below the common components folder.
struct RowButton {
    const char* blueprint;
    const char* caption;
    const char* icon;
};
// The order has no effect on the menu: setup gives each button its place when it adds it.
constexpr RowButton kRowButtons[] = {{"button_settings", "MENU_SETTINGS", "menu_settings_icon"}, {"button_howToPlay", "MENU_HOWTOPLAY", "menu_howtoplay_icon"},
                                     {"button_support", "MENU_SUPPORT", "menu_support_icon"},    {"button_credits", "MENU_CREDITS", "menu_credits_icon"},
                                     {"button_mapscene", "MENU_DAYS", "menu_mapscene_icon"},      {"button_exit", "MENU_EXIT", "menu_quit_icon"},
                                     {"button_restart", "MENU_TRYAGAIN", "menu_restart_icon"}};

// Wraps a plain action as a script function that ignores its arguments and returns true.
Value fn(const core::Str& name, std::function<void()> body) {
    return Value(core::makeFunction(name, [body = std::move(body)](const core::Values&) -> core::Values {
        body();
        return {true};
    }));
}

}  // namespace

// Prepares the templates for both forms of the menu; setup decides which are used. The row buttons
// carry no x, as their place depends on the form, while the others bring their own position.
void MainMenuDialog::registerBlueprints(core::Runtime& rt) {
    const TablePtr blueprints = rt.ensureTable("blueprints");
    for (const RowButton& b : kRowButtons) {
        TablePtr button = preset(rt, "btn", {{"class", "Button"}, {"name", b.blueprint}, {"image", "images/gui/common_components/btn_round_purple_large"},
                                             {"width", 300}, {"height", 300}, {"anchor", "center"}});
        // The caption wraps at 380, just under the 390 between buttons, so neighbouring captions
        // do not run into each other.
        button->set("children", Table::list({Value(Table::of({{"class", "Sprite"}, {"image", std::string("images/gui/common_components/") + b.icon}, {"anchor", "center"}})),
                                             Value(preset(rt, "txt_title_straight", {{"class", "Label"}, {"textId", b.caption}, {"y", 150}, {"maxWidth", 380},
                                                                                     {"wordWrap", true}, {"align", "center"}, {"anchor", "center"}}))}));
        blueprints->set(b.blueprint, button);
    }
    // Kept out of the row table because it has its own picture and a fixed place below the row.
    TablePtr back = preset(rt, "btn", {{"class", "Button"}, {"name", "button_back"}, {"image", "images/gui/common_components/btn_round_green_large"}, {"y", 300},
                                       {"width", 300}, {"height", 300}, {"anchor", "center"}});
    back->set("children", Table::list({Value(Table::of({{"class", "Sprite"}, {"image", "images/gui/common_components/back_icon_green_large"}, {"anchor", "center"}})),
                                       Value(preset(rt, "txt_title_straight", {{"class", "Label"}, {"textId", "BTN_BACK"}, {"y", 150}, {"anchor", "center"}}))}));
    blueprints->set("button_back", back);
    // Asks before switching by default, which suits a running level; setup turns the warning off
    // on the map. No scene to reload is named, so LanguageButton falls back to the map.
    TablePtr language = preset(rt, "btn", {{"class", "LanguageButton"}, {"name", "button_language"}, {"image", "images/gui/dialog_language/language_icon"},
                                           {"showWarning", true}, {"x", 700}, {"y", 565}, {"width", 150}, {"height", 150}, {"anchor", "center"}});
    language->set("children", Table::list({Value(preset(rt, "outline", {{"class", "Label"}, {"name", "label_language"}, {"textId", "LANGUAGE_SETTINGS"},
                                                                        {"textSize", 42}, {"y", 100}, {"anchor", "center"}}))}));
    blueprints->set("button_language", language);
    blueprints->set("button_google_play_game", Table::of({{"class", "Button"}, {"name", "button_google_play_game"}, {"image", "images/gui/dialog_achievement/button_googleplay"},
                                                          {"x", 950}, {"y", 565}, {"width", 200}, {"height", 200}, {"anchor", "center"}}));
    blueprints->set("button_facebookLike", Table::of({{"class", "Button"}, {"name", "button_facebookLike"}, {"image", "images/gui/common_components/fb_like"},
                                                      {"x", -640}, {"y", 440}, {"width", 200}, {"height", 100}, {"anchor", "center"}}));
    blueprints->set("button_avatar", preset(rt, "silent_btn", {{"class", "AvatarButton"}, {"name", "button_avatar"}, {"scale", 0.75}, {"x", 400}, {"y", 565},
                                                               {"width", 344}, {"height", 344}, {"anchor", "center"}}));
}

TablePtr MainMenuDialog::description(core::Runtime& /*rt*/) {
    TablePtr corners = Table::make();
    // The pictures have to be the ribbon's first children, because layout() places the first four
    // by index.
    for (const char* image : kRibbons) corners->append(Value(Table::of({{"class", "Sprite"}, {"image", image}, {"anchor", "center"}})));
    // `buttonsGroup` is left empty here; setup fills it.
    return Table::of({{"class", "MainMenuDialog"},
                      {"name", "MainMenuDialog"},
                      {"modal", true},
                      {"autoCenter", true},
                      {"anchor", "center"},
                      {"children",
                       Table::list({Value(Table::of({{"class", "ClipFanSprite"}, {"name", "ribbon_fill"}, {"anchor", "center"}, {"children", corners}})),
                                    Value(Table::of({{"class", "Sprite"}, {"name", "particleParent"}, {"image", "images/dummies/emptyImage"}, {"x", -100}, {"additive", true},
                                                     {"children", Table::list({Value(Table::of({{"class", "ParticleEffect"}, {"library", "particles/effectsUI"},
                                                                                                {"emitter", "menuRibbon"}, {"scale", 2}, {"rotation", -80},
                                                                                                {"speedMultiplier", 1.75}, {"loop", false}, {"additive", true}}))})}})),
                                    Value(Table::of({{"class", "GameNode"}, {"name", "buttonsGroup"}, {"y", -200}, {"width", 1400}, {"height", 500}, {"anchor", "center"}}))})}});
}

MainMenuDialog::MainMenuDialog(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) {}

// Any mode other than the map's counts as in game, an unset one included.
bool MainMenuDialog::inGame() const { return !(mode == Value(n::mapscene)); }

void MainMenuDialog::init(const TablePtr& setupTable) {
    host::MirtDialog::init(setupTable);
    // The dialog takes the size of the whole screen in units, not a size from its description.
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    const double w = screen.unitWidth(), h = screen.unitHeight();
    setWidth(w);
    setHeight(h);
    if (host::GameNode* row = getChild(n::buttonsGroup)) {
        row->setWidth(1400);
        row->setHeight(500);
    }
    if (auto* ribbon = dynamic_cast<host::ClipFanSprite*>(getChild(n::ribbon_fill))) {
        ribbon->setWidth(w);
        ribbon->setHeight(h);
        ribbon->setPointCount(static_cast<std::size_t>(fanPoints));
        // Point 0 is set once here and stays; setProgress moves the points from 1 upwards.
        ribbon->setClipFanPointLocation(0, {2 * w, 2 * h});
    }
    if (host::GameNode* particles = getChild(n::particleParent)) {
        // Both scales follow the screen's shape: at 1920 by 1080 the ratio is about 1.78, which
        // gives about 1.6 across and 1.16 down.
        const double r = w / h;
        particles->setScaleX(0.9 * r);
        particles->setScaleY(0.65 * r);
    }
    radius = 2 * w;
    // The sweep starts at -36 degrees.
    startAngle = -std::numbers::pi / 5;
    counter = 0;
    fraction = 0;
    revealing = true;
    // The default form; an opener on the map has to change it before setup runs.
    mode = Value(n::inGame);
}

// Adds a registered button to the row or to the dialog itself and returns it, or null if the table
// or the row is missing, so callers that use the result test it first.
host::GameNode* MainMenuDialog::addButton(const char* blueprint, double rowOffset, bool inRow, std::function<void()> action) {
    const TablePtr blueprints = runtime().global(n::blueprints).asTable();
    host::GameNode* parent = inRow ? getChild(n::buttonsGroup) : this;
    if (!blueprints || !parent) return nullptr;
    host::GameNode& button = parent->addChild(blueprints->get(blueprint));
    // Outside the row the offset is ignored and the blueprint's own position holds.
    if (inRow) button.setX(rowOffset);
    // With an empty action no handler is set, which leaves the language button its class's own
    // onClick and lets the Google button get its handler later.
    if (action) button.rawset(n::onClick, fn(n::onClick, std::move(action)));
    return &button;
}

// Puts a yes/no question before an action. Without a scene or a registered question dialog the
// action is not run. Here "no" closes the question, while "yes" runs the action and nothing else.
void MainMenuDialog::confirm(const char* textKey, std::function<void()> yes) {
    host::Scene* scene = currentScene(runtime());
    if (!scene || !dialogRegistered(runtime(), n::yes_no)) return;
    host::Dialog& question = scene->createYesNoDialog(Value(textKey));
    const core::ObjectRef questionRef = question.ref();
    question.rawset(n::yes, fn(n::yes, std::move(yes)));
    question.rawset(n::no, fn(n::no, [questionRef] {
        if (auto* q = questionRef.as<host::Dialog>()) q->close();
    }));
    scene->openDialog(question);
}

// Call it once per dialog, after `mode` is set: it adds buttons without removing earlier ones, and
// the mode picks which.
void MainMenuDialog::setup() {
    core::Runtime& rt = runtime();
    const core::ObjectRef self = ref();
    // Has to come before the two flags are read below. The flags are globals, so they are off for
    // the rest of the game too, not just for this menu.
    if (rt.global(n::isOmbrel).truthy() || rt.global(n::isQuillon).truthy()) {
        rt.setGlobal(n::doCustomerSupport, Value(false));
        rt.setGlobal(n::doFacebook, Value(false));
    }
    // Makes an action that opens a dialog unless the scene already has one with that id. `opener`
    // runs between creating and opening, so its changes are in place when the dialog shows. The
    // action keeps the bare `id` pointer, so pass a string literal.
    auto openOnce = [&rt](const char* id, std::function<void(host::Dialog&)> opener) {
        return [&rt, id, opener] {
            host::Scene* scene = currentScene(rt);
            if (!scene || scene->hasDialog(Value(id))) return;
            host::Dialog* d = createDialog(rt, core::Str(id));
            if (!d) return;
            if (opener) opener(*d);
            openDialog(rt, *d);
        };
    };
    addButton("button_settings", -2 * kSlot, true, openOnce("settings", {}));
    addButton("button_howToPlay", -kSlot, true, openOnce("howtoplay", {}));
    addButton("button_back", 0, false, [self] {
        if (auto* menu = self.as<MainMenuDialog>()) menu->close();
    });
    host::GameNode* language = addButton("button_language", 0, false, {});
    const TablePtr settings = rt.global(n::settings).asTable();
    // The button's label shows the name of the stored language, or of English if none is stored.
    if (language) setTextId(language->getChild(n::label_language), LanguageButton::languageNameId(rt, settings ? settings->get(n::language) : Value()));
    if (rt.global(n::isPlayStore).truthy()) {
        host::GameNode* google = addButton("button_google_play_game", 0, false, {});
        // Asked afresh each time, so the button follows the real state and not a remembered one.
        auto signedIn = [&rt] { return core::first(rt.call(rt.path("Brim.isGooglePlaySigned"), {})).truthy(); };
        auto image = [](host::GameNode* b, bool out) {
            // The cast also turns a null node away, so the click handler may pass on a button that
            // no longer resolves.
            if (auto* s = dynamic_cast<host::Sprite*>(b)) {
                s->setImage(core::Str(out ? "images/gui/dialog_achievement/button_googleplay_LOGOUT" : "images/gui/dialog_achievement/button_googleplay"));
            }
        };
        if (google) {
            // The logout picture stands for being signed in, since that is what a click would then
            // do.
            image(google, signedIn());
            const core::ObjectRef googleRef = google->ref();
            google->rawset(n::onClick, fn(n::onClick, [&rt, signedIn, image, googleRef] {
                auto* b = googleRef.as<host::GameNode>();
                // The picture changes at the click, before the connect or disconnect call is made.
                if (signedIn()) {
                    image(b, false);
                    rt.call(rt.path("Brim.googlePlayDisconnect"), {});
                } else {
                    image(b, true);
                    rt.call(rt.path("Brim.googlePlayConnect"), {});
                }
            }));
        }
    }
    // Kept outside the block because the button may be moved once the row is settled.
    host::GameNode* like = nullptr;
    if (rt.global(n::doFacebook).truthy()) {
        like = addButton("button_facebookLike", 0, false, [&rt] {
            // The event is tracked and the page opened with a connection; otherwise the player is
            // told there is none.
            if (core::first(rt.call(rt.path("Brim.hasInternetConnection"), {})).truthy()) {
                rt.call(rt.path("Brim.trackEvent"), {Value("facebook_like"), Value("")});
                rt.call(rt.path("Brim.openInBrowserULT"), {Value("facebookLikeURL")});
            } else if (host::Scene* scene = currentScene(rt)) {
                scene->showNoInternetDialog();
            }
        });
    }
    const bool support = rt.global(n::doCustomerSupport).truthy();
    if (support) {
        // Takes the middle place, which credits or the map button moves into when support is off.
        addButton("button_support", 0, true, [&rt] {
            // Mobile builds use the scene's own support, except for the Kindle store, which gets
            // the browser page like the desktop.
            if (rt.global(n::isMobile).truthy() && !rt.global(n::isKindleStore).truthy()) {
                if (host::Scene* scene = currentScene(rt)) scene->openCustomerSupport();
            } else {
                rt.call(rt.path("Brim.openInBrowserULT"), {Value("customerSupportURL")});
            }
        });
    }
    host::GameNode* avatar = addButton("button_avatar", 0, false, openOnce("change_player", [&rt](host::Dialog& d) {
        // Installed before the dialog opens. After a change of player the introduction is marked
        // as seen and saved first, and then the map is loaded anew for that player.
        d.rawset(n::onPlayerChangedCallback, fn(n::onPlayerChangedCallback, [&rt] {
            if (auto* player = rt.global(n::player).as<host::Player>()) {
                player->seenIntroduction = true;
                player->saveToDisk();
            }
            leaveFor(rt, "map");
        }));
    }));
    // The player's unlocked level is a set of ids; the catalogue turns it into the number the
    // avatar shows. Without a player or catalogue the avatar stays as built.
    if (auto* a = dynamic_cast<AvatarButton*>(avatar)) {
        const auto* player = rt.global(n::player).as<host::Player>();
        const auto* catalogue = rt.global(n::gameInfo).as<host::GameInfo>();
        if (player && catalogue) {
            const host::LevelInfo furthest = host::LevelInfo::read(Value(player->unlockedLevel()));
            a->updateLevel(catalogue->getLevelNumber(furthest.seasonID, furthest.chapterID, furthest.levelID));
            a->updateProfileId(player->id);
        }
    }
    const bool mobile = rt.global(n::isMobile).truthy();
    host::GameNode* credits = nullptr;
    host::GameNode* exitButton = nullptr;
    host::GameNode* toMap = nullptr;
    host::GameNode* retry = nullptr;
    if (!inGame()) {
        // The credits dialog is told that it was opened from the menu and is not the final one.
        credits = addButton("button_credits", kSlot, true, openOnce("credits", [](host::Dialog& d) { d.set(n::isFinal, Value(false)); }));
        // With no level running there is nothing to lose by the scene change, so the question is
        // dropped.
        if (language) language->set(n::showWarning, Value(false));
        // Mobile gets no exit button, which leaves the last place of the row empty.
        if (!mobile) exitButton = addButton("button_exit", 2 * kSlot, true, [&rt] {
            if (host::Scene* scene = currentScene(rt)) scene->closeGame();
        });
    } else {
        // Both in-game buttons leave the current level, so they ask first. The inner action
        // captures the runtime and not the menu, so it does not need the menu to exist when "yes"
        // is clicked.
        toMap = addButton("button_mapscene", kSlot, true, [self] {
            if (auto* menu = self.as<MainMenuDialog>()) menu->confirm("GOTO_MAP", [&rt = menu->runtime()] { leaveFor(rt, "map"); });
        });
        retry = addButton("button_restart", 2 * kSlot, true, [self] {
            if (auto* menu = self.as<MainMenuDialog>()) {
                menu->confirm("RETRY_LEVEL", [&rt = menu->runtime()] {
                    if (host::Scene* scene = currentScene(rt)) scene->retryLevelClicked();
                });
            }
        });
    }
    // Without the support button the row closes up.
    if (!support) {
        // Credits or the map button moves from 390 to 0, and exit or retry from 780 to 390.
        if (credits) credits->setX(0);
        if (exitButton) exitButton->setX(kSlot);
        if (toMap) toMap->setX(0);
        if (retry) retry->setX(kSlot);
        // From its own -640 to -840.
        if (like && inGame()) like->setX(like->x() - 200);
    }
    // Centres a row that has lost its last place: four buttons from -780 to 390 have their middle
    // at -195, so half a slot to the right puts them from -585 to 585.
    if ((mobile && !inGame()) || !support) {
        if (host::GameNode* row = getChild(n::buttonsGroup)) row->setX(row->x() + kSlot / 2);
    }
    layout();
}

// The avatar's level is read again here, as the player may have unlocked more since setup ran.
void MainMenuDialog::onShow() {
    core::Runtime& rt = runtime();
    auto* avatar = dynamic_cast<AvatarButton*>(getChild(n::button_avatar));
    const auto* player = rt.global(n::player).as<host::Player>();
    const auto* catalogue = rt.global(n::gameInfo).as<host::GameInfo>();
    if (!avatar || !player || !catalogue) return;
    const host::LevelInfo furthest = host::LevelInfo::read(Value(player->unlockedLevel()));
    avatar->updateLevel(catalogue->getLevelNumber(furthest.seasonID, furthest.chapterID, furthest.levelID));
}

void MainMenuDialog::onTick(double dt) {
    tick(dt);
    if (!revealing) return;
    // The sweep advances by 5 each tick, whatever `dt` is. The comparison includes the end, so
    // with a `fanPoints` of 100, for example, the counter runs 0, 5 and so on to 100, and the last
    // of the 21 steps draws the full fan. `fanPoints` should be a multiple of 5 for that.
    if (counter <= fanPoints) {
        fraction = std::clamp(counter / fanPoints, 0.0, 1.0);
        setProgress(fraction);
        counter += 5;
        return;
    }
    revealing = false;
}

// Spreads the fan's points over the share `f` of the arc. At 0 they all lie at `startAngle` and
// the fan is shut; as `f` grows they move apart evenly. The first moving point stays at
// `startAngle`, which is why the angle counts from i - 1.
void MainMenuDialog::setProgress(double f) {
    auto* ribbon = dynamic_cast<host::ClipFanSprite*>(getChild(n::ribbon_fill));
    if (!ribbon) return;
    const double step = arc * f / fanPoints;
    for (int i = 1; i < fanPoints; ++i) {
        const double angle = startAngle + (i - 1) * step;
        ribbon->setClipFanPointLocation(static_cast<std::size_t>(i), {radius * std::cos(angle), radius * std::sin(angle)});
    }
}

// Reads the screen size again, so the ribbon and its corner pictures fit after a change of size.
void MainMenuDialog::layout() {
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    const double w = screen.unitWidth(), h = screen.unitHeight();
    auto* ribbon = getChild(n::ribbon_fill);
    if (!ribbon) return;
    ribbon->setWidth(w);
    ribbon->setHeight(h);
    const host::Point corners[] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    std::size_t i = 0;
    for (const auto& c : ribbon->children()) {
        // Any child after the fourth keeps its position, as there are four corners.
        if (i < 4) c->setPosition(corners[i++]);
    }
}

void MainMenuDialog::onClose() {
    // However the menu goes (its back button, Escape), a paused level goes on.
    if (!inGame() || resumed_) return;
    // Set before the request, so if that call leads back into onClose, the guard above ends it.
    resumed_ = true;
    if (host::Scene* scene = currentScene(runtime())) scene->requestMenu(false);
}

void MainMenuDialog::bind(core::ClassBuilder<MainMenuDialog>& b) {
    using T = MainMenuDialog;
    // `mode` is exposed because nothing in this class sets the map's value; the opener has to
    // write it between init and setup.
    b.field<&T::mode>("mode");
    b.field<&T::counter>("counter");
    b.field<&T::fraction>("fraction");
    b.field<&T::revealing>("revealing");
    b.method<&T::setup>("setup");
    b.method<&T::setProgress>("setProgress");
}

}  // namespace atelier::game
