/*
 * Makes the tailor classes and their building descriptions known to the runtime, then runs the
 * content's tailor module. Classes go into the registry, dialog descriptions into one global table
 * and blueprints into another, under the names other code asks for. The module runs last, when all
 * of these are in place.
 */
#include "game/tailor/tailorClasses.hpp"

#include <string_view>

#include "core/Runtime.hpp"
#include "game/tailor/FinishedProductDialog.hpp"
#include "game/tailor/InTailorLevelUIDialog.hpp"
#include "game/tailor/MiniGameTailor.hpp"
#include "game/tailor/MiniGameTailorDialog.hpp"
#include "game/tailor/tailorNames.hpp"
#include "host/Engine.hpp"
#include "host/content/Content.hpp"

namespace atelier::game {

namespace n = tailorNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// The outer sprite has no picture and only holds the box and its mark. The mark starts hidden and
// carries a name, so it can be found and shown later.
TablePtr checkBoxBlueprint() {
    return Table::of({{n::class_, n::Sprite},
                      {n::x, 130},
                      {n::y, -600},
                      {n::children, Table::list({Table::of({{n::class_, "BorderSprite"}, {n::image, "images/gui/minigames/mg_bg_filled"}, {n::width, 150}, {n::height, 150}}),
                                                 Table::of({{n::class_, n::Sprite}, {n::name, n::check}, {n::image, "images/gui/event_bar/check"}, {n::frame, 0},
                                                            {n::visible, false}})})}});
}

TablePtr moneyPointerBlueprint() {
    return Table::of({{n::class_, n::SpriteExt},
                      {n::image, "images/gui/TailorMG/coin_field"},
                      {n::children, Table::list({Table::of({{n::class_, n::Sprite}, {n::name, n::CoinSign}, {n::image, "images/gui/TailorMG/coin"}, {n::y, -1}})})}});
}

}  // namespace

void registerTailorClasses(host::Engine& engine) {
    core::Runtime& rt = engine.runtime();
    core::Registry& reg = rt.registry();
    reg.defineGameClass<MiniGameTailor>(n::MiniGameTailor, "MirtDialog");
    reg.defineGameClass<MiniGameTailorDialog>(n::MiniGameTailorDialog, "MirtDialog");
    reg.defineGameClass<FinishedProductDialog>(n::FinishedProductDialog, "MirtDialog");
    // The HUD has Sprite as its base, while the three classes above build on MirtDialog.
    reg.defineGameClass<InTailorLevelUIDialog>(n::InTailorLevelUIDialog, n::Sprite);
    const TablePtr dialogs = rt.ensureTable(n::dialogs.str());
    // Building this description reads the world's unit sizes, so the NodeWorld service must exist
    // before registration.
    dialogs->set(n::MiniGameTailorDialog, MiniGameTailorDialog::description(rt));
    dialogs->set(n::FinishedProductDialog, FinishedProductDialog::description(rt));
    const TablePtr blueprints = rt.ensureTable(n::blueprints.str());
    blueprints->set(n::InTailorLevelUIDialog, InTailorLevelUIDialog::blueprint(rt));
    blueprints->set(n::checkBox, checkBoxBlueprint());
    blueprints->set(n::moneyPointer, moneyPointerBlueprint());

    static constexpr std::string_view kModule = "script/MinigamesTailor";
    host::ModuleLoader& modules = engine.content().modules();
    // Content without this module still starts; createMinigame then finds no minigamesTailor table
    // and takes its failure path.
    modules.runIfPresent(kModule);
}

}  // namespace atelier::game
