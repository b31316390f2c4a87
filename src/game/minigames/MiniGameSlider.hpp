#pragma once

#include "game/minigames/MiniGameElement.hpp"

namespace atelier::game {

// The slider: a button pushed along a track that may be turned. The button follows the pointer
// along the track while held, stays where it is let go, and the step is done once it has gone
// past 95% of the track. A picture may travel with it.
class MiniGameSlider : public MiniGameElement {
public:
    using MiniGameElement::MiniGameElement;

    void setup(const core::Value& item) override;
    void onTick(double dt) override;
    void setItemVisible(bool visible) override;
    core::Value getCompletePosition() override;
    const char* kind() const override { return "slider"; }

    void setSliderButtonImage(double rotation);
    void stepFrameStrip(double fraction);

    double length = 0;
    double fraction = 0;
    bool ended = false;
    bool looping = false;
    bool alternateStrips = false;
    core::Value sound;

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGameSlider>& b);

private:
    void initializeClipImage(const core::TablePtr& item);
    host::GameNode* button() const;
    double previousFraction_ = 0;
    bool soundAllowed_ = true;
    host::Point imageStart_, imageEnd_;
    bool hasImage_ = false;
};

}  // namespace atelier::game
