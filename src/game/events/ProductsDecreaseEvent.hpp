#pragma once

#include <vector>

#include "host/events/Event.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {
class IngredientButton;
}

namespace atelier::game {

// Product sources lose stock: after `waitingTime` ms of quiet one of the `products` sources
// with stock (another than the last one, where there is a choice) shakes for `dropTime` ms, the
// shake growing to `shakeOffset`, then loses one of its stock, with `dropSound` when given. A
// source emptied meanwhile loses nothing. A shake under way when the event ends stops, and the
// source stands where it stood.
class ProductsDecreaseEvent : public host::Event {
public:
    using Event::Event;

    static constexpr double kShakeStepMs = 50;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTick(double dt);
    virtual void onEventEnded();

    core::Value products;
    double waitingTime = 1000;
    double dropTime = 5000;
    core::Value shakeOffset;
    core::Value dropSound;
    // 0 waiting, 1 shaking
    int state = 0;

    host::IngredientButton* shaking() const;

    static void bind(core::ClassBuilder<ProductsDecreaseEvent>& b);

private:
    void choose();
    void shake(double dt);
    void drop();
    void stopShaking();

    std::vector<core::ObjectRef> sources_;
    core::ObjectRef last_;
    core::ObjectRef current_;
    host::Point home_;
    host::Point offset_{5, 5};
    double waitTimer_ = 0;
    double dropTimer_ = 0;
    double shakeClock_ = 0;
};

}  // namespace atelier::game
