/*
 * Runs the start screen, from the privacy question to the map or the first level. init connects
 * the buttons, and onShow then decides whether the privacy box covers the normal choices. Play and
 * accept both end in checkSecondaryDatStatus, which calls transitionToGame once collection has
 * been accepted. The profile picture follows the global `player`, and picking another profile in
 * the change dialog loads the start scene anew.
 */
#include "game/frontend/StartDialog.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/frontend/AvatarButton.hpp"
#include "game/frontend/LanguageButton.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// A looping, additive UI effect. The entries in `more` are set last, so they can replace a default
// such as `loop` as well as add keys.
Value effect(const char* emitter, std::initializer_list<std::pair<Value, Value>> more = {}) {
    TablePtr t = Table::of({{"class", "ParticleEffect"}, {"library", "particles/effectsUI"}, {"emitter", emitter}, {"loop", true}, {"additive", true}});
    for (const auto& [k, v] : more) t->set(k, v);
    return Value(t);
}

// Shared by play and accept, so a change to size, picture or effects shows on both. The caller
// sets `y` afterwards, as the two sit in different parents.
Value greenButton(core::Runtime& rt, const char* name, const char* captionId, double captionSize) {
    TablePtr b = preset(rt, "btn", {{"class", "Button"}, {"name", name}, {"image", "images/gui/common_components/btn_rect_green_large"}, {"width", 600},
                                    {"height", 150}, {"anchor", "center"}});
    b->set("children", Table::list({Value(preset(rt, "play_button", {{"class", "Label"}, {"textId", captionId}, {"textSize", captionSize}, {"anchor", "center"}})),
                                    effect("playButtonPurpleBlue"), effect("buttonSheen")}));
    return Value(b);
}

}  // namespace

// Escape must not close this dialog, as the start screen's choices are on it. The flag is set here
// as well as in description, so it holds even before a description is applied.
StartDialog::StartDialog(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) { closeOnEscape = false; }

// Either store flag is enough. The answer controls two things: whether the privacy question can
// appear, and whether `button_vorn` may be shown.
bool StartDialog::storeBuild() const { return runtime().global(n::isPlayStore).truthy() || runtime().global(n::isiOSAppStore).truthy(); }

