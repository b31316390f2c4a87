#pragma once

#include "game/objects/WorkObject.hpp"

namespace atelier::game {

// An object of the level to find and click while a hidden-object event runs. It is visible
// from the event's initialization (unless `startHidden`, then it fades in as the event starts)
// but clickable only from the start; a click passes one step of the event and pops it away.
class HiddenObject : public WorkObject<host::LevelObject> {
public:
    using WorkObject::WorkObject;

    virtual void onEventInitialize(const core::Value& event);
    virtual void onEventStart();
    virtual void onEventEnded();
    core::Value onClick() override;

    bool startHidden = false;
    core::Value event;
    bool found = false;

    static void bind(core::ClassBuilder<HiddenObject>& b);
};

}  // namespace atelier::game
