/*
 * Enters the customer, group and balloon classes in the runtime's registry, pairing each C++ type
 * with its engine name and the name of its base class.
 */
#include "host/customers/customerClasses.hpp"

#include "core/Runtime.hpp"
#include "host/customers/Customer.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/customers/OrderBalloon.hpp"

namespace atelier::host {

void registerCustomerClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<Customer>("Customer", "Character");
    reg.defineEngineClass<CustomerGroup>("CustomerGroup", "GameNode");
    reg.defineEngineClass<OrderBalloon>("OrderBalloon", "Sprite");
}

}  // namespace atelier::host
