#pragma once

#include <cstddef>
#include <vector>

#include "core/Bind.hpp"
#include "game/objects/WorkObject.hpp"
#include "host/level/LevelObject.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::game {

// Where the buttons of a group's balloon stand: a grid of 115-unit cells, `padding` apart,
// filled row by row.
struct BalloonGrid {
    int columns = 0;                  // the column count (the balloon's picture is named by it)
    std::vector<host::Point> cells;   // each button's centre in the container, in order
    double contentWidth = 0, contentHeight = 0;
    double balloonWidth = 0, balloonHeight = 0;
};
BalloonGrid balloonGrid(std::size_t count, double columnsMax, double rowsMax, double padding);

// A bin or basket of product buttons: a click (or, with `openOnWork`, the worker's arrival)
// opens a balloon above it holding the buttons, from which the player picks. The balloon
// closes on a second click, on a pick or a click outside (as its keys say), or after
// `balloonMaxOpenTime` ms. The buttons stay ordinary product buttons, worked at the group's
// work position.
class IngredientButtonGroup : public WorkObject<host::LevelObject> {
public:
    using Base = WorkObject<host::LevelObject>;
    using Base::Base;

    void init(const core::TablePtr& setup) override;
    void onLevelInitialized() override;
    bool containsIngredients();
    void createIngredientsBalloon();
    void openGroup(bool instant);
    void closeGroup(bool instant);
    // Called when the balloon closes; nothing by default.
    void closed() {}
    void resetGroupOpenTimer() { groupOpenTime = 0; }
    bool isShowingIngredients() { return groupIsOpen; }
    bool allowWork(const core::Value& actor) override;
    core::Value onWorkStart(const core::Value& task) override;
    core::Value onClick() override;
    // Opens the balloon when it may (a second call on an open group closes it); whether it opened.
    bool tryOpen();
    // A click anywhere in the level (the level's click listeners hear every one).
    void onClicked(const core::Value& node, double x, double y);
    void onTick(double dt) override;

    core::Value ingredients;
    core::Value ingredientButtons;
    core::Value balloonPosition;
    double buttonPadding = 20;
    double balloonColumnsMax = 2;
    double balloonRowsMax = 100;
    core::Value balloonMaxOpenTime;
    bool balloonCloseOnPick = false;
    bool balloonStayOpenOnClickOutside = false;
    core::Value dependsOnIngredientName;
    core::Value dependsOnIngredientButtonId;
    core::Value dependsOnIngredientButton;
    core::Value openGroupSound;
    core::Value closeGroupSound;
    bool openOnWork = false;
    double groupOpenSpeed = 0.7;
    double groupCloseSpeed = 0.85;
    bool groupIsOpen = false;
    double groupOpenTime = 0;
    core::Value openCloseAnim;
    core::Str customizationImage;
    core::Value balloonRoot;
    core::Value groupBalloon;
    core::Value ingredientsContainer;

    static void bind(core::ClassBuilder<IngredientButtonGroup>& b);

private:
    std::vector<host::GameNode*> buttons() const;
    // The product that must be on the worker's tray first is there (or none is asked for).
    bool dependencyMet();
    void removeOpenCloseAnim();
    // A new, empty animation group, held in `openCloseAnim`.
    host::ModifierRoot& newOpenCloseAnim();
    void playSound(const core::Value& sound);
};

namespace ops {
inline const core::Op<&IngredientButtonGroup::createIngredientsBalloon> createIngredientsBalloon{"createIngredientsBalloon"};
inline const core::Op<&IngredientButtonGroup::openGroup> openGroup{"openGroup"};
inline const core::Op<&IngredientButtonGroup::closeGroup> closeGroup{"closeGroup"};
inline const core::Op<&IngredientButtonGroup::closed> closed{"closed"};
inline const core::Op<&IngredientButtonGroup::resetGroupOpenTimer> resetGroupOpenTimer{"resetGroupOpenTimer"};
inline const core::Op<&IngredientButtonGroup::tryOpen> tryOpen{"tryOpen"};
}  // namespace ops

}  // namespace atelier::game
