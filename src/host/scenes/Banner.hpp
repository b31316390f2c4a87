#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::host {

// The engine's story banner: `setupStoryStartBanner()` gives its sprite "back" the story-start
// picture, `setBannerText(textId)` shows the text in its "banner_text" label, and once shown it
// stays for `showTime` ms and then closes by itself.
class Banner : public MirtDialog {
public:
    Banner(core::Runtime& rt, core::ClassInfo* cls);

    double showTime = 2000;

    void setupStoryStartBanner();
    void setBannerText(const core::Value& textId);
    void tick(double dt) override;

    static void bind(core::ClassBuilder<Banner>& b);

private:
    double shownFor_ = 0;
};

}  // namespace atelier::host