// The parts are built first and nested at the end. The names given here are the ones init, onShow
// and updateProfileButton look up, so they must change together.
TablePtr StartDialog::description(core::Runtime& rt) {
    TablePtr play = greenButton(rt, "play_button", "MENU_PLAY", 60).asTable();
    play->set("y", 450);
    TablePtr accept = greenButton(rt, "accept_button", "PRIVACY_ACCEPT", 60).asTable();
    // This `y` counts from the centre of the privacy box, while the play button's counts from the
    // dialog's centre.
    accept->set("y", 170);
    // The privacy box is 700 high and reaches y 350; this button, centred at 290 and 112 high,
    // ends at 346, just inside it.
    TablePtr decline = preset(rt, "btn", {{"class", "Button"}, {"name", "decline_button"}, {"image", "images/gui/common_components/btn_rect_purple"},
                                          {"width", 400}, {"height", 112}, {"y", 290}, {"anchor", "center"}});
    decline->set("children", Table::list({Value(preset(rt, "play_button", {{"class", "Label"}, {"textId", "PRIVACY_DECLINE"}, {"textSize", 42}, {"anchor", "center"}}))}));
    TablePtr language = preset(rt, "btn", {{"class", "LanguageButton"}, {"name", "button_language"}, {"image", "images/gui/dialog_language/language_icon"},
                                           {"realoadScene", "start"}, {"showWarning", false}, {"width", 150}, {"height", 150}, {"anchor", "center"}});
    language->set("children", Table::list({Value(preset(rt, "outline", {{"class", "Label"}, {"name", "label_language"}, {"textId", "LANGUAGE_SETTINGS"},
                                                                        {"textSize", 42}, {"y", 100}, {"anchor", "center"}}))}));
    TablePtr avatar = preset(rt, "silent_btn", {{"class", "AvatarButton"}, {"name", "profileButton"}, {"y", 120}, {"width", 344}, {"height", 344}, {"anchor", "center"}});
    // Starts hidden, so a build that doesn't ask the question never shows it; onShow makes it
    // visible when needed. The underline has no width here because onShow fits it to the link.
    const TablePtr privacy = Table::of(
        {{"class", "BorderSprite"},
         {"name", "privacy_container"},
         {"image", "images/gui/common_components/pu_bg_blueb"},
         {"width", 1100},
         {"height", 700},
         {"anchor", "center"},
         {"visible", false},
         {"children",
          Table::list({Value(preset(rt, "txt", {{"class", "Label"}, {"textId", "PRIVACY_MESSAGE"}, {"textSize", 40}, {"align", "center"}, {"wordWrap", true},
                                                {"maxWidth", 1000}, {"y", -200}, {"anchor", "center"}})),
                       Value(Table::of({{"class", "Button"}, {"name", "link_button"}, {"y", -40}, {"width", 600}, {"height", 70}, {"anchor", "center"},
                                        {"label", Table::of({{"class", "Label"}, {"textId", "PRIVACY_MESSAGE_LINK"}, {"color0", "white"}, {"textSize", 46},
                                                             {"lineHeight", 70}})}})),
                       Value(Table::of({{"class", "Sprite"}, {"name", "underline"}, {"image", "images/gui/common_components/underline"}, {"y", -5},
                                        {"anchor", "center"}})),
                       Value(accept), Value(decline)})}});
    return Table::of({{"class", "StartDialog"},
                      {"closeOnEscape", false},
                      {"anchor", "center"},
                      {"autoCenter", true},
                      {"doDarkenBackground", false},
                      {"children",
                       Table::list({Value(Table::of({{"class", "Sprite"}, {"image", "images/gui/screen_start/foreground"}, {"anchor", "right"}})),
                                    Value(Table::of({{"class", "Sprite"}, {"image", "images/gui/screen_start/foreground2"}, {"anchor", "left"}})),
                                    effect("splashScreenBg", {{"scale", 1.2}, {"speedMultiplier", 0.1}, {"initialTime", 500}, {"alpha", 0.8}}),
                                    Value(Table::of({{"class", "Sprite"}, {"image", "images/gui/screen_start/plumo_logo"}, {"scale", 1.15}, {"y", -350}, {"anchor", "center"}})),
                                    Value(avatar),
                                    Value(preset(rt, "play_button", {{"class", "Label"}, {"textId", "CHANGE_PROFILE"}, {"textSize", 40}, {"wordWrap", true},
                                                                     {"maxWidth", 400}, {"y", 320}, {"anchor", "center"}, {"name", "profile_caption"}})),
                                    Value(play),
                                    Value(Table::of({{"class", "Button"}, {"name", "button_vorn"}, {"image", "images/gui/common_components/vorn_button"}, {"x", 700},
                                                     {"y", 450}, {"width", 200}, {"height", 200}, {"anchor", "center"}, {"visible", false}})),
                                    Value(language), Value(privacy)})}});
}

// Gives a named button a click handler that runs one of this dialog's methods. A missing button is
// skipped without notice, so a mistyped name shows up only as a button that does nothing. The
// handler keeps an object reference and casts it at each click, and wiring the same button again
// replaces its handler.
void StartDialog::wire(const core::Str& name, void (StartDialog::*action)()) {
    host::GameNode* button = getChild(name);
    if (!button) return;
    const core::ObjectRef self = ref();
    button->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self, action](const core::Values&) -> core::Values {
        if (auto* d = self.as<StartDialog>()) (d->*action)();
        return {true};
    })));
}

