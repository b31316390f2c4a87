/*
 * Lets the player switch sound, music, hints and full screen, with the changes taking effect at
 * once. description lays out the switches, and onShow loads their state from the global `settings`
 * table and the current player, then attaches handlers that lead to onToggle. onToggle writes the
 * new value back and saves it: the hints flag goes into the player's profile, the rest into
 * `settings`. The switches are inverted throughout, so loading and toggling must negate in the
 * same way.
 */
#include "game/frontend/SettingsDialog.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Switch.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// A switch with its label beside it.
Value toggle(core::Runtime& rt, const char* name, const char* image, const char* labelId, double x, double y) {
    // The outer node carries the position, so switch and label move and hide together. The switch
    // is 120 wide around its centre and ends at x 60; the label starts at x 100, which leaves a
    // gap of 40.
    return Value(Table::of({{"class", "GameNode"},
                            {"x", x},
                            {"y", y},
                            {"children", Table::list({Value(Table::of({{"class", "Switch"}, {"name", name}, {"image", image}, {"hasHighlightFrame", false},
                                                                       {"hasPressedDownFrame", true}, {"width", 120}, {"height", 80}, {"anchor", "center"}})),
                                                      Value(preset(rt, "txt_small", {{"class", "Label"}, {"textId", labelId}, {"textSize", 42}, {"x", 100}, {"anchor", "left"}}))})}}));
}

}  // namespace

// The child names are the keys that init and onShow pass to getChild, and both skip most children
// they can't find, so a renamed child quietly stops working.
TablePtr SettingsDialog::description(core::Runtime& rt) {
    const char* switchImage = "images/gui/common_components/btn_switch_200pct";
    const char* checkbox = "images/gui/common_components/checkbox";
    // The two group boxes are 660 wide at x -360 and 360, so they cover -690 to -30 and 30 to 690
    // inside the 1450 wide frame. The full screen toggle sits in an extra node,
    // `settings_fullScreen`, so that onShow can hide its switch and label in one step.
    return Table::of(
        {{"class", "SettingsDialog"},
         {"modal", true},
         {"autoCenter", true},
         {"doDarkenBackground", true},
         {"anchor", "center"},
         {"children",
          Table::list({Value(Table::of({{"class", "BorderSprite"}, {"name", "background"}, {"image", "images/gui/common_components/pu_bg_blueb"}, {"width", 1600},
                                        {"height", 720}, {"anchor", "center"}})),
                       Value(Table::of({{"class", "Sprite"}, {"name", "title_shadow"}, {"image", "images/gui/common_components/title_shadow"}, {"y", -330}, {"anchor", "center"}})),
                       Value(preset(rt, "txt_title", {{"class", "Label"}, {"name", "title"}, {"textId", "MENU_SETTINGS"}, {"y", -330}, {"anchor", "center"}})),
                       Value(Table::of({{"class", "BorderSprite"}, {"image", "images/gui/common_components/group_dotline_medium"}, {"width", 1450}, {"height", 380},
                                        {"anchor", "center"},
                                        {"children", Table::list({Value(Table::of({{"class", "BorderSprite"}, {"image", "images/gui/common_components/group_box"},
                                                                                   {"width", 660}, {"height", 300}, {"x", -360}, {"anchor", "center"},
                                                                                   {"children", Table::list({toggle(rt, "switch_soundfx", switchImage, "SETTINGS_SOUND", -200, -70),
                                                                                                             toggle(rt, "switch_soundvol", switchImage, "SETTINGS_MUSIC", -200, 70)})}})),
                                                                  Value(Table::of({{"class", "BorderSprite"}, {"image", "images/gui/common_components/group_box"},
                                                                                   {"width", 660}, {"height", 300}, {"x", 360}, {"anchor", "center"},
                                                                                   {"children", Table::list({toggle(rt, "switch_showhints", checkbox, "SHOW_HINTS", -200, -70),
                                                                                                             Value(Table::of({{"class", "GameNode"}, {"name", "settings_fullScreen"},
                                                                                                                              {"children", Table::list({toggle(rt, "switch_fullScreen", checkbox,
                                                                                                                                                               "FULLSCREEN", -200, 70)})}}))})}}))})}})),
                       Value(preset(rt, "btn", {{"class", "Button"}, {"name", "button_close"}, {"image", "images/gui/common_components/btn_rect_green"}, {"width", 500},
                                                {"height", 114}, {"y", 300}, {"anchor", "center"},
                                                {"label", preset(rt, "outline", {{"class", "Label"}, {"textId", "BTN_APPLY"}, {"textSize", 55}})}})),
                       Value(Table::of({{"class", "Label"}, {"name", "version"}, {"font", "fonts/saffrel_content_small"}, {"color0", "white"}, {"color1", "black"},
                                        {"scale", 0.8}, {"anchor", "left"}}))})}});
}

void SettingsDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    // Places the version in the bottom left corner of the screen, not of the box, since positions
    // count from the dialog's centre. On a screen of 1920 by 1080 units this gives x -940 and y
    // 480.
    if (host::GameNode* version = getChild(n::version)) version->setPosition({-screen.unitWidth() / 2 + 20, screen.unitHeight() / 2 - 60});
}

