/*
 * Holds the text of the tailor names as constants, used as class names, table keys, level members
 * and node names. In each definition the text equals the identifier, so a search for either finds
 * both.
 */
#include "game/tailor/tailorNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::tailorNames {

// Lower priorities are built first and objects without one come last, so static objects elsewhere
// may use these names while they are built. One with a priority below 1000 may not.
[[gnu::init_priority(1000)]] const Name miniGameTypes{"miniGameTypes"};
[[gnu::init_priority(1000)]] const Name linkedFrameStrips{"linkedFrameStrips"};
[[gnu::init_priority(1000)]] const Name InTailorLevelUIDialog{"InTailorLevelUIDialog"};
// Serves both as the class name and as the key in dialogs, so registration and lookup must use the
// same constant.
[[gnu::init_priority(1000)]] const Name MiniGameTailorDialog{"MiniGameTailorDialog"};
[[gnu::init_priority(1000)]] const Name MiniGameTailor{"MiniGameTailor"};
[[gnu::init_priority(1000)]] const Name FinishedProductDialog{"FinishedProductDialog"};
// This name and moneyPointer are keys in blueprints, with no class of their own: both blueprints
// are built from sprite classes.
[[gnu::init_priority(1000)]] const Name checkBox{"checkBox"};
[[gnu::init_priority(1000)]] const Name moneyPointer{"moneyPointer"};
[[gnu::init_priority(1000)]] const Name linkGuiBeforeTailor{"linkGuiBeforeTailor"};
[[gnu::init_priority(1000)]] const Name linkAfterTailor{"linkAfterTailor"};
[[gnu::init_priority(1000)]] const Name updateMasterTailorAchievement{"updateMasterTailorAchievement"};
[[gnu::init_priority(1000)]] const Name calcCompletionState{"calcCompletionState"};
[[gnu::init_priority(1000)]] const Name displayScore{"displayScore"};
[[gnu::init_priority(1000)]] const Name endLevelDelay{"endLevelDelay"};
// The level's value under this name is itself a key: UpdateMinigamePreview uses it to pick a dress
// from the preview's table.
[[gnu::init_priority(1000)]] const Name dressImage{"dressImage"};
[[gnu::init_priority(1000)]] const Name rewardImage{"rewardImage"};
[[gnu::init_priority(1000)]] const Name shiftStats{"shiftStats"};
[[gnu::init_priority(1000)]] const Name addSmallPresent{"addSmallPresent"};
// Read from the entry to find the description in minigamesTailor, then set on the minigame so it
// knows its own id.
[[gnu::init_priority(1000)]] const Name minigameID{"minigameID"};
[[gnu::init_priority(1000)]] const Name lastLevel{"lastLevel"};
[[gnu::init_priority(1000)]] const Name checkCounter{"checkCounter"};
[[gnu::init_priority(1000)]] const Name coinCounter{"coinCounter"};
[[gnu::init_priority(1000)]] const Name coinCounterLeftOffset{"coinCounterLeftOffset"};
[[gnu::init_priority(1000)]] const Name coinCounterRightOffset{"coinCounterRightOffset"};
// Nil and 0 in an entry both leave the minigame's own value in place.
[[gnu::init_priority(1000)]] const Name showbigFrameBackgroundAfterStep{"showbigFrameBackgroundAfterStep"};
[[gnu::init_priority(1000)]] const Name previousLinkedFrameStripAlwaysShown{"previousLinkedFrameStripAlwaysShown"};
[[gnu::init_priority(1000)]] const Name difficulty{"difficulty"};
[[gnu::init_priority(1000)]] const Name hideNotActive{"hideNotActive"};
[[gnu::init_priority(1000)]] const Name substitute{"substitute"};
[[gnu::init_priority(1000)]] const Name minigamePreview{"minigamePreview"};
[[gnu::init_priority(1000)]] const Name bigFrameBackground{"bigFrameBackground"};
[[gnu::init_priority(1000)]] const Name defaultTrait{"defaultTrait"};
[[gnu::init_priority(1000)]] const Name recipe{"recipe"};
[[gnu::init_priority(1000)]] const Name showAfterStep{"showAfterStep"};
[[gnu::init_priority(1000)]] const Name linkedFrameStripHolder{"linkedFrameStripHolder"};
// Optional in a dress row; a string here replaces the mannequin's picture.
[[gnu::init_priority(1000)]] const Name preview{"preview"};
[[gnu::init_priority(1000)]] const Name sewing{"sewing"};
// Compared with a minigame's type, so the type in the data has to match this text for the drawing
// sound to play.
[[gnu::init_priority(1000)]] const Name drawing{"drawing"};
[[gnu::init_priority(1000)]] const Name easy{"easy"};
// The description gives its nodes these names and the dialog finds them again by name. A renamed
// node is not an error: the lookups test for null and skip the step.
[[gnu::init_priority(1000)]] const Name BigFrameBG{"BigFrameBG"};
[[gnu::init_priority(1000)]] const Name smallFrameBG{"smallFrameBG"};
[[gnu::init_priority(1000)]] const Name mannequin{"mannequin"};
[[gnu::init_priority(1000)]] const Name CounterHolder{"CounterHolder"};
[[gnu::init_priority(1000)]] const Name CounterGui{"CounterGui"};
[[gnu::init_priority(1000)]] const Name topSparkles{"topSparkles"};
[[gnu::init_priority(1000)]] const Name CounterBar{"CounterBar"};
[[gnu::init_priority(1000)]] const Name CoinSign{"CoinSign"};
[[gnu::init_priority(1000)]] const Name beamParent{"beamParent"};

}  // namespace atelier::game::tailorNames
