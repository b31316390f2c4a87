#pragma once

#include "game/objects/WorkObject.hpp"
#include "host/customers/Customer.hpp"

namespace atelier::game {

// The engine's customer with the game's work protocol: a click goes to the group's main
// customer and to the helper serving the customer's station, and a delivery can start
// minigames. Serving itself (acceptance and delivery) stays the engine's customer work.
class Customer : public WorkObject<host::Customer> {
public:
    using WorkObject::WorkObject;

    core::Value onClick() override;
    bool createWorkMiniGame() override;
    void setCustomerTraitForMinigame(const core::Value& description, const core::Value& traits);
    core::Value createMiniGameOnDelivery(const core::Value& record, const core::Value& position, const core::Value& anchor,
                                         const core::Value& product);

    core::Value originalWorkCharacter;
    core::Value traitsCustomer;
    core::Value minigameBlockingTask;
    core::Value minigamesThisDelivery;
    core::Value minigamesOnThisDelivery;
    core::Value deliverMiniGamesPosition;
    core::Value minigameProduct;

    static void bind(core::ClassBuilder<Customer>& b);

protected:
    bool engineOnWorkStart(const core::Value& task) override;
    void engineOnWorkFinish(const core::Value& task) override;

private:
    // The station's helper takes over the customer's work while it serves the station.
    void followStationHelper();
    // Whether `originalWorkCharacter` holds a remembered one (which may itself be nothing).
    bool remembersWorkCharacter_ = false;
};

}  // namespace atelier::game
