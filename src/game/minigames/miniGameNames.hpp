#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the minigames and their gesture elements read from descriptions, items and their owner,
// and call on the level, the task and the event bus.
namespace atelier::game::miniGameNames {
using namespace game::keys;
using core::Name;

// blueprints
extern const Name ClipFanSprite;


// the dialog's description
extern const Name hideFrameStripsAfterStepDone;
extern const Name products;
extern const Name productSprites;
extern const Name sewingMinigame;
extern const Name customer;
extern const Name product;

// level and task calls
extern const Name minigameDelivered;
extern const Name minigameQuickBonusTime;
extern const Name minigameQuickBonus;
extern const Name sewingQuickBonus;
extern const Name createBonusFloater;
extern const Name getProductWithCustomization;
extern const Name isPaused;

// what elements ask of their owner
extern const Name createFrameStrips;
extern const Name buttonsClicked;
extern const Name UpdateCheckBox;

// item keys
extern const Name hasTrait;
extern const Name beforeImages;
extern const Name afterImages;
extern const Name ordinal;
extern const Name frameStripFrame;
extern const Name buttonPosition;
extern const Name holdTime;
extern const Name holdSound;
extern const Name linkedImage;
extern const Name offLinkedX;
extern const Name offLinkedY;
extern const Name crX;
extern const Name crY;
extern const Name crWidth;
extern const Name crHeight;
extern const Name lenght;
extern const Name radius;
extern const Name needHoldMouse;
extern const Name endPos;
extern const Name dragButton;
extern const Name returnInfo;
extern const Name length;
extern const Name looping;
extern const Name useAlternateStepFrameStripCalculation;
extern const Name imageAnchor;
extern const Name endX;
extern const Name endY;

// element nodes
extern const Name ordinal_text;
extern const Name bar_gutter;
extern const Name mg_bg_hold;
extern const Name circle;
extern const Name rubCircle;
extern const Name rubFill;
extern const Name redRange;
extern const Name greenRange;
extern const Name greenRangeShining;
extern const Name borderMiss;
extern const Name rangeMeter;
extern const Name sliderContainer;
extern const Name sliderBar;
extern const Name sliderFiller;
extern const Name background_border;

// node handlers
extern const Name onMouseLeftDown;
extern const Name onMouseLeftUp;
extern const Name onMouseMoved;
extern const Name onMouseOut;
extern const Name click;

// the gesture types of an item, and their blueprints in `minigames`
extern const Name Hold;
extern const Name Rub;
extern const Name Range;
extern const Name DragAndDrop;
extern const Name Slider;
extern const Name hold;
extern const Name rub;
extern const Name range;
extern const Name dragAndDrop;
}  // namespace atelier::game::miniGameNames