void StartDialog::init(const TablePtr& setup) {
    // The base class handles the setup table before any child is looked up, since wire silently
    // ignores children it can't find.
    host::MirtDialog::init(setup);
    core::Runtime& rt = runtime();
    // Arms the accept button; accept clears this on the first click.
    acceptActive = true;
    // Play doesn't call transitionToGame directly, so the archive is loaded and the consent
    // checked on this route too.
    wire(n::play_button, &StartDialog::checkSecondaryDatStatus);
    wire(n::accept_button, &StartDialog::accept);
    wire(n::decline_button, &StartDialog::decline);
    wire(n::link_button, &StartDialog::openPrivacyLink);
    wire(n::button_vorn, &StartDialog::openCompanionApp);
    wire(n::profileButton, &StartDialog::showPlayerChangeDialog);
    const core::TablePtr settings = rt.global(n::settings).asTable();
    // The label under the button names the current language, replacing the general text id from
    // the description. Without settings the lookup gets nil.
    setTextId(getChild(n::label_language), LanguageButton::languageNameId(rt, settings ? settings->get(n::language) : Value()));
    // Needs both the promotion flag and a store build. onShow may still hide the button again
    // while the privacy box is up, which works because the box is handled after init.
    if (host::GameNode* vorn = getChild(n::button_vorn)) vorn->setVisible(rt.global(n::doVornCrossPromotion).truthy() && storeBuild());
}

void StartDialog::onShow() {
    core::Runtime& rt = runtime();
    // Asked again at each show, so an answer given since the last one is respected.
    const bool accepted = core::first(rt.call(rt.path("Brim.hasAcceptedTracking"), {})).truthy();
    if (storeBuild() && !accepted) {
        host::GameNode* link = getChild(n::link_button);
        // The underline follows the link's actual width instead of repeating a number from the
        // description.
        if (host::GameNode* underline = getChild(n::underline); underline && link) underline->setWidth(link->width());
        if (host::GameNode* box = getChild(n::privacy_container)) box->setVisible(true);
        // Takes away the ways past the question, so that accept is the button leading on. The
        // language button is not in the list and stays usable, so the text can be read in another
        // language first.
        for (const core::Str* hidden : {&n::play_button, &n::button_vorn, &n::profileButton, &n::profile_caption}) {
            if (host::GameNode* node = getChild(*hidden)) node->setVisible(false);
        }
    }
    updateProfileButton();
    // Called at each show, whether or not the privacy box is up.
    rt.call(rt.path("Brim.initDownload"), {});
}

void StartDialog::onTick(double dt) { tick(dt); }

void StartDialog::layout() {
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    // Keeps the button near the bottom left corner at any screen size. With 1920 by 1080 units it
    // lands at x -710, y 390.
    if (host::GameNode* language = getChild(n::button_language)) language->setPosition({-screen.unitWidth() / 2 + 250, screen.unitHeight() / 2 - 150});
}

void StartDialog::onPlayerChanged() { updateProfileButton(); }

void StartDialog::checkSecondaryDatStatus() {
    core::Runtime& rt = runtime();
    // Loads the archive only if its download has finished. If not, the player is not made to wait:
    // the next check runs either way.
    if (core::first(rt.call(rt.path("Brim.secondaryArchiveDownloadFinished"), {Value("")})).truthy()) rt.call(rt.path("Brim.loadSecondaryArchive"), {});
    // Until this answers true, the dialog stays open and pressing play has no further effect.
    if (core::first(rt.call(rt.path("Brim.hasAcceptedIDFACollection"), {})).truthy()) transitionToGame();
}

void StartDialog::transitionToGame() {
    core::Runtime& rt = runtime();
    auto* player = rt.global(n::player).as<host::Player>();
    // With no player there is no introduction flag to read or save, so the map is the fallback.
    if (!player || player->seenIntroduction) {
        leaveFor(rt, "map");
        return;
    }
    // The flag is set and saved before leaving, so a player who quits during the introduction
    // level goes to the map next time.
    player->seenIntroduction = true;
    player->saveToDisk();
    leaveFor(rt, "game");
}

