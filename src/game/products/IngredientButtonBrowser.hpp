#pragma once

#include <vector>

#include "core/Bind.hpp"
#include "game/objects/WorkObject.hpp"
#include "host/level/LevelObject.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::game {

// A carousel of product buttons: the one at `middleId` stands in the middle at full size,
// the others are squeezed and stacked to the left and right, and two browse buttons move the
// row one button at a time. The browse buttons are taken over on the object: they never send
// a worker, and a click browses.
class IngredientButtonBrowser : public WorkObject<host::LevelObject> {
public:
    using Base = WorkObject<host::LevelObject>;
    using Base::Base;

    void init(const core::TablePtr& setup) override;
    void onLevelInitialized() override;
    void setButtonStates();
    void browseLeft();
    void browseRight();
    host::Point getBrowsePos(double index);
    host::Point getCenterPos(host::Point a, host::Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
    int getButtonCenterOffset(const core::Value& button);
    // Called when a browse move ends; nothing by default.
    void browsed() {}

    core::Value ingredientButtonIds;
    core::Value ingredientButtons;
    core::Value browseButtonLeft;
    core::Value browseButtonRight;
    core::Value storeLocationLeft;
    core::Value storeLocationRight;
    core::Value browseLeftOffset;
    core::Value browseRightOffset;
    double browseScaleX = 0.2;
    double browseScaleY = 1;
    double browseSpeed = 500;
    core::Value browseSound;
    int middleId = 1;

    static void bind(core::ClassBuilder<IngredientButtonBrowser>& b);

private:
    std::vector<host::GameNode*> buttons() const;
    int count() const { return static_cast<int>(buttons().size()); }
    host::GameNode* button(int index) const;
    host::Point middlePos() { return getCenterPos(getBrowsePos(middleId - 1), getBrowsePos(middleId + 1)); }
    // Takes a browse button over: no worker is sent to it, and its click browses.
    void takeOver(const core::Value& browseButton, bool left);
    // Moves the row one step: -1 to the left, +1 to the right.
    void browse(int step);
};

namespace ops {
inline const core::Op<&IngredientButtonBrowser::setButtonStates> setButtonStates{"setButtonStates"};
}  // namespace ops

}  // namespace atelier::game
