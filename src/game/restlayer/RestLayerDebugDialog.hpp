#pragma once

#include "host/nodes/BorderSprite.hpp"

namespace atelier::game {

// The development panel of the remote-service layer: five buttons that show and hide the busy
// icon and show, hide and reset the failure notice by hand.
class RestLayerDebugDialog : public host::BorderSprite {
public:
    using BorderSprite::BorderSprite;

    void setup();

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<RestLayerDebugDialog>& b);
};

}  // namespace atelier::game
