#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the challenge events and their bar read by name, the trigger types they test and the
// texts they show and play, interned once.
namespace atelier::game::eventNames {
using namespace game::keys;
using core::Name;

// classes
inline const Name Event{"Event"};
inline const Name EventBar{"EventBar"};
inline const Name EventBarCircle{"EventBarCircle"};
inline const Name ComboEvent{"ComboEvent"};
inline const Name GamePlayEvents{"GamePlayEvents"};
inline const Name DontMakeAnyCheckoutCombosEvent{"DontMakeAnyCheckoutCombosEvent"};
inline const Name DontRepeatProductEvent{"DontRepeatProductEvent"};
inline const Name EndlessLevelEvent{"EndlessLevelEvent"};
inline const Name FirstComeFirstServeEvent{"FirstComeFirstServeEvent"};
inline const Name OnlyOrderedProductsEvent{"OnlyOrderedProductsEvent"};
inline const Name ActionsOvertimeEvent{"ActionsOvertimeEvent"};
inline const Name WalkingChallengeEvent{"WalkingChallengeEvent"};
inline const Name MeasureEvent{"MeasureEvent"};
inline const Name TimerEvent{"TimerEvent"};
inline const Name CustomersChangeOrderEvent{"CustomersChangeOrderEvent"};
inline const Name MemorizeOrdersEvent{"MemorizeOrdersEvent"};
inline const Name MemorizeTrayEvent{"MemorizeTrayEvent"};
inline const Name ProductsFallFromTrayEvent{"ProductsFallFromTrayEvent"};
inline const Name TrayEvent{"TrayEvent"};
inline const Name ProductsDecreaseEvent{"ProductsDecreaseEvent"};

// the bar's two blueprints
inline const Name event_bar_circle{"event_bar_circle"};
inline const Name event_bar_circle_no_progress{"event_bar_circle_no_progress"};

// the bar's children and the keys it reads
inline const Name slider{"slider"};
inline const Name explanation{"explanation"};
inline const Name slider_button{"slider_button"};
inline const Name bar{"bar"};
inline const Name bar_fill{"bar_fill"};
inline const Name icon{"icon"};
inline const Name check{"check"};
inline const Name bracket{"bracket"};
inline const Name closedX{"closedX"};
inline const Name eventSteps{"eventSteps"};
inline const Name eventStepsPassed{"eventStepsPassed"};
inline const Name eventText{"eventText"};
inline const Name scoreOneDone{"scoreOneDone"};
inline const Name scoreAllDone{"scoreAllDone"};
inline const Name scoreMultiplier{"scoreMultiplier"};
inline const Name startLocation{"startLocation"};
inline const Name FloaterEventScore{"FloaterEventScore"};
inline const Name floaterManager{"floaterManager"};
inline const Name addFloater{"addFloater"};
inline const Name pauseForEvent{"pauseForEvent"};
inline const Name setText{"setText"};
inline const Name openDescription{"openDescription"};
inline const Name rotation{"rotation"};
inline const Name outline_small{"outline_small"};
inline const Name txt_small{"txt_small"};
inline const Name map_star_unlock{"map_star_unlock"};
inline const Name event_score{"event_score"};
inline const Name score_explosion{"score_explosion"};
inline const Name EVENT_ALL_BONUS{"EVENT_ALL_BONUS"};
inline const Name checkboxOn{"sound/UI/checkbox_on"};
inline const Name checkboxOff{"sound/UI/checkbox_off"};
inline const Name eventCompletedSound{"sound/gameplay/events/event_completed_levelend"};
inline const Name sliderButtonIn{"images/gui/event_bar/slider_button_in"};
inline const Name sliderButtonOut{"slider_button_out"};
inline const Name sliderButtonOutImage{"images/gui/event_bar/slider_button_out"};
inline const Name bracketImage{"images/gui/event_bar/challenge_bracket"};

// the rule events' keys
inline const Name triggerTypePass{"triggerTypePass"};
inline const Name triggerTypeFail{"triggerTypeFail"};
inline const Name triggerTypeRemove{"triggerTypeRemove"};
inline const Name optionalValuePass{"optionalValuePass"};
inline const Name optionalValueFail{"optionalValueFail"};
inline const Name optionalValueRemove{"optionalValueRemove"};
inline const Name acceptBigger{"acceptBigger"};
inline const Name acceptSmaller{"acceptSmaller"};
inline const Name failOnOther{"failOnOther"};
inline const Name uniqueValues{"uniqueValues"};
inline const Name orderedProductMap{"orderedProductMap"};
inline const Name queue{"queue"};
inline const Name previousProduct{"previousProduct"};
inline const Name getProductsFromACustomer{"getProductsFromACustomer"};
inline const Name getDefaultTray{"getDefaultTray"};
inline const Name tray{"tray"};

// the bar events' keys
inline const Name secondsToLose{"secondsToLose"};
inline const Name targetObjects{"targetObjects"};
inline const Name targetValuesNames{"targetValuesNames"};
inline const Name targetFunction{"targetFunction"};
inline const Name eventTimer{"eventTimer"};

// the handicap events' keys and what they set and call
inline const Name oldOnClick{"oldOnClick"};
inline const Name reorder{"reorder"};
inline const Name onOrderPlaced{"onOrderPlaced"};
inline const Name hideAndShowQuestionMark{"hideAndShowQuestionMark"};
inline const Name repositionQuestionMark{"repositionQuestionMark"};
inline const Name onProductAdded{"onProductAdded"};
inline const Name removeItem{"removeItem"};
inline const Name particlesEffectsUI{"particles/effectsUI"};
inline const Name questionMarkImage{"images/balloon/questionmark"};
inline const Name eventId{"eventId"};

// the trigger types of the bus the rule events test
inline const Name AddProduct{"AddProduct"};
inline const Name DropProduct{"DropProduct"};
inline const Name ProductOrdered{"ProductOrdered"};
inline const Name CompleteOrder{"CompleteOrder"};
inline const Name CheckoutCustomer{"CheckoutCustomer"};
inline const Name LeaveAngry{"LeaveAngry"};
inline const Name AngryLeave{"AngryLeave"};
inline const Name CustomerGroupLeave{"CustomerGroupLeave"};
inline const Name IncompleteOrder{"IncompleteOrder"};
inline const Name DeliveredNoProducts{"DeliveredNoProducts"};
inline const Name QuickBonus{"QuickBonus"};
}  // namespace atelier::game::eventNames

