/*
 * Steps a level through its `minigames` list and ends the shift after the last entry. `start` asks
 * the HUD to begin, and each `NextMinigame` call then moves one counter, which is both the number
 * of entries handed over and the 1-based place of the latest. The list is read from the level
 * again at each call. The bound functions only look up the level's run and pass their arguments
 * on, doing nothing when there is no run.
 */
#include "host/level/TailorRun.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/Player.hpp"

namespace atelier::host {

namespace n = levelNames;
using core::Value;
using core::Values;

namespace {
const core::Name kMinigames{"minigames"};
const core::Name kStartMinigame{"startMinigame"};
const core::Name kCreateMinigame{"createMinigame"};
const core::Name kMinigameID{"minigameID"};
const core::Name kMasterTailor{"masterTailor"};
}  // namespace

std::size_t TailorRun::entries() const {
    const core::TablePtr list = level_.get(kMinigames).asTable();
    return list ? list->length() : 0;
}

void TailorRun::start() {
    levelLog(level_.runtime(), "tailor", "start", std::to_string(entries()) + " minigames");
    // Until this runs the field holds the largest `size_t`, so no real hint count can pass it.
    hintsBefore_ = LevelHints::of(level_.runtime()).hints().size();
    core::callIfBound(level_.runtime().global(n::guiBar), kStartMinigame);
}

void TailorRun::next(double fadeCounter) {
    if (ended_) return;
    core::Runtime& rt = level_.runtime();
    const core::TablePtr list = level_.get(kMinigames).asTable();
    // The first call has no finished minigame behind it, so nothing is logged. The counter starts
    // from 1: a `fadeCounter` of 3 is logged as 2 coins lost.
    if (handed_ > 0) levelLog(rt, "tailor", "minigame done", std::to_string(handed_) + " of " + std::to_string(entries()) + ", coins lost " + core::numberToString(fadeCounter - 1));
    // With three entries, the fourth call finds `handed_` at 3 and ends the level. A missing list
    // ends it on the first call.
    if (!list || handed_ >= list->length()) {
        // Set before the call, so a request for the next minigame made while the shift finishes
        // returns at once.
        ended_ = true;
        level_.call(n::finishShift);
        return;
    }
    // Raised before the read because list places count from 1: the first call turns 0 into 1 and
    // reads entry 1.
    ++handed_;
    const Value entry = list->get(Value(static_cast<double>(handed_)));
    const core::TablePtr e = entry.asTable();
    levelLog(rt, "tailor", "minigame", std::to_string(handed_) + " of " + std::to_string(list->length()) + ": " + (e ? rt.toText(e->get(kMinigameID)) : entry.describe()));
    core::callIfBound(rt.global(n::guiBar), kCreateMinigame, {entry});
}

void TailorRun::linkAfterTailor(const Value& /*guiBar*/, const Value& floater) {
    // The floater flies to the HUD's score field: it has nothing more to do once it lands.
    if (auto* node = floater.as<GameNode>()) node->setObsolete(true);
}

void TailorRun::updateMasterTailorAchievement(double fadeCounter) {
    core::Runtime& rt = level_.runtime();
    levelLog(rt, "tailor", "masterTailor", "coins lost " + core::numberToString(fadeCounter - 1));
    // Each call adds one step of progress; `fadeCounter` is only logged and does not change the
    // amount.
    if (auto* player = rt.global(n::player).as<Player>()) player->achievementManager().progress(kMasterTailor.str()).currentProgress += 1;
}

namespace {

TailorRun* runOf(Level& level) { return level.tailorRun(); }

Values nextMinigame(Level& level, const Values& a) {
    if (TailorRun* run = runOf(level)) run->next(core::arg(a, 0).asNumber(0));
    return {};
}
Values linkGuiBeforeTailor(Level& level, const Values& a) {
    if (TailorRun* run = runOf(level)) run->linkGuiBeforeTailor(core::arg(a, 0));
    return {};
}
Values linkAfterTailor(Level& level, const Values& a) {
    if (TailorRun* run = runOf(level)) run->linkAfterTailor(core::arg(a, 0), core::arg(a, 1));
    return {};
}
Values updateMasterTailorAchievement(Level& level, const Values& a) {
    // The fallback of 1 stands for nothing lost, since the log subtracts 1.
    if (TailorRun* run = runOf(level)) run->updateMasterTailorAchievement(core::arg(a, 0).asNumber(1));
    return {};
}
Value displayScore(const Level& level) { return Value(level.score()); }

}  // namespace

void bindTailorLevel(core::Runtime& rt) {
    core::ClassInfo* cls = rt.registry().getClass(n::TailorLevel);
    if (!cls) return;
    core::ClassBuilder<Level> b(*cls);
    b.rawMethod<&nextMinigame>("NextMinigame");
    b.rawMethod<&linkGuiBeforeTailor>("linkGuiBeforeTailor");
    b.rawMethod<&linkAfterTailor>("linkAfterTailor");
    b.rawMethod<&updateMasterTailorAchievement>("updateMasterTailorAchievement");
    b.getter<&displayScore>("displayScore");
}

}  // namespace atelier::host
