#pragma once

#include "host/nodes/SpriteExt.hpp"

namespace atelier::host {

// A clickable sprite. A click plays its sound, then reaches `onClick`, which data may replace
// on one button. `state` is 0 normally and 2 while held down (3 when also highlighted).
class Button : public SpriteExt {
public:
    Button(core::Runtime& rt, core::ClassInfo* cls);

    int state() const { return state_; }
    void setState(int s) { state_ = s; }
    const core::Str& soundId() const { return soundId_; }
    void setSoundId(core::Str id) { soundId_ = std::move(id); }
    GameNode* label() const { return label_.as<GameNode>(); }
    // A setup builds the label child; a node already below the button just becomes the label.
    void setLabel(const core::Value& setupOrNode);

    void clicked() override;

    static void bind(core::ClassBuilder<Button>& b);

private:
    int state_ = 0;
    core::Str soundId_;
    bool hasHighlightFrame_ = true;
    bool hasPressedDownFrame_ = true;
    double downScale_ = 1;
    core::ObjectRef label_;
};

}  // namespace atelier::host
