/*
 * Registers the dialog classes and then fills the `dialogs` and `blueprints` tables with the
 * descriptions that name them. The descriptions are finished tables built during this call, so the
 * globals and services they read, such as `setups`, `isPhone` and the node world, have to be ready
 * before it.
 */
#include "game/dialogs/dialogClasses.hpp"

#include "core/Runtime.hpp"
#include "game/dialogs/DataDownloadDialog.hpp"
#include "game/dialogs/DownloadConfirmDialog.hpp"
#include "game/dialogs/InfoBoosterDialog.hpp"
#include "game/dialogs/LeaderboardUI.hpp"
#include "game/dialogs/LevelDoneDialog.hpp"
#include "game/dialogs/LevelStartDialog.hpp"
#include "game/dialogs/MapLevelStatsDialog.hpp"
#include "game/dialogs/NormalLevelDoneDialog.hpp"
#include "game/dialogs/ScoreNode.hpp"
#include "game/dialogs/SubtitleDialog.hpp"
#include "game/dialogs/YesNoDialog.hpp"
#include "host/Engine.hpp"

namespace atelier::game {

void registerDialogClasses(host::Engine& engine) {
    core::Runtime& rt = engine.runtime();
    core::Registry& reg = rt.registry();
    // `extendClass` is given only the class's own name, whereas `defineGameClass` also names the
    // base. That base has to agree with the C++ one: `ScoreNode` derives from `host::Sprite` and
    // is registered over "Sprite", `SubtitleDialog` over "Dialog".
    reg.extendClass<YesNoDialog>("YesNoDialog");
    reg.defineGameClass<ScoreNode>("ScoreNode", "Sprite");
    reg.defineGameClass<InfoBoosterDialog>("InfoBoosterDialog", "MirtDialog");
    reg.defineGameClass<LevelStartDialog>("LevelStartDialog", "MirtDialog");
    reg.defineGameClass<LeaderboardUI>("LeaderboardUI", "Sprite");
    reg.defineGameClass<MapLevelStatsDialog>("MapLevelStatsDialog", "MirtDialog");
    reg.defineGameClass<DataDownloadDialog>("DataDownloadDialog", "MirtDialog");
    reg.defineGameClass<DownloadConfirmDialog>("DownloadConfirmDialog", "MirtDialog");
    reg.defineGameClass<SubtitleDialog>("SubtitleDialog", "Dialog");
    reg.extendClass<LevelDoneDialog>("LevelDoneDialog");
    reg.extendClass<NormalLevelDoneDialog>("NormalLevelDoneDialog");
    const core::TablePtr dialogs = rt.ensureTable("dialogs");
    // The keys are what a dialog is looked up by and need not equal the class name: "yes_no" holds
    // a `YesNoDialog`.
    dialogs->set("yes_no", YesNoDialog::description(rt));
    ScoreNode::registerBlueprints(rt);
    LevelStartDialog::registerBlueprints(rt);
    dialogs->set("boosters_info", InfoBoosterDialog::description(rt));
    dialogs->set("levelStartDialog", LevelStartDialog::description(rt));
    LeaderboardUI::registerBlueprints(rt);
    dialogs->set("levelDone", LevelDoneDialog::description(rt));
    dialogs->set("normalLevelDone", NormalLevelDoneDialog::description(rt));
    dialogs->set("MapLevelStatsDialog", MapLevelStatsDialog::description(rt));
    dialogs->set("data_dl", DataDownloadDialog::description(rt));
    dialogs->set("download_confirm", DownloadConfirmDialog::description(rt));
    dialogs->set("subtitle_dialog", SubtitleDialog::description(rt));
    // This entry describes the engine's own `Banner`, so no class is registered for it above.
    dialogs->set("banner", SubtitleDialog::bannerDescription(rt));
}

}  // namespace atelier::game
