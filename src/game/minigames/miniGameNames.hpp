#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the minigames and their gesture elements read from descriptions, items and their owner,
// and call on the level, the task and the event bus.
namespace atelier::game::miniGameNames {
using namespace game::keys;
using core::Name;

// blueprints
inline const Name silent_btn{"silent_btn"};
inline const Name children{"children"};
inline const Name color1{"color1"};
inline const Name textSize{"textSize"};
inline const Name BorderSprite{"BorderSprite"};
inline const Name ClipFanSprite{"ClipFanSprite"};

// registry and globals
inline const Name CallBackActive{"CallBackActive"};
inline const Name minigamesTailor{"minigamesTailor"};
inline const Name tailorAssetTable{"tailorAssetTable"};
inline const Name colors{"colors"};

// the dialog's description
inline const Name items{"items"};
inline const Name sequential{"sequential"};
inline const Name showOnlyCurrentStep{"showOnlyCurrentStep"};
inline const Name hideFrameStripsAfterStepDone{"hideFrameStripsAfterStepDone"};
inline const Name customers{"customers"};
inline const Name products{"products"};
inline const Name productSprites{"productSprites"};
inline const Name sewingMinigame{"sewingMinigame"};
inline const Name customer{"customer"};
inline const Name product{"product"};
inline const Name element{"element"};

// level and task calls
inline const Name onMinigameStarted{"onMinigameStarted"};
inline const Name minigameDelivered{"minigameDelivered"};
inline const Name minigameQuickBonusTime{"minigameQuickBonusTime"};
inline const Name minigameQuickBonus{"minigameQuickBonus"};
inline const Name sewingQuickBonus{"sewingQuickBonus"};
inline const Name Minigame{"Minigame"};
inline const Name createBonusFloater{"createBonusFloater"};
inline const Name getProductWithCustomization{"getProductWithCustomization"};
inline const Name productManager{"productManager"};
inline const Name isPaused{"isPaused"};

// what elements ask of their owner
inline const Name stepDone{"stepDone"};
inline const Name createFrameStrips{"createFrameStrips"};
inline const Name buttonsClicked{"buttonsClicked"};
inline const Name width{"width"};
inline const Name height{"height"};
inline const Name allStepsDone{"allStepsDone"};
inline const Name correct{"correct"};
inline const Name UpdateCheckBox{"UpdateCheckBox"};
inline const Name minigameTraits{"minigameTraits"};

// item keys
inline const Name linkedFrameStrip{"linkedFrameStrip"};
inline const Name hasTrait{"hasTrait"};
inline const Name beforeImages{"beforeImages"};
inline const Name afterImages{"afterImages"};
inline const Name ordinal{"ordinal"};
inline const Name sound{"sound"};
inline const Name frameStripFrame{"frameStripFrame"};
inline const Name buttonPosition{"buttonPosition"};
inline const Name holdTime{"holdTime"};
inline const Name holdSound{"holdSound"};
inline const Name linkedImage{"linkedImage"};
inline const Name offLinkedX{"offLinkedX"};
inline const Name offLinkedY{"offLinkedY"};
inline const Name crX{"crX"};
inline const Name crY{"crY"};
inline const Name crWidth{"crWidth"};
inline const Name crHeight{"crHeight"};
inline const Name lenght{"lenght"};
inline const Name radius{"radius"};
inline const Name needHoldMouse{"needHoldMouse"};
inline const Name endPos{"endPos"};
inline const Name dragButton{"dragButton"};
inline const Name returnInfo{"returnInfo"};
inline const Name length{"length"};
inline const Name rotation{"rotation"};
inline const Name looping{"looping"};
inline const Name useAlternateStepFrameStripCalculation{"useAlternateStepFrameStripCalculation"};
inline const Name imageAnchor{"imageAnchor"};
inline const Name startX{"startX"};
inline const Name startY{"startY"};
inline const Name endX{"endX"};
inline const Name endY{"endY"};
inline const Name ex{"ex"};

// element nodes
inline const Name button{"button"};
inline const Name ordinal_text{"ordinal_text"};
inline const Name bar_gutter{"bar_gutter"};
inline const Name bar_fill{"bar_fill"};
inline const Name mg_bg_hold{"mg_bg_hold"};
inline const Name circle{"circle"};
inline const Name rubCircle{"rubCircle"};
inline const Name rubFill{"rubFill"};
inline const Name redRange{"redRange"};
inline const Name greenRange{"greenRange"};
inline const Name greenRangeShining{"greenRangeShining"};
inline const Name borderMiss{"borderMiss"};
inline const Name rangeMeter{"rangeMeter"};
inline const Name sliderContainer{"sliderContainer"};
inline const Name sliderBar{"sliderBar"};
inline const Name sliderFiller{"sliderFiller"};
inline const Name background{"background"};
inline const Name background_border{"background_border"};

// node handlers
inline const Name onMouseLeftDown{"onMouseLeftDown"};
inline const Name onMouseLeftUp{"onMouseLeftUp"};
inline const Name onMouseMoved{"onMouseMoved"};
inline const Name onMouseOut{"onMouseOut"};
inline const Name color{"color"};
inline const Name library{"library"};
inline const Name click{"click"};

// the gesture types of an item, and their blueprints in `minigames`
inline const Name Hold{"Hold"};
inline const Name Circle{"Circle"};
inline const Name Rub{"Rub"};
inline const Name Range{"Range"};
inline const Name DragAndDrop{"DragAndDrop"};
inline const Name Slider{"Slider"};
inline const Name Picking{"Picking"};
inline const Name hold{"hold"};
inline const Name rub{"rub"};
inline const Name range{"range"};
inline const Name dragAndDrop{"dragAndDrop"};
inline const Name slider{"slider"};
inline const Name picking{"picking"};
}  // namespace atelier::game::miniGameNames
