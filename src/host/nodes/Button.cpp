/*
 * Adds press state, a click sound and a label to a clickable sprite, and binds them for script.
 * The label is a reference to a node, either one found below the button or one built from a setup.
 */
#include "host/nodes/Button.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

Button::Button(core::Runtime& rt, core::ClassInfo* cls) : SpriteExt(rt, cls) { setClickable(true); }

void Button::clicked() {
    // The sound goes out as a log record, and a button without a sound id writes none.
    if (!soundId_.empty()) runtime().service<Log>().record("sound", soundId_.view(), "1");
}

void Button::setLabel(const core::Value& setupOrNode) {
    // A node already in place is only referenced, not built again.
    if (auto* node = setupOrNode.as<GameNode>(); node && (node == label() || isAncestorOf(*node))) {
        label_ = node->ref();
        return;
    }
    GameNode* built = buildKeyedChild(setupOrNode, nn::label);
    // When nothing is built the reference is cleared, so label() does not go on returning the old
    // node.
    label_ = built ? built->ref() : core::ObjectRef();
}

void Button::bind(core::ClassBuilder<Button>& b) {
    b.property<&Button::state, &Button::setState>("state");
    b.field<&Button::soundId_>("soundId");
    b.method<&Button::setSoundId>("setSoundId");
    b.field<&Button::hasHighlightFrame_>("hasHighlightFrame");
    b.field<&Button::hasPressedDownFrame_>("hasPressedDownFrame");
    b.field<&Button::downScale_>("downScale");
    b.property<&Button::label, &Button::setLabel>("label");
}

}  // namespace atelier::host
