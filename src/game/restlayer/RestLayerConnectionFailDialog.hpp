#pragma once

#include "host/nodes/BorderSprite.hpp"

namespace atelier::game {

// The remote-service layer's failure notice: a small panel with a title, a description and a
// continue button that hides it, shown at most once until it is reset. It makes itself known as
// `RestLayerConnectionFailDialogInstance`.
class RestLayerConnectionFailDialog : public host::BorderSprite {
public:
    using BorderSprite::BorderSprite;

    bool seenBefore = false;

    void setup();
    void show();
    void hide();
    void reset();

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<RestLayerConnectionFailDialog>& b);
};

}  // namespace atelier::game
