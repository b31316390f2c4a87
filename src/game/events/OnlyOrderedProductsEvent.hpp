#pragma once

#include "host/events/Event.hpp"

namespace atelier::game {

// Only what customers ordered goes on the tray: the event counts, per product id, the products
// ordered and not yet put on the tray (`orderedProductMap`). A product nobody ordered, or one
// more than was ordered, fails a step; a product dropped from the tray may be put on it again;
// a customer who leaves angry takes its order from the count. The steps kept pass at the end.
class OnlyOrderedProductsEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);

    core::Value orderedProductMap;
    core::Value tray;

    static void bind(core::ClassBuilder<OnlyOrderedProductsEvent>& b);

private:
    core::TablePtr counts() const { return orderedProductMap.asTable(); }
    // The product ids of the customer's order.
    core::TablePtr orderOf(const core::Value& customer);
};

}  // namespace atelier::game
