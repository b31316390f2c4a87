#include "host/level/levelOutcome.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;

namespace {

int reachedBy(double cumulative, const std::array<double, 5>& goals) {
    int reached = 0;
    for (double g : goals) {
        if (g > 0 && cumulative >= g) ++reached;
    }
    return reached;
}

// Calls a player operation when the player has it.
Value ask(core::Object* player, const char* op, const core::Values& args) {
    if (!player || !core::isCallable(player->get(core::Str(op)))) return {};
    return core::first(player->call(core::Str(op), args));
}

void grant(core::Runtime& rt, core::Object* player, const core::TablePtr& reward) {
    static const std::pair<const char*, const char*> kCounts[] = {
        {"coins", "addCoins"}, {"diamonds", "addDiamonds"}, {"smallPresents", "addSmallPresent"}, {"bigPresents", "addBigPresent"}};
    for (const auto& [key, op] : kCounts) {
        const Value amount = reward->get(key);
        if (amount.isNumber() && amount.asNumber() > 0) {
            ask(player, op, {amount});
            levelLog(rt, "reward", key, core::numberToString(amount.asNumber()));
        }
    }
    if (const core::TablePtr boosters = reward->get("boosters").asTable()) {
        for (const auto& [type, amount] : boosters->entries()) {
            const double had = ask(player, "getBoostAmount", {type}).asNumber(0);
            ask(player, "setBoostAmount", {type, Value(had + amount.asNumber(0))});
            levelLog(rt, "reward", "booster " + rt.toText(type), core::numberToString(amount.asNumber(0)));
        }
    }
}

}  // namespace

void recordLevelOutcome(Level& level, LevelResult& r) {
    core::Runtime& rt = level.runtime();
    core::Object* player = rt.global(n::player).asObject();
    const Value before = ask(player, "getLevelStats", {level.levelInfo().toValue()});
    const core::TablePtr stats = before.asTable();
    const double cumulativeBefore = stats ? stats->get("cumulativeScore").asNumber(0) : 0;
    const double highestBefore = stats ? stats->get("highestScore").asNumber(0) : 0;
    const int finishedBefore = stats ? static_cast<int>(stats->get("numbersOfTimesFinished").asInt(0)) : 0;
    const int reachedBefore = stats ? static_cast<int>(stats->get("completionState").asInt(0)) : 0;

    r.cumulativeScore = static_cast<std::int64_t>(cumulativeBefore) + r.score;
    r.highestScore = std::max(static_cast<std::int64_t>(highestBefore), r.score);
    r.completionState = std::max(reachedBefore, reachedBy(static_cast<double>(r.cumulativeScore), r.goals));
    r.newlyReached = r.completionState - reachedBefore;
    r.firstFinish = r.won && finishedBefore == 0;

    if (player && r.newlyReached > 0 && !r.diamonds) ask(player, "addStars", {Value(r.newlyReached)});
    if (r.firstFinish && level.levelSpec()) {
        if (const core::TablePtr rewards = level.levelSpec()->get(n::rewards).asTable()) {
            if (const core::TablePtr entry = rewards->get(1).asTable(); entry && !entry->empty()) {
                r.rewards = entry;
                grant(rt, player, entry);
            }
        }
    }
}

}  // namespace atelier::host
