/*
 * Defines the Name objects that stationNames.hpp declares extern, so the files that include the
 * header share one object per name. They are built during static initialisation, at priority 1000,
 * and are const afterwards. The quoted text is what a lookup by name uses, while the C++
 * identifier matters to the compiler alone. A new entry needs its extern line in the header too,
 * since a namespace-scope const without one is local to this file.
 */
#include "game/stations/stationNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::stationNames {

// With GCC and Clang a lower init_priority runs earlier, and objects without the attribute come
// after those that have it. Static objects with no priority may therefore use these names in their
// constructors. Within this file, equal priorities are built in order of definition, from Station
// down.
[[gnu::init_priority(1000)]] const Name Station{"Station"};
[[gnu::init_priority(1000)]] const Name EntranceStation{"EntranceStation"};
[[gnu::init_priority(1000)]] const Name ExitStation{"ExitStation"};
[[gnu::init_priority(1000)]] const Name OrderTask{"OrderTask"};
[[gnu::init_priority(1000)]] const Name UpdateFuncTask{"UpdateFuncTask"};
[[gnu::init_priority(1000)]] const Name soundOnOccupy{"soundOnOccupy"};
// The s in the middle belongs to the key. tableStationNames has a separate chairIds, whose text
// differs, so the two are not interchangeable.
[[gnu::init_priority(1000)]] const Name chairsIds{"chairsIds"};
[[gnu::init_priority(1000)]] const Name becomesDirty{"becomesDirty"};
[[gnu::init_priority(1000)]] const Name customEatingTime{"customEatingTime"};
[[gnu::init_priority(1000)]] const Name entertainPos{"entertainPos"};
[[gnu::init_priority(1000)]] const Name customerIndex{"customerIndex"};
[[gnu::init_priority(1000)]] const Name moodDropEnabled{"moodDropEnabled"};
[[gnu::init_priority(1000)]] const Name tableWaitTask{"tableWaitTask"};
[[gnu::init_priority(1000)]] const Name freeTableChair{"freeTableChair"};
[[gnu::init_priority(1000)]] const Name chair{"chair"};
// Allowed because it sits inside a namespace; a variable called main in the global namespace would
// be ill-formed.
[[gnu::init_priority(1000)]] const Name main{"main"};
[[gnu::init_priority(1000)]] const Name isNextStationSame{"isNextStationSame"};
[[gnu::init_priority(1000)]] const Name hasPaid{"hasPaid"};
[[gnu::init_priority(1000)]] const Name overheadPosition{"overheadPosition"};
[[gnu::init_priority(1000)]] const Name frameCount{"frameCount"};
[[gnu::init_priority(1000)]] const Name getMood{"getMood"};
[[gnu::init_priority(1000)]] const Name setMoodDropEnabled{"setMoodDropEnabled"};
[[gnu::init_priority(1000)]] const Name setOrderStateThinking{"setOrderStateThinking"};
[[gnu::init_priority(1000)]] const Name getThinkTime{"getThinkTime"};
[[gnu::init_priority(1000)]] const Name getEatingTime{"getEatingTime"};
[[gnu::init_priority(1000)]] const Name applyInventoryProductAppearances{"applyInventoryProductAppearances"};
[[gnu::init_priority(1000)]] const Name reserved{"reserved"};
[[gnu::init_priority(1000)]] const Name occupied{"occupied"};
[[gnu::init_priority(1000)]] const Name place{"place"};
[[gnu::init_priority(1000)]] const Name standUp{"standUp"};
[[gnu::init_priority(1000)]] const Name sitAnimation{"sitAnimation"};
[[gnu::init_priority(1000)]] const Name startEntertaining{"startEntertaining"};
[[gnu::init_priority(1000)]] const Name entertainObject{"entertainObject"};
[[gnu::init_priority(1000)]] const Name entertainCharacterAtCounter{"entertainCharacterAtCounter"};
[[gnu::init_priority(1000)]] const Name dirtySign{"dirtySign"};
[[gnu::init_priority(1000)]] const Name addSlot{"addSlot"};
[[gnu::init_priority(1000)]] const Name placeOrder{"placeOrder"};
[[gnu::init_priority(1000)]] const Name addEatingTasks{"addEatingTasks"};
[[gnu::init_priority(1000)]] const Name onTableReached{"onTableReached"};
[[gnu::init_priority(1000)]] const Name onOrderDelivered{"onOrderDelivered"};
[[gnu::init_priority(1000)]] const Name onFinishedEating{"onFinishedEating"};
[[gnu::init_priority(1000)]] const Name waitForPayment{"waitForPayment"};
[[gnu::init_priority(1000)]] const Name thinking{"thinking"};
[[gnu::init_priority(1000)]] const Name ordered{"ordered"};
[[gnu::init_priority(1000)]] const Name eating{"eating"};
[[gnu::init_priority(1000)]] const Name eaten{"eaten"};
[[gnu::init_priority(1000)]] const Name clean{"clean"};
[[gnu::init_priority(1000)]] const Name dirty{"dirty"};
// From here to the end identifier and text differ: renaming soundThink changes nothing at run
// time, while editing the path changes which sound is asked for.
[[gnu::init_priority(1000)]] const Name soundThink{"sound/gameplay/customer/balloon_think"};
[[gnu::init_priority(1000)]] const Name soundCleanLoop{"sound/gameplay/hero/clean_fittingroom"};
[[gnu::init_priority(1000)]] const Name soundCleanSparkle{"sound/gameplay/hero/clean_sparkle"};

}  // namespace atelier::game::stationNames
