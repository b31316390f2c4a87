#pragma once

#include "core/Bind.hpp"
#include "game/events/DrainingBar.hpp"
#include "host/events/Event.hpp"

namespace atelier::game {

// What the two draining events share: their bar, `secondsToLose` deep and full from the start,
// shown as the event's progress; an empty bar fails steps, and the steps kept pass at the end.
class DrainingBarEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    // Moves the bar by that many seconds over a tick of `dt` ms and shows it.
    void UpdateProgress(double seconds, double dt = 0);

    double secondsToLose = 20;

    // Binds the shared key and `UpdateProgress` on a class of the family.
    template <class T>
    static void bindBar(core::ClassBuilder<T>& b) {
        b.template field<&T::secondsToLose>("secondsToLose");
        b.template rawMethod<&updateFromData<T>>("UpdateProgress");
    }

private:
    template <class T>
    static core::Values updateFromData(T& e, const core::Values& a) {
        e.UpdateProgress(core::arg(a, 0).asNumber(0));
        return {};
    }

    DrainingBar bar_;
};

}  // namespace atelier::game