// the request events' keys, states and what they call
namespace atelier::game::eventNames {
inline const Name RequestBaseEvent{"RequestBaseEvent"};
inline const Name RequestWorkEvent{"RequestWorkEvent"};
inline const Name EurekaWorkEvent{"EurekaWorkEvent"};
inline const Name RequestEvent{"RequestEvent"};
inline const Name TimedOrderBalloon{"TimedOrderBalloon"};
inline const Name timed_order_balloon{"timed_order_balloon"};
inline const Name orderBalloonFill{"orderBalloonFill"};
inline const Name orderBalloonIcon{"orderBalloonIcon"};
inline const Name orderBalloon{"orderBalloon"};
inline const Name REQUEST_EVENT_INTERVAL{"REQUEST_EVENT_INTERVAL"};
inline const Name waiting{"waiting"};
inline const Name requestingPending{"requestingPending"};
inline const Name requesting{"requesting"};
inline const Name pending{"pending"};
inline const Name walking{"walking"};
inline const Name delivering{"delivering"};
inline const Name message{"message"};
inline const Name completed{"completed"};
inline const Name startRequest{"startRequest"};
inline const Name use{"use"};
inline const Name requestEvent{"requestEvent"};
inline const Name PlayDefaultAnimationTask{"PlayDefaultAnimationTask"};
inline const Name getStartPoint{"getStartPoint"};
inline const Name getEndPoint{"getEndPoint"};
inline const Name sms{"sms"};
inline const Name avatarNameID{"avatarNameID"};
inline const Name avatarImage{"avatarImage"};
inline const Name follow{"follow"};
}  // namespace atelier::game::eventNames

namespace atelier::game::eventNames {
inline const Name workDuration{"workDuration"};
inline const Name workCycles{"workCycles"};
}  // namespace atelier::game::eventNames

// the animation-playing, VIP and object events: their classes, keys and what they call
namespace atelier::game::eventNames {
inline const Name PlayAnimationEvent{"PlayAnimationEvent"};
inline const Name VipCustomerEvent{"VipCustomerEvent"};
inline const Name FixEvent{"FixEvent"};
inline const Name HiddenObjectEvent{"HiddenObjectEvent"};
inline const Name FunctionEvent{"FunctionEvent"};
inline const Name MouseEvent{"MouseEvent"};
inline const Name TimedTriggerEvent{"TimedTriggerEvent"};
inline const Name SabotageEvent{"SabotageEvent"};
inline const Name addWorkTaskFor{"addWorkTaskFor"};
inline const Name doAvailableBlink{"doAvailableBlink"};
inline const Name doHide{"doHide"};
inline const Name exit{"exit"};
inline const Name fixAmount{"fixAmount"};
inline const Name flipHorizontal{"flipHorizontal"};
inline const Name hideAllMessageDialogs{"hideAllMessageDialogs"};
inline const Name ignoreDirection{"ignoreDirection"};
inline const Name mandatory{"mandatory"};
inline const Name onEventEnded{"onEventEnded"};
inline const Name onEventInitialize{"onEventInitialize"};
inline const Name onEventStart{"onEventStart"};
inline const Name onEventTick{"onEventTick"};
inline const Name onStart{"onStart"};
inline const Name onTick{"onTick"};
inline const Name revisit{"revisit"};
inline const Name shoo{"shoo"};
inline const Name startSneak{"startSneak"};
inline const Name unblock{"unblock"};
inline const Name vipExit{"vipExit"};
}  // namespace atelier::game::eventNames
