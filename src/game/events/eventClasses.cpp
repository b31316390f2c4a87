/*
 * Enters the game's event classes in the runtime's registry and then files the blueprints that go
 * with them. Each entry ties a C++ class to a name from eventNames and to the name of its parent.
 * The parent is given only as a name, separately from the C++ base class, so a change of
 * inheritance has to be made in both places.
 */
#include "game/events/eventClasses.hpp"

#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "game/events/ActionsOvertimeEvent.hpp"
#include "game/events/EurekaWorkEvent.hpp"
#include "game/events/RequestEvent.hpp"
#include "game/events/TimedOrderBalloon.hpp"
#include "game/events/CustomersChangeOrderEvent.hpp"
#include "game/events/MeasureEvent.hpp"
#include "game/events/MemorizeOrdersEvent.hpp"
#include "game/events/MemorizeTrayEvent.hpp"
#include "game/events/ProductsDecreaseEvent.hpp"
#include "game/events/ProductsFallFromTrayEvent.hpp"
#include "game/events/TimerEvent.hpp"
#include "game/events/TrayEvent.hpp"
#include "game/events/WalkingChallengeEvent.hpp"
#include "game/events/ComboEvent.hpp"
#include "game/events/DontMakeAnyCheckoutCombosEvent.hpp"
#include "game/events/DontRepeatProductEvent.hpp"
#include "game/events/EndlessLevelEvent.hpp"
#include "game/events/EventBarCircle.hpp"
#include "game/events/FirstComeFirstServeEvent.hpp"
#include "game/events/GamePlayEvents.hpp"
#include "game/events/OnlyOrderedProductsEvent.hpp"
#include "game/events/eventBarBlueprints.hpp"
#include "game/events/eventNames.hpp"
#include "game/events/FixEvent.hpp"
#include "game/events/FunctionEvent.hpp"
#include "game/events/HiddenObjectEvent.hpp"
#include "game/events/MouseEvent.hpp"
#include "game/events/PlayAnimationEvent.hpp"
#include "game/events/SabotageEvent.hpp"
#include "game/events/TimedTriggerEvent.hpp"
#include "game/events/VipCustomerEvent.hpp"

namespace atelier::game {
namespace n = eventNames;

void registerEventClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    // The parents EventBar, Event and Button are used here by name but not entered by this
    // function.
    reg.defineGameClass<EventBarCircle>(n::EventBarCircle, n::EventBar);
    reg.defineGameClass<ComboEvent>(n::ComboEvent, n::Event);
    reg.defineGameClass<GamePlayEvents>(n::GamePlayEvents, n::Event);
    reg.defineGameClass<DontMakeAnyCheckoutCombosEvent>(n::DontMakeAnyCheckoutCombosEvent, n::Event);
    reg.defineGameClass<DontRepeatProductEvent>(n::DontRepeatProductEvent, n::Event);
    reg.defineGameClass<EndlessLevelEvent>(n::EndlessLevelEvent, n::Event);
    reg.defineGameClass<FirstComeFirstServeEvent>(n::FirstComeFirstServeEvent, n::Event);
    reg.defineGameClass<OnlyOrderedProductsEvent>(n::OnlyOrderedProductsEvent, n::Event);
    reg.defineGameClass<ActionsOvertimeEvent>(n::ActionsOvertimeEvent, n::Event);
    // The C++ base is DrainingBarEvent, yet the registered parent is Event, since the class
    // between them has no entry here. That is why WalkingChallengeEvent::bind calls bindBar itself
    // before adding its own fields.
    reg.defineGameClass<WalkingChallengeEvent>(n::WalkingChallengeEvent, n::Event);
    reg.defineGameClass<MeasureEvent>(n::MeasureEvent, n::Event);
    reg.defineGameClass<TimerEvent>(n::TimerEvent, n::Event);
    reg.defineGameClass<CustomersChangeOrderEvent>(n::CustomersChangeOrderEvent, n::Event);
    reg.defineGameClass<MemorizeOrdersEvent>(n::MemorizeOrdersEvent, n::Event);
    reg.defineGameClass<MemorizeTrayEvent>(n::MemorizeTrayEvent, n::Event);
    reg.defineGameClass<ProductsFallFromTrayEvent>(n::ProductsFallFromTrayEvent, n::Event);
    reg.defineGameClass<TrayEvent>(n::TrayEvent, n::Event);
    reg.defineGameClass<ProductsDecreaseEvent>(n::ProductsDecreaseEvent, n::Event);
    // These three form a chain, each entry naming the one before it as its parent, so the base is
    // entered before what builds on it: EurekaWorkEvent, RequestWorkEvent, RequestBaseEvent,
    // Event. Keep this order when adding a class to the chain.
    reg.defineGameClass<RequestBaseEvent>(n::RequestBaseEvent, n::Event);
    reg.defineGameClass<RequestWorkEvent>(n::RequestWorkEvent, n::RequestBaseEvent);
    reg.defineGameClass<EurekaWorkEvent>(n::EurekaWorkEvent, n::RequestWorkEvent);
    // Despite the similar name this one stands outside the chain above, with Event as its direct
    // parent.
    reg.defineGameClass<RequestEvent>(n::RequestEvent, n::Event);
    // The one entry here with Button as its parent: a node for the screen, not an event. Its
    // blueprint is registered separately at the end.
    reg.defineGameClass<TimedOrderBalloon>(n::TimedOrderBalloon, n::Button);
    reg.defineGameClass<PlayAnimationEvent>(n::PlayAnimationEvent, n::Event);
    reg.defineGameClass<VipCustomerEvent>(n::VipCustomerEvent, n::Event);
    reg.defineGameClass<FixEvent>(n::FixEvent, n::Event);
    reg.defineGameClass<HiddenObjectEvent>(n::HiddenObjectEvent, n::Event);
    reg.defineGameClass<FunctionEvent>(n::FunctionEvent, n::Event);
    reg.defineGameClass<MouseEvent>(n::MouseEvent, n::Event);
    reg.defineGameClass<TimedTriggerEvent>(n::TimedTriggerEvent, n::Event);
    reg.defineGameClass<SabotageEvent>(n::SabotageEvent, n::Event);
    // The blueprints come after the classes, so the class names they mention, such as
    // EventBarCircle, are already entered when the tables are filed.
    registerEventBarBlueprints(rt);
    TimedOrderBalloon::registerBlueprint(rt);
}

}  // namespace atelier::game
