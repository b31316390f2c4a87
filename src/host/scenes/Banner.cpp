/*
 * Runs a dialog that needs no input: the constructor switches off the flags MirtDialog turned on,
 * the two setters fill named children if they exist, and tick() closes it when its time is up.
 */
#include "host/scenes/Banner.hpp"

#include "host/nodes/Label.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

namespace sn = sceneNames;

Banner::Banner(core::Runtime& rt, core::ClassInfo* cls) : MirtDialog(rt, cls) {
    modal = false;
    doDarkenBackground = false;
    closeOnEscape = false;
    playShowHideSound = false;
}

void Banner::setupStoryStartBanner() {
    if (auto* back = dynamic_cast<Sprite*>(getChild(sn::back))) back->setImage(core::Str("images/gui/banner/story_start"));
}

void Banner::setBannerText(const core::Value& textId) {
    if (auto* text = dynamic_cast<Label*>(getChild(sn::banner_text)); text && textId.isString()) text->setTextId(textId.asStr());
}

void Banner::tick(double dt) {
    MirtDialog::tick(dt);
    // Time counts only while the banner can be seen, and the closing check keeps close() from
    // being called again during a hide animation.
    if (!visible() || isClosed()) return;
    shownFor_ += dt;
    if (shownFor_ >= showTime) close();
}

void Banner::bind(core::ClassBuilder<Banner>& b) {
    b.field<&Banner::showTime>("showTime");
    b.method<&Banner::setupStoryStartBanner>("setupStoryStartBanner");
    b.method<&Banner::setBannerText>("setBannerText");
}

}  // namespace atelier::host
