#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the minigames and their gesture elements read from descriptions, items and their owner,
// and call on the level, the task and the event bus.
namespace atelier::game::miniGameNames {
using namespace game::keys;
using core::Name;

// blueprints
inline const Name ClipFanSprite{"ClipFanSprite"};

// registry and globals

// the dialog's description
inline const Name hideFrameStripsAfterStepDone{"hideFrameStripsAfterStepDone"};
inline const Name products{"products"};
inline const Name productSprites{"productSprites"};
inline const Name sewingMinigame{"sewingMinigame"};
inline const Name customer{"customer"};
inline const Name product{"product"};

// level and task calls
inline const Name minigameDelivered{"minigameDelivered"};
inline const Name minigameQuickBonusTime{"minigameQuickBonusTime"};
inline const Name minigameQuickBonus{"minigameQuickBonus"};
inline const Name sewingQuickBonus{"sewingQuickBonus"};
inline const Name createBonusFloater{"createBonusFloater"};
inline const Name getProductWithCustomization{"getProductWithCustomization"};
inline const Name isPaused{"isPaused"};

// what elements ask of their owner
inline const Name stepDone{"stepDone"};
inline const Name createFrameStrips{"createFrameStrips"};
inline const Name buttonsClicked{"buttonsClicked"};
inline const Name UpdateCheckBox{"UpdateCheckBox"};

// item keys
inline const Name hasTrait{"hasTrait"};
inline const Name beforeImages{"beforeImages"};
inline const Name afterImages{"afterImages"};
inline const Name ordinal{"ordinal"};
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
inline const Name endX{"endX"};
inline const Name endY{"endY"};

// element nodes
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
inline const Name background_border{"background_border"};

// node handlers
inline const Name onMouseLeftDown{"onMouseLeftDown"};
inline const Name onMouseLeftUp{"onMouseLeftUp"};
inline const Name onMouseMoved{"onMouseMoved"};
inline const Name onMouseOut{"onMouseOut"};
inline const Name click{"click"};

// the gesture types of an item, and their blueprints in `minigames`
inline const Name Hold{"Hold"};
inline const Name Rub{"Rub"};
inline const Name Range{"Range"};
inline const Name DragAndDrop{"DragAndDrop"};
inline const Name Slider{"Slider"};
inline const Name hold{"hold"};
inline const Name rub{"rub"};
inline const Name range{"range"};
inline const Name dragAndDrop{"dragAndDrop"};
inline const Name slider{"slider"};
}  // namespace atelier::game::miniGameNames
