/*
 * Defines the text keys that the event code looks up and compares, each as one shared object built
 * from a literal while the program starts. The file holds data only, and other code reaches the
 * objects through the extern declarations in eventNames.hpp. That header has to stay included
 * here: a const object at namespace scope is private to its file unless an earlier declaration
 * made it extern. A new key therefore takes two lines, a declaration there and a definition here
 * under the same identifier. The objects are const, so they can be read from anywhere once they
 * are built.
 */
#include "game/events/eventNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::eventNames {

// A lower priority number is constructed earlier, and static objects without the attribute come
// after the numbered ones, so their constructors can already use these keys. Within this file the
// keys are built from top to bottom. The attribute sets no order against an object of priority
// 1000 in another file, so such an object must not read a key while it is itself being
// constructed.
[[gnu::init_priority(1000)]] const Name Event{"Event"};
[[gnu::init_priority(1000)]] const Name EventBar{"EventBar"};
[[gnu::init_priority(1000)]] const Name EventBarCircle{"EventBarCircle"};
[[gnu::init_priority(1000)]] const Name ComboEvent{"ComboEvent"};
[[gnu::init_priority(1000)]] const Name GamePlayEvents{"GamePlayEvents"};
[[gnu::init_priority(1000)]] const Name DontMakeAnyCheckoutCombosEvent{"DontMakeAnyCheckoutCombosEvent"};
[[gnu::init_priority(1000)]] const Name DontRepeatProductEvent{"DontRepeatProductEvent"};
[[gnu::init_priority(1000)]] const Name EndlessLevelEvent{"EndlessLevelEvent"};
[[gnu::init_priority(1000)]] const Name FirstComeFirstServeEvent{"FirstComeFirstServeEvent"};
[[gnu::init_priority(1000)]] const Name OnlyOrderedProductsEvent{"OnlyOrderedProductsEvent"};
[[gnu::init_priority(1000)]] const Name ActionsOvertimeEvent{"ActionsOvertimeEvent"};
[[gnu::init_priority(1000)]] const Name WalkingChallengeEvent{"WalkingChallengeEvent"};
[[gnu::init_priority(1000)]] const Name MeasureEvent{"MeasureEvent"};
[[gnu::init_priority(1000)]] const Name TimerEvent{"TimerEvent"};
[[gnu::init_priority(1000)]] const Name CustomersChangeOrderEvent{"CustomersChangeOrderEvent"};
[[gnu::init_priority(1000)]] const Name MemorizeOrdersEvent{"MemorizeOrdersEvent"};
[[gnu::init_priority(1000)]] const Name MemorizeTrayEvent{"MemorizeTrayEvent"};
[[gnu::init_priority(1000)]] const Name ProductsFallFromTrayEvent{"ProductsFallFromTrayEvent"};
[[gnu::init_priority(1000)]] const Name TrayEvent{"TrayEvent"};
[[gnu::init_priority(1000)]] const Name ProductsDecreaseEvent{"ProductsDecreaseEvent"};
// Not the same key as EventBarCircle above: the spelling and the case differ, so the two hold
// different texts. Both are of type Name, and the compiler accepts either one where the other is
// meant.
[[gnu::init_priority(1000)]] const Name event_bar_circle{"event_bar_circle"};
[[gnu::init_priority(1000)]] const Name event_bar_circle_no_progress{"event_bar_circle_no_progress"};
[[gnu::init_priority(1000)]] const Name explanation{"explanation"};
[[gnu::init_priority(1000)]] const Name slider_button{"slider_button"};
[[gnu::init_priority(1000)]] const Name bar{"bar"};
[[gnu::init_priority(1000)]] const Name bracket{"bracket"};
[[gnu::init_priority(1000)]] const Name closedX{"closedX"};
[[gnu::init_priority(1000)]] const Name eventSteps{"eventSteps"};
[[gnu::init_priority(1000)]] const Name eventStepsPassed{"eventStepsPassed"};
[[gnu::init_priority(1000)]] const Name eventText{"eventText"};
[[gnu::init_priority(1000)]] const Name scoreOneDone{"scoreOneDone"};
[[gnu::init_priority(1000)]] const Name scoreAllDone{"scoreAllDone"};
[[gnu::init_priority(1000)]] const Name startLocation{"startLocation"};
[[gnu::init_priority(1000)]] const Name FloaterEventScore{"FloaterEventScore"};
[[gnu::init_priority(1000)]] const Name addFloater{"addFloater"};
[[gnu::init_priority(1000)]] const Name pauseForEvent{"pauseForEvent"};
[[gnu::init_priority(1000)]] const Name setText{"setText"};
[[gnu::init_priority(1000)]] const Name openDescription{"openDescription"};
[[gnu::init_priority(1000)]] const Name txt_small{"txt_small"};
[[gnu::init_priority(1000)]] const Name event_score{"event_score"};
[[gnu::init_priority(1000)]] const Name score_explosion{"score_explosion"};
[[gnu::init_priority(1000)]] const Name EVENT_ALL_BONUS{"EVENT_ALL_BONUS"};
// From here to bracketImage the identifier and the text differ, so a search for the quoted text
// does not lead to the places that use the key. Elsewhere, apart from questionMarkImage, the two
// are spelled alike. The compiler checks only the identifier: a slip inside the quotes still
// builds and gives a different key.
[[gnu::init_priority(1000)]] const Name checkboxOn{"sound/UI/checkbox_on"};
[[gnu::init_priority(1000)]] const Name checkboxOff{"sound/UI/checkbox_off"};
[[gnu::init_priority(1000)]] const Name eventCompletedSound{"sound/gameplay/events/event_completed_levelend"};
// The three slider button keys do not follow one pattern. sliderButtonIn holds a full image path,
// while sliderButtonOut holds the bare text "slider_button_out" and the matching path is in
// sliderButtonOutImage. Code that needs the path for the out state has to take the key ending in
// Image.
[[gnu::init_priority(1000)]] const Name sliderButtonIn{"images/gui/event_bar/slider_button_in"};
[[gnu::init_priority(1000)]] const Name sliderButtonOut{"slider_button_out"};
[[gnu::init_priority(1000)]] const Name sliderButtonOutImage{"images/gui/event_bar/slider_button_out"};
[[gnu::init_priority(1000)]] const Name bracketImage{"images/gui/event_bar/challenge_bracket"};
// Two sets of three keys share the endings Pass, Fail and Remove, one starting with triggerType
// and one with optionalValue. All six have the same C++ type, so a mix-up between the sets
// compiles without a warning.
[[gnu::init_priority(1000)]] const Name triggerTypePass{"triggerTypePass"};
[[gnu::init_priority(1000)]] const Name triggerTypeFail{"triggerTypeFail"};
[[gnu::init_priority(1000)]] const Name triggerTypeRemove{"triggerTypeRemove"};
[[gnu::init_priority(1000)]] const Name optionalValuePass{"optionalValuePass"};
[[gnu::init_priority(1000)]] const Name optionalValueFail{"optionalValueFail"};
[[gnu::init_priority(1000)]] const Name optionalValueRemove{"optionalValueRemove"};
[[gnu::init_priority(1000)]] const Name acceptBigger{"acceptBigger"};
[[gnu::init_priority(1000)]] const Name acceptSmaller{"acceptSmaller"};
[[gnu::init_priority(1000)]] const Name failOnOther{"failOnOther"};
[[gnu::init_priority(1000)]] const Name uniqueValues{"uniqueValues"};
[[gnu::init_priority(1000)]] const Name orderedProductMap{"orderedProductMap"};
// Plain words such as queue, bar, use and follow are easily hidden by a local variable or
// parameter of the same name. Writing them with the namespace in front keeps the key in view.
[[gnu::init_priority(1000)]] const Name queue{"queue"};
[[gnu::init_priority(1000)]] const Name previousProduct{"previousProduct"};
[[gnu::init_priority(1000)]] const Name getProductsFromACustomer{"getProductsFromACustomer"};
[[gnu::init_priority(1000)]] const Name getDefaultTray{"getDefaultTray"};
[[gnu::init_priority(1000)]] const Name targetObjects{"targetObjects"};
[[gnu::init_priority(1000)]] const Name targetValuesNames{"targetValuesNames"};
[[gnu::init_priority(1000)]] const Name targetFunction{"targetFunction"};
[[gnu::init_priority(1000)]] const Name eventTimer{"eventTimer"};
[[gnu::init_priority(1000)]] const Name reorder{"reorder"};
[[gnu::init_priority(1000)]] const Name onOrderPlaced{"onOrderPlaced"};
[[gnu::init_priority(1000)]] const Name hideAndShowQuestionMark{"hideAndShowQuestionMark"};
[[gnu::init_priority(1000)]] const Name repositionQuestionMark{"repositionQuestionMark"};
[[gnu::init_priority(1000)]] const Name onProductAdded{"onProductAdded"};
[[gnu::init_priority(1000)]] const Name removeItem{"removeItem"};
[[gnu::init_priority(1000)]] const Name questionMarkImage{"images/balloon/questionmark"};
[[gnu::init_priority(1000)]] const Name eventId{"eventId"};
// The trigger types that follow are matched as whole texts: sameType in eventRules.cpp compares
// them with ==. Changing a literal here changes which triggers a comparison with that key accepts,
// so the code that sends the trigger must use the same text.
[[gnu::init_priority(1000)]] const Name AddProduct{"AddProduct"};
[[gnu::init_priority(1000)]] const Name DropProduct{"DropProduct"};
[[gnu::init_priority(1000)]] const Name ProductOrdered{"ProductOrdered"};
[[gnu::init_priority(1000)]] const Name CompleteOrder{"CompleteOrder"};
[[gnu::init_priority(1000)]] const Name CheckoutCustomer{"CheckoutCustomer"};
// LeaveAngry and AngryLeave are two separate texts. A rule that names one does not match a trigger
// of the other, because sameType accepts equal texts only, so neither can stand in for the other.
[[gnu::init_priority(1000)]] const Name LeaveAngry{"LeaveAngry"};
[[gnu::init_priority(1000)]] const Name AngryLeave{"AngryLeave"};
[[gnu::init_priority(1000)]] const Name CustomerGroupLeave{"CustomerGroupLeave"};
[[gnu::init_priority(1000)]] const Name IncompleteOrder{"IncompleteOrder"};
[[gnu::init_priority(1000)]] const Name DeliveredNoProducts{"DeliveredNoProducts"};
[[gnu::init_priority(1000)]] const Name QuickBonus{"QuickBonus"};

}  // namespace atelier::game::eventNames
namespace atelier::game::eventNames {

// Reopening the namespace starts no new scope. A key already defined in the block above cannot be
// defined again here, since the compiler rejects a second definition, and the keys below are
// constructed after those above.
[[gnu::init_priority(1000)]] const Name RequestBaseEvent{"RequestBaseEvent"};
[[gnu::init_priority(1000)]] const Name RequestWorkEvent{"RequestWorkEvent"};
[[gnu::init_priority(1000)]] const Name EurekaWorkEvent{"EurekaWorkEvent"};
// Differs from requestEvent further down only in the case of its first letter. They are two keys
// with two texts, "RequestEvent" and "requestEvent", so the case has to be right both in the code
// and in the literal.
[[gnu::init_priority(1000)]] const Name RequestEvent{"RequestEvent"};
[[gnu::init_priority(1000)]] const Name TimedOrderBalloon{"TimedOrderBalloon"};
[[gnu::init_priority(1000)]] const Name timed_order_balloon{"timed_order_balloon"};
[[gnu::init_priority(1000)]] const Name orderBalloonFill{"orderBalloonFill"};
[[gnu::init_priority(1000)]] const Name orderBalloonIcon{"orderBalloonIcon"};
[[gnu::init_priority(1000)]] const Name orderBalloon{"orderBalloon"};
[[gnu::init_priority(1000)]] const Name REQUEST_EVENT_INTERVAL{"REQUEST_EVENT_INTERVAL"};
[[gnu::init_priority(1000)]] const Name waiting{"waiting"};
// A text of its own, not a combination of requesting and pending, which are keys as well. Code
// that compares for equality with one of the three does not match the other two.
[[gnu::init_priority(1000)]] const Name requestingPending{"requestingPending"};
[[gnu::init_priority(1000)]] const Name requesting{"requesting"};
[[gnu::init_priority(1000)]] const Name pending{"pending"};
[[gnu::init_priority(1000)]] const Name walking{"walking"};
[[gnu::init_priority(1000)]] const Name delivering{"delivering"};
[[gnu::init_priority(1000)]] const Name completed{"completed"};
[[gnu::init_priority(1000)]] const Name startRequest{"startRequest"};
[[gnu::init_priority(1000)]] const Name use{"use"};
[[gnu::init_priority(1000)]] const Name requestEvent{"requestEvent"};
[[gnu::init_priority(1000)]] const Name getStartPoint{"getStartPoint"};
[[gnu::init_priority(1000)]] const Name getEndPoint{"getEndPoint"};
[[gnu::init_priority(1000)]] const Name sms{"sms"};
[[gnu::init_priority(1000)]] const Name follow{"follow"};

}  // namespace atelier::game::eventNames
namespace atelier::game::eventNames {

// Shares the namespace and the priority of the other blocks, so it is as ready for later static
// objects as they are.
[[gnu::init_priority(1000)]] const Name workCycles{"workCycles"};

}  // namespace atelier::game::eventNames
namespace atelier::game::eventNames {

[[gnu::init_priority(1000)]] const Name PlayAnimationEvent{"PlayAnimationEvent"};
[[gnu::init_priority(1000)]] const Name VipCustomerEvent{"VipCustomerEvent"};
[[gnu::init_priority(1000)]] const Name FixEvent{"FixEvent"};
[[gnu::init_priority(1000)]] const Name HiddenObjectEvent{"HiddenObjectEvent"};
[[gnu::init_priority(1000)]] const Name FunctionEvent{"FunctionEvent"};
[[gnu::init_priority(1000)]] const Name MouseEvent{"MouseEvent"};
[[gnu::init_priority(1000)]] const Name TimedTriggerEvent{"TimedTriggerEvent"};
[[gnu::init_priority(1000)]] const Name SabotageEvent{"SabotageEvent"};
[[gnu::init_priority(1000)]] const Name addWorkTaskFor{"addWorkTaskFor"};
[[gnu::init_priority(1000)]] const Name doAvailableBlink{"doAvailableBlink"};
[[gnu::init_priority(1000)]] const Name doHide{"doHide"};
// Inside this namespace the unqualified word exit means this key and hides the C library function
// of that name. Code here that wanted the function would have to write ::exit or std::exit.
[[gnu::init_priority(1000)]] const Name exit{"exit"};
[[gnu::init_priority(1000)]] const Name fixAmount{"fixAmount"};
[[gnu::init_priority(1000)]] const Name hideAllMessageDialogs{"hideAllMessageDialogs"};
[[gnu::init_priority(1000)]] const Name ignoreDirection{"ignoreDirection"};
[[gnu::init_priority(1000)]] const Name mandatory{"mandatory"};
[[gnu::init_priority(1000)]] const Name onEventEnded{"onEventEnded"};
[[gnu::init_priority(1000)]] const Name onEventInitialize{"onEventInitialize"};
// The keys starting with onEvent and the shorter onStart and onTick are different texts.
// Shortening onEventStart to onStart gives another valid key, so the compiler does not report the
// mistake.
[[gnu::init_priority(1000)]] const Name onEventStart{"onEventStart"};
[[gnu::init_priority(1000)]] const Name onEventTick{"onEventTick"};
[[gnu::init_priority(1000)]] const Name onStart{"onStart"};
[[gnu::init_priority(1000)]] const Name onTick{"onTick"};
[[gnu::init_priority(1000)]] const Name revisit{"revisit"};
[[gnu::init_priority(1000)]] const Name shoo{"shoo"};
[[gnu::init_priority(1000)]] const Name startSneak{"startSneak"};
[[gnu::init_priority(1000)]] const Name unblock{"unblock"};
[[gnu::init_priority(1000)]] const Name vipExit{"vipExit"};

}  // namespace atelier::game::eventNames
