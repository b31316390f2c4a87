/*
 * Builds the boosters from one table and registers the templates their interface is made from. For
 * each row `registerBoosts` creates the booster through the row's function, fills in its type,
 * value and icon, overrides its times from the remote configuration, and hands it to the registry.
 * After that it defines the button column's class and stores the blueprints. The `setups` table
 * must already hold the presets `btn` and `outline_small`, because they are read during this call.
 */
#include "game/boosts/boostClasses.hpp"

#include <array>
#include <string>

#include "core/Registry.hpp"
#include "game/boosts/Boost.hpp"
#include "game/boosts/BoostButtonsDialog.hpp"
#include "game/boosts/BoostRegistry.hpp"
#include "game/boosts/CustomerMoodBoost.hpp"
#include "game/boosts/FastCleanBoost.hpp"
#include "game/boosts/FullRestockBoost.hpp"
#include "game/boosts/InstantCleanBoost.hpp"
#include "game/boosts/QuickPickupBoost.hpp"
#include "game/boosts/ScoreMultiplierBoost.hpp"
#include "game/boosts/StationMoodDropBoost.hpp"
#include "game/boosts/TimeStopBoost.hpp"
#include "game/boosts/TraySizeBoost.hpp"
#include "game/boosts/WalkSpeedBoost.hpp"
#include "game/boosts/boostNames.hpp"
#include "game/scenes/sharedBlueprints.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Table;
using core::Value;

