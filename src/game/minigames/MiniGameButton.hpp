#pragma once

#include "game/minigames/MiniGameElement.hpp"

namespace atelier::game {

// The ordered button: a numbered button that is done when pressed in its turn. All ordered
// buttons of one minigame share the owner's `buttonsClicked`, so they go 1, 2, 3, ... whatever
// order the minigame shows them in; a press out of turn flashes red and counts nothing.
class MiniGameButton : public MiniGameElement {
public:
    using MiniGameElement::MiniGameElement;

    void setup(const core::Value& item) override;
    void buttonClick();
    void setItemVisible(bool visible) override;
    const char* kind() const override { return "button"; }

    int ordinal = 0;
    core::Value sound;
    int frameStripFrame = 0;

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGameButton>& b);

protected:
    host::GameNode* inputNode() const override;

private:
    core::ObjectRef button_;  // renamed after its ordinal
};

}  // namespace atelier::game
