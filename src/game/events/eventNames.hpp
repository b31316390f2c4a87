/*
 * Declares the shared keys without building them, so that including files refer to the single set
 * of objects that eventNames.cpp constructs. The using directive for game::keys lets eventNames::x
 * also find a key declared only there, so one qualifier serves for both sets. A key declared here
 * as well takes precedence in such a qualified lookup. A declaration with no matching definition
 * compiles and fails only at link time, once some code uses the key.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the challenge events and their bar read by name, the trigger types they test and the
// texts they show and play, interned once.
namespace atelier::game::eventNames {
using namespace game::keys;
using core::Name;

// classes
extern const Name Event;
// The word extern is what keeps this a declaration. Without it, each const here would define a
// separate object, private to every file that includes the header.
extern const Name EventBar;
extern const Name EventBarCircle;
extern const Name ComboEvent;
extern const Name GamePlayEvents;
extern const Name DontMakeAnyCheckoutCombosEvent;
extern const Name DontRepeatProductEvent;
extern const Name EndlessLevelEvent;
extern const Name FirstComeFirstServeEvent;
extern const Name OnlyOrderedProductsEvent;
extern const Name ActionsOvertimeEvent;
extern const Name WalkingChallengeEvent;
extern const Name MeasureEvent;
extern const Name TimerEvent;
extern const Name CustomersChangeOrderEvent;
extern const Name MemorizeOrdersEvent;
extern const Name MemorizeTrayEvent;
extern const Name ProductsFallFromTrayEvent;
extern const Name TrayEvent;
extern const Name ProductsDecreaseEvent;

// the bar's two blueprints
extern const Name event_bar_circle;
// Its text extends that of event_bar_circle, so a test for a prefix would accept both. Only a
// comparison of the whole text tells them apart.
extern const Name event_bar_circle_no_progress;

// the bar's children and the keys it reads
extern const Name explanation;
// Keeps the underscore in both identifier and text, unlike the sliderButton keys below, which are
// separate keys with texts of their own.
extern const Name slider_button;
extern const Name bar;
extern const Name bracket;
extern const Name closedX;
extern const Name eventSteps;
extern const Name eventStepsPassed;
extern const Name eventText;
extern const Name scoreOneDone;
extern const Name scoreAllDone;
extern const Name startLocation;
extern const Name FloaterEventScore;
extern const Name addFloater;
extern const Name pauseForEvent;
extern const Name setText;
extern const Name openDescription;
extern const Name txt_small;
extern const Name event_score;
extern const Name score_explosion;
extern const Name EVENT_ALL_BONUS;
// For the keys from here to bracketImage the identifier does not show the text, for example
// checkboxOn stands for "sound/UI/checkbox_on". Look in eventNames.cpp before building a path or
// comparing with a literal.
extern const Name checkboxOn;
extern const Name checkboxOff;
extern const Name eventCompletedSound;
extern const Name sliderButtonIn;
extern const Name sliderButtonOut;
extern const Name sliderButtonOutImage;
extern const Name bracketImage;

// the rule events' keys
extern const Name triggerTypePass;
extern const Name triggerTypeFail;
extern const Name triggerTypeRemove;
extern const Name optionalValuePass;
extern const Name optionalValueFail;
extern const Name optionalValueRemove;
extern const Name acceptBigger;
extern const Name acceptSmaller;
extern const Name failOnOther;
extern const Name uniqueValues;
extern const Name orderedProductMap;
extern const Name queue;
extern const Name previousProduct;
extern const Name getProductsFromACustomer;
extern const Name getDefaultTray;

// the bar events' keys
extern const Name targetObjects;
extern const Name targetValuesNames;
extern const Name targetFunction;
extern const Name eventTimer;

// the handicap events' keys and what they set and call
extern const Name reorder;
extern const Name onOrderPlaced;
extern const Name hideAndShowQuestionMark;
extern const Name repositionQuestionMark;
extern const Name onProductAdded;
extern const Name removeItem;
// Holds an image path, not the text "questionMarkImage", so it cannot serve as a member name
// spelled like its identifier.
extern const Name questionMarkImage;
extern const Name eventId;

// the trigger types of the bus the rule events test
extern const Name AddProduct;
extern const Name DropProduct;
extern const Name ProductOrdered;
extern const Name CompleteOrder;
extern const Name CheckoutCustomer;
extern const Name LeaveAngry;
// Easily confused with LeaveAngry just above. The words are swapped, the texts differ, and a check
// that has to cover both must name both.
extern const Name AngryLeave;
extern const Name CustomerGroupLeave;
extern const Name IncompleteOrder;
extern const Name DeliveredNoProducts;
extern const Name QuickBonus;
}  // namespace atelier::game::eventNames

// the request events' keys, states and what they call
namespace atelier::game::eventNames {
// This block adds to the same namespace as the one above. Repeating an extern declaration is legal
// and goes unnoticed in a header, while a repeated definition in eventNames.cpp stops the build.
extern const Name RequestBaseEvent;
extern const Name RequestWorkEvent;
extern const Name EurekaWorkEvent;
extern const Name RequestEvent;
extern const Name TimedOrderBalloon;
extern const Name timed_order_balloon;
extern const Name orderBalloonFill;
extern const Name orderBalloonIcon;
extern const Name orderBalloon;
extern const Name REQUEST_EVENT_INTERVAL;
extern const Name waiting;
extern const Name requestingPending;
extern const Name requesting;
extern const Name pending;
extern const Name walking;
extern const Name delivering;
extern const Name completed;
extern const Name startRequest;
extern const Name use;
// The lower-case twin of RequestEvent. Choosing the wrong one compiles, as both are declared in
// this block with the same type.
extern const Name requestEvent;
extern const Name getStartPoint;
extern const Name getEndPoint;
extern const Name sms;
extern const Name follow;
}  // namespace atelier::game::eventNames

namespace atelier::game::eventNames {
extern const Name workCycles;
}  // namespace atelier::game::eventNames

// the animation-playing, VIP and object events: their classes, keys and what they call
namespace atelier::game::eventNames {
extern const Name PlayAnimationEvent;
extern const Name VipCustomerEvent;
extern const Name FixEvent;
extern const Name HiddenObjectEvent;
extern const Name FunctionEvent;
extern const Name MouseEvent;
extern const Name TimedTriggerEvent;
extern const Name SabotageEvent;
extern const Name addWorkTaskFor;
extern const Name doAvailableBlink;
extern const Name doHide;
// A using directive for this namespace at global scope can make a plain exit ambiguous with the C
// library function, so write eventNames::exit there.
extern const Name exit;
extern const Name fixAmount;
extern const Name hideAllMessageDialogs;
extern const Name ignoreDirection;
extern const Name mandatory;
extern const Name onEventEnded;
extern const Name onEventInitialize;
extern const Name onEventStart;
extern const Name onEventTick;
// Not a short form of onEventStart: both are declared, and each has its own text. The same holds
// for onTick and onEventTick.
extern const Name onStart;
extern const Name onTick;
extern const Name revisit;
extern const Name shoo;
extern const Name startSneak;
extern const Name unblock;
extern const Name vipExit;
}  // namespace atelier::game::eventNames
