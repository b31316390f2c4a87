#pragma once

#include <vector>

#include "host/events/Event.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {

// The tray is to be remembered: each product put on it turns into a question mark. When the
// event ends the products on the tray show their own pictures again and the tray's hook is its
// own again.
class MemorizeTrayEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventEnded();
    // The default tray's `onProductAdded` while the event runs.
    void hideProduct(host::GameNode& product);

    core::Value tray;

    static void bind(core::ClassBuilder<MemorizeTrayEvent>& b);

private:
    struct Hidden {
        core::ObjectRef product;
        core::Str image;
    };
    core::SavedMember trayHook_;
    std::vector<Hidden> hidden_;
};

}  // namespace atelier::game