void StartDialog::showPlayerChangeDialog() {
    core::Runtime& rt = runtime();
    host::Dialog* dialog = createDialog(rt, n::change_player);
    if (!dialog) return;
    // The callback is in place before the dialog opens, so no change can be missed. It captures
    // the runtime and not this dialog, because going to the start scene replaces the screen that
    // this dialog belongs to.
    dialog->rawset(n::onPlayerChangedCallback, Value(core::makeFunction(n::onPlayerChangedCallback, [&rt](const core::Values&) -> core::Values {
        rt.call(rt.path("Brim.createAndGotoScene"), {Value("start")});
        return {};
    })));
    openDialog(rt, *dialog);
}

void StartDialog::updateProfileButton() {
    core::Runtime& rt = runtime();
    auto* avatar = dynamic_cast<AvatarButton*>(getChild(n::profileButton));
    const auto* player = rt.global(n::player).as<host::Player>();
    const auto* catalogue = rt.global(n::gameInfo).as<host::GameInfo>();
    // The button and the player are required, but the catalogue is not: without it the picture is
    // still updated and just the level is left alone.
    if (!avatar || !player) return;
    const host::LevelInfo furthest = host::LevelInfo::read(Value(player->unlockedLevel()));
    // The furthest level is stored as season, chapter and level ids; the catalogue turns the three
    // into the single number shown on the button.
    if (catalogue) avatar->updateLevel(catalogue->getLevelNumber(furthest.seasonID, furthest.chapterID, furthest.levelID));
    avatar->updateProfileId(player->id);
}

void StartDialog::accept() {
    // A second click is ignored, so tracking is not set up twice.
    if (!acceptActive) return;
    acceptActive = false;
    // Tracking is set up before the check below, which asks about consent again and may leave the
    // scene. With no current scene this step is skipped, but the check still runs.
    if (host::Scene* scene = currentScene(runtime())) scene->initTracking();
    checkSecondaryDatStatus();
}

// Declining neither closes the privacy box nor moves on. It opens a notice, and the question is
// still there afterwards.
void StartDialog::decline() {
    host::Scene* scene = currentScene(runtime());
    // Checked beforehand because createYesNoDialog returns a reference, which leaves no null to
    // test for an unregistered dialog.
    if (!scene || !dialogRegistered(runtime(), n::yes_no)) return;
    host::Dialog& notice = scene->createYesNoDialog(Value("PRIVACY_DECLINE"));
    notice.call(n::setupOkDialog);
    scene->openDialog(notice);
}

void StartDialog::openPrivacyLink() {
    core::Runtime& rt = runtime();
    // The page's address is the build's, configured under a key.
    rt.call(rt.path("Brim.openInBrowserULT"), {Value("privacyPolicyURL")});
}

void StartDialog::openCompanionApp() {
    core::Runtime& rt = runtime();
    // Sent before the attempt to open the app, so the click is counted even if there is no current
    // scene.
    rt.call(rt.path("Brim.trackEvent"), {Value("vorn_app_clicked"), Value("")});
    if (host::Scene* scene = currentScene(rt)) scene->tryOpenVORNApp();
}

// The strings are the names the runtime uses, so renaming a C++ member must not change them.
// accept, decline and the two link actions are not registered; init reaches them through wire.
void StartDialog::bind(core::ClassBuilder<StartDialog>& b) {
    using T = StartDialog;
    // Being exposed, this can be set back to true from outside, which lets accept run again.
    b.field<&T::acceptActive>("acceptActive");
    b.method<&T::checkSecondaryDatStatus>("checkSecondaryDatStatus");
    b.method<&T::transitionToGame>("transitionToGame");
    b.method<&T::showPlayerChangeDialog>("showPlayerChangeDialog");
    b.method<&T::updateProfileButton>("updateProfileButton");
}

}  // namespace atelier::game
