#pragma once

#include <vector>

#include "core/Str.hpp"
#include "game/tasks/ObjectChallengeTask.hpp"

namespace atelier::game {

// An order of products (`productNames`) that the heroine must bring to a level object (the
// task's actor), all at once or one after another (`additiveProduct`), within `timeOrder` ms
// when given. Everything delivered passes one step of the running event; a time-out plays the
// failed animation (and, with `failProductTaskFailStep`, fails a step). A click on the object
// pauses the order's clock until the next delivery. The task ends without a report when the
// level's stage changes (the shift ends).
class ProductTask : public ObjectChallengeTask {
public:
    using ObjectChallengeTask::ObjectChallengeTask;

    void init(const core::TablePtr& setup) override;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    void triggerAnimation(const core::Value& id) override;
    core::Value getRequestClick() const override;
    core::Value getRequestProduct() const override;

    core::Value productNames;
    double timeOrder = 0;
    bool additiveProduct = false;
    double timeOrderAdditiveProduct = 0;
    bool failProductTaskFailStep = false;
    core::Value onPassedAnimation;
    core::Value onFailedAnimation;

    double productTimeOrder = 0;
    double numDeliveredProducts = 0;
    double origNumProdAdditive = 0;
    double origNumProductNormal = 0;
    bool shouldShowGreenRect = false;
    bool canStartTimer = false;
    bool isMakingOrder = false;
    bool isOrderFinished = false;
    double levelStage = 0;

    core::TablePtr taskObjectsPool() const { return list(pool_); }
    core::TablePtr taskObjectAdditive() const { return list(additive_); }
    core::TablePtr orderBalloonProducts() const { return list(shown_); }

    static void bind(core::ClassBuilder<ProductTask>& b);

protected:
    core::Values clicked(const core::Values& args) override;
    core::Values workStarted(const core::Values& args) override;

private:
    static core::TablePtr list(const std::vector<core::Str>& names);
    core::Str iconOf(const core::Str& name) const;
    void fillBalloon(double dt);
    void orderReady();
    void runClock(double dt);

    std::vector<core::Str> pool_, additive_, shown_;
    double nextProductIn_ = 0;  // the countdown to the next product of an additive order
};

}  // namespace atelier::game
