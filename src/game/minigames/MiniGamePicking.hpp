#pragma once

#include "game/minigames/MiniGameElement.hpp"

namespace atelier::game {

// The material picker of the tailor's materials minigame: a fabric swatch of one colour. A
// click on a colour the minigame wants takes the swatch away and counts a step; a wrong one is
// crossed out for a moment and counts nothing.
class MiniGamePicking : public MiniGameElement {
public:
    using MiniGameElement::MiniGameElement;

    void setupPicker(const core::Value& scale, const core::Value& colourName);
    void InitCoordinates(double index, const core::Value& item);
    void buttonClick();
    const char* kind() const override { return "picking"; }

    core::Value colourName;

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGamePicking>& b);

protected:
    host::GameNode* inputNode() const override { return button_.as<host::GameNode>(); }

private:
    core::ObjectRef button_;  // renamed after its colour
};

}  // namespace atelier::game
