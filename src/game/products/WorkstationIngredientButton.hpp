#pragma once

#include "game/products/IngredientButton.hpp"

namespace atelier::game {

// A product made at a creation station (a sewing machine, say) that then goes onto a shelf,
// this button's notify object. The button has no work of its own: a click queues the station's
// work task with this button as its rider (`triggeredBy`), so the station's worker, duration
// and minigame carry it. At the start the station is set up for this product (minigame id and
// product name) and a copy of the button flies to it; when the work ends, the product is
// delivered to the shelf as a flying copy from the station, raising the shelf's stock.
// Several such buttons may share one station, each setting it up for its own product.
class WorkstationIngredientButton : public IngredientButton {
public:
    using IngredientButton::IngredientButton;

    void init(const core::TablePtr& setup) override;
    core::Value getWorkCharacter() override;
    void onLevelInitialized() override;
    // Called by the station's own start, as its rider; false makes the station refuse.
    core::Value onWorkStart(const core::Value& task) override;
    // Called by the station's own finish, as its rider.
    void onWorkFinish(const core::Value& task) override;
    // True when a work task was queued at the station.
    core::Value onClick() override;
    // The delivery to the shelf: the animation handle of the flying copy. The product name is
    // not compared with the target's: the button's own product is what the station made.
    core::Value commitTo(const core::Value& target, const core::Value& productName) override;
    // Fills the shelf at once (the full-restock booster).
    virtual void restockNotifyObjectDirectly();

    static void bind(core::ClassBuilder<WorkstationIngredientButton>& b);

    // --- fields (setup keys, with their defaults) ---
    core::Str workstationName;
    core::Value creationStation;
    bool throwCopyToWorkstation = true;
    core::Value originalMinigameID;
    core::Value originalIngredientName;
    core::Value stockFullSound;

private:
    core::Object* station() const { return creationStation.asObject(); }
    // Sets the station up for this product and throws a copy of the button to it.
    void setUpStation(core::Object& at);
};

}  // namespace atelier::game
