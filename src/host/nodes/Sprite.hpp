#pragma once

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

// A node that shows an image, one frame of it at a time. Its size comes from the image unless
// the node was given a size; a frame change keeps the size.
class Sprite : public GameNode {
public:
    using GameNode::GameNode;

    const core::Str& image() const { return image_; }
    void setImage(const core::Str& image);
    int frame() const { return frame_; }
    void setFrame(int f) { frame_ = f; }
    int frameCount() const { return frameCount_; }
    void setFrameCount(int n) { frameCount_ = n; }
    bool flipHorizontal() const { return flipHorizontal_; }

    static void bind(core::ClassBuilder<Sprite>& b);

private:
    core::Str image_;
    int frame_ = 0;
    int frameCount_ = 1;
    bool flipHorizontal_ = false;
    bool shadowVisible_ = true;
    bool doHighlight_ = false;
};

}  // namespace atelier::host
