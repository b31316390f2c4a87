/*
 * Keeps a sprite's frame count and size in step with its image. setImage() asks NodeWorld about
 * the image and takes over its frame count, and its size only when the node's own is not fixed.
 */
#include "host/nodes/Sprite.hpp"

#include "core/Runtime.hpp"
#include "host/nodes/NodeWorld.hpp"

namespace atelier::host {

void Sprite::setImage(const core::Str& image) {
    image_ = image;
    // An empty image has nothing to look up, so the former frame count and size stay.
    if (image.empty()) return;
    const ImageInfo info = runtime().service<NodeWorld>().imageInfo(image);
    frameCount_ = info.frameCount;
    if (!sizeFixed()) setSize(info.width, info.height);
}

namespace {

// A sprite has at least the one frame it shows.
void setFrameCountOrOne(Sprite& s, const core::Value& v) { s.setFrameCount(static_cast<int>(v.asInt(1))); }

}  // namespace

void Sprite::bind(core::ClassBuilder<Sprite>& b) {
    b.property<&Sprite::image, &Sprite::setImage>("image");
    b.property<&Sprite::frame, &Sprite::setFrame>("frame");
    b.property<&Sprite::frameCount, &setFrameCountOrOne>("frameCount");
    b.field<&Sprite::flipHorizontal_>("flipHorizontal");
    b.field<&Sprite::shadowVisible_>("shadowVisible");
    b.field<&Sprite::doHighlight_>("doHighlight");
    // Shares its setter with the image property, so both ways refresh the frame count.
    b.method<&Sprite::setImage>("setImage");
}

}  // namespace atelier::host
