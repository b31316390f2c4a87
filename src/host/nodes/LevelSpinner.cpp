/*
 * Runs a timed spin that ends on a randomly drawn chapter. `spin` starts the clock, `tick` adds up
 * the time and, once `spinTime` is reached, draws the chapter, logs it and calls the script's
 * callback. `reset` in mid-spin drops the spin without a draw or a callback.
 */
#include "host/nodes/LevelSpinner.hpp"

#include <vector>

#include "core/Runtime.hpp"
#include "host/GameInfo.hpp"
#include "host/Log.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void LevelSpinner::reset() {
    spinning_ = false;
    turned_ = 0;
    chapter_ = 1;
}

void LevelSpinner::spin() {
    // A second call while turning is ignored, so it neither restarts the clock nor logs again.
    if (spinning_) return;
    spinning_ = true;
    turned_ = 0;
    runtime().service<Log>().record("spinner.spin", name().str());
}

int LevelSpinner::drawChapter() {
    core::Runtime& rt = runtime();
    std::vector<int> chapters;
    if (const auto* catalogue = rt.global(nn::gameInfo).as<GameInfo>()) {
        for (int c = 1; c <= 6; ++c) {
            if (catalogue->isEndlessLevel(LevelInfo{2, c, 10, 1})) chapters.push_back(c);
        }
    }
    // With no catalogue or no matching level the reel stops on chapter 1; this also keeps the draw
    // below from an empty range.
    if (chapters.empty()) return 1;
    // Draws an index, not a chapter: from chapters 2, 4, 5 the index runs from 0 to 2, and 1 gives
    // chapter 4.
    return chapters[static_cast<std::size_t>(rt.random().between(0, static_cast<std::int64_t>(chapters.size()) - 1))];
}

void LevelSpinner::tick(double dt) {
    Sprite::tick(dt);
    if (!spinning_) return;
    turned_ += dt;
    if (turned_ < spinTime) return;
    // Cleared before the callback, so `onSpinFinish` can start the next spin itself and reads the
    // new chapter from the node.
    spinning_ = false;
    chapter_ = drawChapter();
    runtime().service<Log>().record("spinner.stop", name().str(), std::to_string(chapter_));
    const core::Value finish = rawget(nn::onSpinFinish);
    if (finish.isFunction() || finish.isTable()) runtime().call(finish, {chapter_});
}

void LevelSpinner::bind(core::ClassBuilder<LevelSpinner>& b) {
    b.field<&LevelSpinner::spinViewHeight>("spinViewHeight");
    b.field<&LevelSpinner::slotSpacing>("slotSpacing");
    b.field<&LevelSpinner::spinTime>("spinTime");
    b.method<&LevelSpinner::reset>("reset");
    b.method<&LevelSpinner::spin>("spin");
    b.getter<&LevelSpinner::spinning>("spinning");
    b.getter<&LevelSpinner::chapter>("chapter");
}

}  // namespace atelier::host
