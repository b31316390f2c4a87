#pragma once

#include <vector>

#include "core/Bind.hpp"
#include "game/objects/WorkObject.hpp"
#include "game/products/productNames.hpp"
#include "host/level/LevelObject.hpp"

namespace atelier::host {
class IngredientButton;
}

namespace atelier::game {

class ProgressBar;

// A machine or assistant that restocks by itself: a click opens a balloon with one button per
// linked product ("autorestockIngredientButton_1", ...); the product chosen there gets
// `restockAmount` units every `workDuration` ms until it is full, another is chosen, or the
// shift is over. Nobody walks to it: its click replaces the object's work.
class AutoRestocker : public WorkObject<host::LevelObject> {
public:
    using Base = WorkObject<host::LevelObject>;
    using Base::Base;

    void init(const core::TablePtr& setup) override;
    // Links the buttons and builds the balloon; the base's level initialisation does not run.
    void onLevelInitialized() override;
    virtual void createChooseBalloon();
    void onTick(double dt) override;
    core::Value onClick() override;
    // A click anywhere in the level (the level's click listeners hear every one).
    virtual void onClicked(const core::Value& node, double x, double y);
    virtual void openRestockChooser();
    virtual void closeRestockChooser();
    virtual void endOpenCloseAnimation();
    virtual void onBalloonButtonClick(const core::Value& button);
    virtual void startRestocking();
    virtual void restockingEnded();
    virtual void Restock();

    std::vector<host::IngredientButton*> linkedButtons() const;
    std::vector<host::GameNode*> buttons() const;
    host::GameNode* balloon() const;
    ProgressBar* bar() const;

    static void bind(core::ClassBuilder<AutoRestocker>& b);

    core::Value restockObjectIds;
    double restockAmount = 1;
    bool showProgressBar = false;
    core::Value progressBarOffset;
    core::Value balloonPosition;
    double balloonRowsMax = 100;
    double balloonColumnsMax = 2;
    double buttonPadding = 20;
    core::Value restockingCharacter;
    core::Value restockCharacterAnimation{productNames::work};
    core::Value idleCharacterAnimation{productNames::idle};
    bool closeOnClickOutside = true;
    core::Value restockObjects;
    core::Value restockObject;
    double progress = 0;
    bool restocking = false;
    core::Value balloonRoot;
    core::Value groupBalloon;
    core::Value balloonButtons;
    core::Value progressBar;

private:
    double intervalMs() const;
    void loopCharacter(const core::Value& animation);
    // Hides the balloon and its buttons at once.
    void hideChooser();

    std::vector<core::ObjectRef> openCloseAnims_;
};

namespace ops {
inline const core::Op<&AutoRestocker::createChooseBalloon> createChooseBalloon{"createChooseBalloon"};
inline const core::Op<&AutoRestocker::openRestockChooser> openRestockChooser{"openRestockChooser"};
inline const core::Op<&AutoRestocker::closeRestockChooser> closeRestockChooser{"closeRestockChooser"};
inline const core::Op<&AutoRestocker::endOpenCloseAnimation> endOpenCloseAnimation{"endOpenCloseAnimation"};
inline const core::Op<&AutoRestocker::onBalloonButtonClick> onBalloonButtonClick{"onBalloonButtonClick"};
inline const core::Op<&AutoRestocker::startRestocking> startRestocking{"startRestocking"};
inline const core::Op<&AutoRestocker::restockingEnded> restockingEnded{"restockingEnded"};
inline const core::Op<&AutoRestocker::Restock> Restock{"Restock"};
}  // namespace ops

}  // namespace atelier::game