namespace {

// One row per booster. The strings must outlive the row, which holds for the literals used below.
// `make` is called without a check, so a row needs a function: if the array were declared longer
// than its list, the remaining rows would hold null there.
struct BoostType {
    const char* type;
    const char* remoteName;  // the short name of its remote-configuration keys
    const char* icon;
    // Copied to `boostValue`, whose meaning depends on the class: a factor for walking speed, a
    // number of places for the tray. `TimeStopBoost` does not read it.
    double value;
    Boost& (*make)(BoostRegistry&);
};

// Gives each class a plain function with the same signature, so that the table can hold its
// address although the classes differ.
template <class T>
Boost& make(BoostRegistry& registry) {
    return registry.make<T>();
}

// In store order.
const std::array<BoostType, 10> kTypes = {{
    {"WalkSpeedBoost", "WalkSpeed", "boost_walkspeed", 2, &make<WalkSpeedBoost>},
    {"FastCleanBoost", "FastClean", "boost_quickclean", 0.25, &make<FastCleanBoost>},
    {"ScoreMultiplierBoost", "ScoreMultiplier", "boost_2xscore", 2, &make<ScoreMultiplierBoost>},
    {"FullRestockBoost", "FullRestock", "boost_instarestock", 1, &make<FullRestockBoost>},
    {"TraySizeBoost", "TreySize", "boost_extratray", 1, &make<TraySizeBoost>},
    {"CustomerMoodBoost", "CustomerMoode", "boost_moodup", 2, &make<CustomerMoodBoost>},
    {"InstantCleanBoost", "InstantClean", "boost_instaclean", 1, &make<InstantCleanBoost>},
    {"QuickPickupBoost", "QuickPickup", "boost_instatray", 1, &make<QuickPickupBoost>},
    {"TimeStopBoost", "TimeStop", "boost_timestop", 0, &make<TimeStopBoost>},
    {"StationMoodDropBoost", "StationMoodDrop", "boost_moodfreeze", 0, &make<StationMoodDropBoost>},
}};

// Overwrites the time only when the key holds a number. Without a configuration table, or with a
// missing or non-numeric entry, `into` keeps the value the booster was constructed with. A
// configured 0 is a number and is taken.
void copyRemoteTime(const core::TablePtr& remote, const std::string& key, double& into) {
    const Value v = remote ? remote->get(Value(key)) : Value();
    if (v.isNumber()) into = v.asNumber();
}

// Stores the templates under the names by which they are looked up. An entry already present under
// one of these names is replaced.
void registerBlueprints(core::Runtime& rt) {
    const core::TablePtr blueprints = rt.ensureTable("blueprints");
    const core::TablePtr setups = rt.ensureTable("setups");
    blueprints->set(n::BoostButtonsDialog, Table::of({{n::class_, n::BoostButtonsDialog},
                                                      {n::name, n::BoostButtonsDialog},
                                                      {n::anchor, "topRight"},
                                                      {"buttonOffset", 160},
                                                      {"offsetX", 75},
                                                      {"offsetY", 340}}));
    blueprints->set(n::ScoreMultiplierBoostPopup, Table::of({{n::class_, n::Sprite},
                                                             {n::name, n::ScoreMultiplierBoostPopup},
                                                             {n::anchor, n::top},
                                                             {n::image, "images/gui/level_boosters/2xscore_popup"},
                                                             {n::x, 1024},
                                                             {n::y, 200},
                                                             {n::scale, 1}}));
    // Shared by the button's image, its ready background and the cooldown fan, so the fan covers
    // the button with the same picture.
    const char* green = "images/gui/level_boosters/boost_bg_green";
    // The amount's background and its label have the same x and y, so the number stays on its
    // badge; move them together.
    const auto children = Table::list({
        Table::of({{n::class_, n::Sprite}, {n::name, n::icon}, {n::image, "images/gui/level_boosters/boost_moodup"}}),
        Table::of({{n::class_, "ClipFanSprite"},
                   {n::name, n::cooldown_fill},
                   {"alpha", 0.55},
                   {n::image, green},
                   {n::clipFanRadius, 80},
                   {n::clipFanPointAmount, 15},
                   {n::anchor, n::center}}),
        Table::of({{n::class_, n::Sprite},
                   {n::name, n::amount_bg},
                   {n::x, -50},
                   {n::y, -47},
                   {n::scale, 0.28},
                   {n::image, "images/gui/common_components/btn_round_purple"}}),
        withPreset(setups->get(n::outline_small), {{n::class_, n::Label},
                                                   {n::name, n::amount_label},
                                                   {n::x, -50},
                                                   {n::y, -47},
                                                   {n::anchor, n::center},
                                                   {n::text, "0"},
                                                   {"color0", 16777215},
                                                   {"color1", 9529},
                                                   {"textSize", 32}}),
    });
    // The template is stored as `game_boost_button`, while the node it describes is named
    // `boost_button`: the two names are not interchangeable.
    blueprints->set(n::game_boost_button, withPreset(setups->get(n::btn), {{n::class_, n::Button},
                                                                            {n::name, n::boost_button},
                                                                            {"alpha", 0},
                                                                            {n::image, green},
                                                                            {n::readyBackground, green},
                                                                            {n::activeBackground, "images/gui/level_boosters/boost_bg_gold"},
                                                                            {"children", children}}));
}

}  // namespace

void registerBoosts(core::Runtime& rt) {
    BoostRegistry& registry = rt.service<BoostRegistry>();
    const core::TablePtr remote = rt.global(n::remoteConfig).asTable();
    // Rows are added in table order, so moving a row changes the booster's place in the registry.
    for (const BoostType& t : kTypes) {
        Boost& boost = t.make(registry);
        boost.boostType = t.type;
        boost.boostValue = t.value;
        boost.iconPath = std::string("images/gui/level_boosters/") + t.icon;
        // The key is built from `remoteName`, not from the class name. `WalkSpeed` gives
        // `boosts_WalkSpeed_duration`, and the tray's `TreySize` gives `boosts_TreySize_duration`.
        // Correcting the spelling in the table alone would make the lookup miss, and the
        // configured time would be silently ignored.
        copyRemoteTime(remote, std::string("boosts_") + t.remoteName + "_duration", boost.duration);
        copyRemoteTime(remote, std::string("boosts_") + t.remoteName + "_cooldown", boost.cooldown);
        registry.add(boost);
    }
    // Defined under the same name that the column's blueprint gives as its class, so a rename must
    // reach both.
    rt.registry().defineGameClass<BoostButtonsDialog>(n::BoostButtonsDialog, n::Sprite);
    registerBlueprints(rt);
}

}  // namespace atelier::game
