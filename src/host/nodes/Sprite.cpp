#include "host/nodes/Sprite.hpp"

#include "core/Runtime.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void Sprite::setImage(const core::Str& image) {
    image_ = image;
    if (image.empty()) return;
    const ImageInfo info = runtime().service<NodeWorld>().imageInfo(image.view());
    frameCount_ = info.frameCount;
    if (!sizeFixed()) setSize(info.width, info.height);
}

void Sprite::bind(core::ClassBuilder<Sprite>& b) {
    using core::Value;
    b.property(nn::image, [](const Sprite& s) { return Value(s.image_); },
               [](Sprite& s, const Value& v) { s.setImage(core::fromValue<core::Str>(v)); });
    b.property(nn::frame, [](const Sprite& s) { return s.frame_; },
               [](Sprite& s, const Value& v) { s.frame_ = static_cast<int>(v.asInt(0)); });
    b.property(nn::frameCount, [](const Sprite& s) { return s.frameCount_; },
               [](Sprite& s, const Value& v) { s.frameCount_ = static_cast<int>(v.asInt(1)); });
    b.field(nn::flipHorizontal, &Sprite::flipHorizontal_);
    b.field(nn::shadowVisible, &Sprite::shadowVisible_);
    b.field(nn::doHighlight, &Sprite::doHighlight_);
    b.rawMethod(nn::setImage, [](Sprite& s, const core::Values& a) -> core::Values {
        s.setImage(core::fromValue<core::Str>(core::arg(a, 0)));
        return {};
    });
}

}  // namespace atelier::host
