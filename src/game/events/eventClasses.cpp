#include "game/events/eventClasses.hpp"

#include "core/Registry.hpp"
#include "core/Runtime.hpp"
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

namespace atelier::game {
namespace n = eventNames;

void registerEventClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<EventBarCircle>(n::EventBarCircle, n::EventBar);
    reg.defineGameClass<ComboEvent>(n::ComboEvent, n::Event);
    reg.defineGameClass<GamePlayEvents>(n::GamePlayEvents, n::Event);
    reg.defineGameClass<DontMakeAnyCheckoutCombosEvent>(n::DontMakeAnyCheckoutCombosEvent, n::Event);
    reg.defineGameClass<DontRepeatProductEvent>(n::DontRepeatProductEvent, n::Event);
    reg.defineGameClass<EndlessLevelEvent>(n::EndlessLevelEvent, n::Event);
    reg.defineGameClass<FirstComeFirstServeEvent>(n::FirstComeFirstServeEvent, n::Event);
    reg.defineGameClass<OnlyOrderedProductsEvent>(n::OnlyOrderedProductsEvent, n::Event);
    registerEventBarBlueprints(rt);
}

}  // namespace atelier::game
