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

// A stock room or supply box: a worker works it, and at the end of the work every linked
// product button below its maximum gets `restockAmount` units, each by a copy of its product
// thrown from here to the button. The work hooks replace the base object's whole: no claim,
// no availability switch, a duration of exactly `workDuration`. The full restock calls
// `increaseStock` directly.
class Restocker : public WorkObject<host::LevelObject> {
public:
    using Base = WorkObject<host::LevelObject>;
    using Base::Base;

    void init(const core::TablePtr& setup) override;
    // Links the buttons; the base's level initialisation does not run.
    void onLevelInitialized() override;
    core::Value onWorkStart(const core::Value& task) override;
    virtual core::Value onWorkUpdate(const core::Value& task, double dt);
    void onWorkFinish(const core::Value& task) override;
    // Some linked button has room.
    virtual bool isRestockAvailable();
    // Refills every linked button below its maximum; a button that allows overload is still
    // only filled up to its maximum.
    virtual void increaseStock(double amount);
    // One product copy to every linked button, without any stock.
    virtual void throwRestockObjectCopies();

    std::vector<host::IngredientButton*> linkedButtons() const;
    ProgressBar* bar() const;

    static void bind(core::ClassBuilder<Restocker>& b);

    core::Value restockObjectIds;
    double restockAmount = 1;
    core::Value stockFullSound{productNames::soundShakeNo};
    bool showProgressBar = false;
    core::Value progressBarOffset;
    core::Str customizationImage;
    core::Value restockObjects;
    core::Value progressBar;
    double progress = 0;

private:
    double workDurationMs() const;
};

namespace ops {
inline const core::Op<&Restocker::isRestockAvailable> isRestockAvailable{"isRestockAvailable"};
inline const core::Op<&Restocker::increaseStock> increaseStock{"increaseStock"};
}  // namespace ops

}  // namespace atelier::game
