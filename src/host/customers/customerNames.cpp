/*
 * Defines the shared name constants that the customer code uses for table keys, hooks and event
 * triggers. The header declares them `extern`, so every file refers to the one object made here,
 * and a new name needs both a declaration there and a definition here. The header also pulls in
 * `host::keys`, which is how `customerNames::` reaches names that are not defined in this list.
 */
#include "host/customers/customerNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::customerNames {

// The attribute covers only the object it stands on, so each definition repeats it. Lower numbers
// are constructed earlier, and statics without a priority come last, so their constructors can
// already use these names. A definition without it would be ordered against other files' statics
// in no specified way.
[[gnu::init_priority(1000)]] const Name CustomerGroup{"CustomerGroup"};
[[gnu::init_priority(1000)]] const Name OrderBalloon{"OrderBalloon"};
[[gnu::init_priority(1000)]] const Name TableStation{"TableStation"};
// The underscore is only in the C++ identifier, because `default` is a keyword; the text itself
// has none.
[[gnu::init_priority(1000)]] const Name default_{"default"};
// `CustomerGroup` finds its members' setups under this key, both in `init` and in `onInitialized`,
// so the text has to match what the setups use.
[[gnu::init_priority(1000)]] const Name customers{"customers"};
// `CustomerGroup::bind` spells the field names `size`, `startMood` and `quickBonus` out as
// literals of its own, so changing the text here does not rename those fields.
[[gnu::init_priority(1000)]] const Name size{"size"};
[[gnu::init_priority(1000)]] const Name startMood{"startMood"};
[[gnu::init_priority(1000)]] const Name quickBonus{"quickBonus"};
[[gnu::init_priority(1000)]] const Name groupSize{"groupSize"};
[[gnu::init_priority(1000)]] const Name orderProducts{"orderProducts"};
[[gnu::init_priority(1000)]] const Name offeredProducts{"offeredProducts"};
[[gnu::init_priority(1000)]] const Name customerPositions{"customerPositions"};
[[gnu::init_priority(1000)]] const Name spawnPositions{"spawnPositions"};
[[gnu::init_priority(1000)]] const Name angryLeavePosition{"angryLeavePosition"};
[[gnu::init_priority(1000)]] const Name mandatory{"mandatory"};
[[gnu::init_priority(1000)]] const Name revisit{"revisit"};
[[gnu::init_priority(1000)]] const Name onStart{"onStart"};
[[gnu::init_priority(1000)]] const Name customerGroupId{"customerGroupId"};
[[gnu::init_priority(1000)]] const Name thinkTime{"thinkTime"};
[[gnu::init_priority(1000)]] const Name eatingTime{"eatingTime"};
[[gnu::init_priority(1000)]] const Name becomesDirty{"becomesDirty"};
[[gnu::init_priority(1000)]] const Name isDirty{"isDirty"};
[[gnu::init_priority(1000)]] const Name moodDropTime{"moodDropTime"};
[[gnu::init_priority(1000)]] const Name quickBonusTimeBase{"quickBonusTimeBase"};
[[gnu::init_priority(1000)]] const Name quickBonusTimePerProduct{"quickBonusTimePerProduct"};
[[gnu::init_priority(1000)]] const Name checkoutBonusMoodAngry{"checkoutBonusMoodAngry"};
[[gnu::init_priority(1000)]] const Name checkoutBonusMoodAnnoyed{"checkoutBonusMoodAnnoyed"};
[[gnu::init_priority(1000)]] const Name checkoutBonusMoodNormal{"checkoutBonusMoodNormal"};
[[gnu::init_priority(1000)]] const Name checkoutBonusMoodHappy{"checkoutBonusMoodHappy"};
[[gnu::init_priority(1000)]] const Name checkoutBonusMoodEcstatic{"checkoutBonusMoodEcstatic"};
[[gnu::init_priority(1000)]] const Name think{"think"};
[[gnu::init_priority(1000)]] const Name orderBalloon{"orderBalloon"};
[[gnu::init_priority(1000)]] const Name onDeliver{"onDeliver"};
[[gnu::init_priority(1000)]] const Name deliverMinigames{"deliverMinigames"};
[[gnu::init_priority(1000)]] const Name minigamesOnThisDelivery{"minigamesOnThisDelivery"};
// The capitals differ from `deliverMinigames` above, and the spelling counts: the two styles make
// different names.
[[gnu::init_priority(1000)]] const Name deliverMiniGamesPosition{"deliverMiniGamesPosition"};
[[gnu::init_priority(1000)]] const Name createMiniGameOnDelivery{"createMiniGameOnDelivery"};
// Called on each member while its group is built, with the member's setup and its traits.
[[gnu::init_priority(1000)]] const Name setCustomerTraitForMinigame{"setCustomerTraitForMinigame"};
[[gnu::init_priority(1000)]] const Name minigameBlockingTask{"minigameBlockingTask"};
[[gnu::init_priority(1000)]] const Name isMiniGameOnDeliveryRunning{"isMiniGameOnDeliveryRunning"};
[[gnu::init_priority(1000)]] const Name products{"products"};
[[gnu::init_priority(1000)]] const Name worker{"worker"};
[[gnu::init_priority(1000)]] const Name getEntranceOverride{"getEntranceOverride"};
[[gnu::init_priority(1000)]] const Name behaviourComeInTasks{"behaviourComeInTasks"};
[[gnu::init_priority(1000)]] const Name behaviourOccupyTasks{"behaviourOccupyTasks"};
[[gnu::init_priority(1000)]] const Name mayOccupy{"mayOccupy"};
[[gnu::init_priority(1000)]] const Name onStationLeave{"onStationLeave"};
[[gnu::init_priority(1000)]] const Name behaviourLeaveTasks{"behaviourLeaveTasks"};
[[gnu::init_priority(1000)]] const Name ProductOrdered{"ProductOrdered"};
[[gnu::init_priority(1000)]] const Name CompleteOrder{"CompleteOrder"};
[[gnu::init_priority(1000)]] const Name IncompleteOrder{"IncompleteOrder"};
[[gnu::init_priority(1000)]] const Name DeliveredNoProducts{"DeliveredNoProducts"};
[[gnu::init_priority(1000)]] const Name CheckoutCustomer{"CheckoutCustomer"};
// Differs from `quickBonus` above only in its first letter. Both are valid names, so mixing them
// up compiles and simply uses the wrong text.
[[gnu::init_priority(1000)]] const Name QuickBonus{"QuickBonus"};
[[gnu::init_priority(1000)]] const Name LeaveAngry{"LeaveAngry"};
// A separate name from `LeaveAngry`, not another spelling of it; the two are not interchangeable.
[[gnu::init_priority(1000)]] const Name AngryLeave{"AngryLeave"};
[[gnu::init_priority(1000)]] const Name CustomerGroupLeave{"CustomerGroupLeave"};
[[gnu::init_priority(1000)]] const Name DirtyStation{"DirtyStation"};
[[gnu::init_priority(1000)]] const Name CleanStation{"CleanStation"};
[[gnu::init_priority(1000)]] const Name onOrderPlaced{"onOrderPlaced"};

}  // namespace atelier::host::customerNames
