#pragma once

#include "game/objects/WorkObject.hpp"

namespace atelier::game {

// A hidden mouse of the location: while the shift clock runs (never on an endless level) it
// comes out of its hole every `minShowDelay` to `maxShowDelay` ms and stays out for the level
// value "mouseShowTime" (else its own). A click while it is out catches it: the mouse bonus,
// the HUD's mouse picture, one more of the level's mice found and the "MiceFound" trigger for
// the challenge event. A caught mouse comes out again only when the level's "spawnMouse"
// trigger or the mouse event shows it. Its coming out and going in are tasks queued on it.
class Mouse : public WorkObject<host::LevelObject> {
public:
    using WorkObject::WorkObject;

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;
    core::Value onClick() override;
    virtual void doShow();
    virtual void doHide(const core::Value& found);
    virtual void hideMouse();
    virtual void pickNewShowDelay();

    // --- setup keys ---
    double mouseShowTime = 5000;
    double minShowDelay = 25000;
    double maxShowDelay = 60000;
    core::Value MouseParticleEffect;
    core::Value targetPos;
    core::Value startAnimation;

    // --- run-time fields ---
    bool showing = false;
    double showDelay = 0;
    double mouseShowTimer = 0;
    double showTimes = 0;

    static void bind(core::ClassBuilder<Mouse>& b);

private:
    core::Str animationName(const core::Name& suffix) const;
    // Queues the mouse's own animation of that suffix: one run, staying on its last frame.
    void queueAnimation(const core::Name& suffix, double frameTime, double ms, bool backwards);
    void queueCall(const core::Str& name, core::Value (*fn)(Mouse&));
    void report(const char* what);
};

}  // namespace atelier::game
