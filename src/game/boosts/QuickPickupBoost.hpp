#pragma once

#include <utility>
#include <vector>

#include "game/boosts/Boost.hpp"

namespace atelier::game {

class IngredientButton;

// While it is active a click on a product button puts its product straight on the heroine's
// tray, without her walking there. Each button's own click handler is put back as the active
// time ends, unless something else has taken the click over since.
class QuickPickupBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override;
    // The click handler installed on each button: true or false when it decided, or what the
    // button's own handler answers for a product without settings.
    core::Value onInstantIngredientClick(IngredientButton& source);

private:
    struct Taken {
        core::ObjectRef button;
        core::SavedMember before;
        core::Value instant;
    };
    core::Value callSaved(IngredientButton& source);
    std::vector<Taken> taken_;
};

}  // namespace atelier::game