void SettingsDialog::saveSettings() {
    core::Runtime& rt = runtime();
    // The save function is stored in the settings table itself and takes that table as its
    // argument. Without a table nothing is saved.
    if (const TablePtr settings = rt.global(n::settings).asTable()) rt.call(settings->get(n::saveToRegistry), {Value(settings)});
}

// The set state of every switch means "off".
void SettingsDialog::onToggle(const core::Str& which, bool on) {
    core::Runtime& rt = runtime();
    const TablePtr settings = rt.global(n::settings).asTable();
    // Without a settings table no switch has an effect, including the hints one, which is stored
    // elsewhere.
    if (!settings) return;
    if (which == n::switch_soundfx || which == n::switch_soundvol) {
        const bool sound = which == n::switch_soundfx;
        // Switching back on restores the default volume, not the one in use before. Setting
        // `switch_soundfx` stores 0 as `soundvolume`; clearing it stores `defaultSoundVolume`.
        const Value volume = on ? Value(0) : rt.global(sound ? n::defaultSoundVolume : n::defaultMusicVolume);
        // The volume is changed in the running game as well as in the table, because saving alone
        // would not make it audible.
        rt.call(rt.path(sound ? "Brim.setOverallSampleVolume" : "Brim.setOverallStreamVolume"), {volume});
        settings->set(sound ? n::soundvolume : n::musicvolume, volume);
        saveSettings();
    } else if (which == n::switch_showhints) {
        // Hints belong to the player, so they are saved with the profile and saveSettings is not
        // needed. With no current player the toggle does nothing.
        if (auto* player = rt.global(n::player).as<host::Player>()) {
            player->showHints = !on;
            player->saveToDisk();
        }
    } else if (which == n::switch_fullScreen) {
        // A set switch stores false and asks for windowed mode; a cleared one stores true. The
        // stored value and the value passed to Brim must stay the same.
        settings->set(n::fullscreen, Value(!on));
        saveSettings();
        rt.call(rt.path("Brim.setFullScreenTo"), {Value(!on)});
    }
}

void SettingsDialog::onShow() {
    core::Runtime& rt = runtime();
    const TablePtr settings = rt.global(n::settings).asTable();
    const auto* player = rt.global(n::player).as<host::Player>();
    // Gives nil when there is no settings table, so the defaults below apply instead of a null
    // access.
    auto stored = [&settings](const core::Str& key) { return settings ? settings->get(key) : Value(); };
    const bool mobile = rt.global(n::isMobile).truthy();
    // Each pair holds a switch and whether it starts set, meaning off. Only a volume of exactly 0
    // counts as muted: 0.1 leaves the switch clear, and a missing volume reads as 1. A missing
    // `fullscreen` value is not false, so it too leaves its switch clear, as does a missing player
    // for the hints.
    const std::pair<const core::Str*, bool> states[] = {{&n::switch_soundfx, stored(n::soundvolume).asNumber(1) == 0},
                                                        {&n::switch_soundvol, stored(n::musicvolume).asNumber(1) == 0},
                                                        {&n::switch_showhints, player && !player->showHints},
                                                        {&n::switch_fullScreen, stored(n::fullscreen).isFalse()}};
    const core::ObjectRef self = ref();
    for (const auto& [name, set] : states) {
        auto* sw = dynamic_cast<host::Switch*>(getChild(*name));
        if (!sw) continue;
        // The handler from an earlier show is removed before the state is loaded, so that loading
        // can't end up in onToggle. Otherwise a stored volume of 0.4, which loads as a clear
        // switch, could be overwritten with the default.
        sw->rawset(n::valueChanged, Value());
        sw->setChecked(set);
        // On mobile the full screen switch gets its state but no handler; its node is hidden
        // below.
        if (mobile && *name == n::switch_fullScreen) continue;
        const core::Str which = *name;
        sw->rawset(n::valueChanged, Value(core::makeFunction(n::valueChanged, [self, which](const core::Values& a) -> core::Values {
            // The new state is the last argument. A call without arguments counts as clear, which
            // means the feature is on.
            if (auto* d = self.as<SettingsDialog>()) d->onToggle(which, !a.empty() && a.back().truthy());
            return {};
        })));
    }
    if (host::GameNode* fullScreen = getChild(n::settings_fullScreen)) fullScreen->setVisible(!mobile);
    if (host::GameNode* apply = getChild(n::button_close)) {
        // The handler goes through the object reference and checks its type when clicked, so it
        // does not rely on a raw dialog pointer kept from onShow.
        apply->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
            if (auto* d = self.as<SettingsDialog>()) d->close();
            return {true};
        })));
    }
    setText(getChild(n::version), rt.toText(rt.global(n::gameVersion)));
}

// Registers nothing of its own; the toggle handlers are attached in onShow instead.
void SettingsDialog::bind(core::ClassBuilder<SettingsDialog>& /*b*/) {}

}  // namespace atelier::game
