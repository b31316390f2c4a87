#include "host/nodes/Button.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

Button::Button(core::Runtime& rt, core::ClassInfo* cls) : SpriteExt(rt, cls) { setClickable(true); }

void Button::clicked() {
    if (!soundId_.empty()) runtime().service<Log>().record("sound", soundId_.view(), "1");
}

void Button::bind(core::ClassBuilder<Button>& b) {
    using core::Value;
    b.property(nn::state, [](const Button& n) { return n.state_; },
               [](Button& n, const Value& v) { n.state_ = static_cast<int>(v.asInt(0)); });
    b.field(nn::soundId, &Button::soundId_);
    b.method(nn::setSoundId, &Button::setSoundId);
    b.field(nn::hasHighlightFrame, &Button::hasHighlightFrame_);
    b.field(nn::hasPressedDownFrame, &Button::hasPressedDownFrame_);
    b.field(nn::downScale, &Button::downScale_);
    // A setup's `label` builds the button's label child; a node given later just becomes the label.
    b.property(nn::label, [](const Button& n) { return Value(n.label()); },
               [](Button& n, const Value& v) {
                   if (auto* node = v.as<GameNode>(); node && (node == n.label() || n.isAncestorOf(*node))) {
                       n.label_ = node->ref();
                       return;
                   }
                   GameNode* built = n.buildKeyedChild(v, nn::label);
                   n.label_ = built ? built->ref() : core::ObjectRef();
               });
}

}  // namespace atelier::host
