#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// The slot machine of chapter locations: a reel of the six chapters' slots (`spinViewHeight`
// high, `slotSpacing` apart) that turns for `spinTime` ms after `spin()` and then stops on a
// chapter whose endless level the catalogue holds, drawn from the game's random source; it then
// calls the instance's `onSpinFinish(chapter)` once. `reset()` brings the reel back to rest.
class LevelSpinner : public Sprite {
public:
    using Sprite::Sprite;

    double spinViewHeight = 510;
    double slotSpacing = 0;
    double spinTime = 3000;

    void reset();
    void spin();
    bool spinning() const { return spinning_; }
    // The chapter the reel shows (1 at rest).
    int chapter() const { return chapter_; }
    void tick(double dt) override;

    static void bind(core::ClassBuilder<LevelSpinner>& b);

private:
    int drawChapter();

    bool spinning_ = false;
    double turned_ = 0;
    int chapter_ = 1;
};

}  // namespace atelier::host
