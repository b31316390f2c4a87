/*
 * Shows a score board after a timed wait. `switchLeaderboardType` empties the board and starts a
 * countdown, `tick` runs it down, and `fill` then reads the open profiles, records the rows in
 * `scores_` and builds one child node for each. The row nodes copy their record into their labels
 * through `setRow`.
 */
#include "host/nodes/Leaderboard.hpp"

#include <algorithm>
#include <vector>

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/nodeNames.hpp"
#include "host/profile/Profiles.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::host {

namespace nn = nodeNames;
using core::Table;
using core::Value;

void Leaderboard::clearScores() {
    // A new table instead of an emptied one, so whoever still holds the old scores keeps them
    // intact.
    scores_ = Table::make();
    while (!children().empty()) children().back()->removeFromParent();
}

void Leaderboard::switchLeaderboardType(const Value& type, const Value& levelInfo, const Value& /*flag*/) {
    clearScores();
    type_ = type.isString() ? type.asString() : std::string();
    levelInfo_ = levelInfo;
    // Switching again during the wait starts it over, and the earlier board is not filled in.
    loadingFor_ = loadTime;
    const LevelInfo li = LevelInfo::read(levelInfo);
    // Logged as chapter, dot, level, with "b" for a bonus level: chapter 2, level 5 gives "2.5" or
    // "2.5b".
    runtime().service<Log>().record("leaderboard.switch", type_,
                                    std::to_string(li.chapterID) + "." + std::to_string(li.levelID) + (li.bonusID > 0 ? "b" : ""));
}

void Leaderboard::tick(double dt) {
    GameNode::tick(dt);
    if (loadingFor_ <= 0) return;
    // With 500 ms to wait and ticks of 200, the rest goes 300, 100, -100, and the third tick fills
    // the board. The check above then keeps later ticks from filling it again.
    loadingFor_ -= dt;
    if (loadingFor_ <= 0) fill();
}

void Leaderboard::fill() {
    loadingFor_ = 0;
    // Other types end their loading with an empty board, as does "local" when no profiles are
    // open.
    if (type_ != "local") return;
    Profiles& profiles = runtime().service<Profiles>();
    if (!profiles.isOpen()) return;
    const LevelInfo level = LevelInfo::read(levelInfo_);
    struct Entry {
        int slot;
        std::int64_t score;
    };
    std::vector<Entry> entries;
    for (int slot = 1; slot <= Profiles::kSlots; ++slot) {
        const Player* p = profiles.slot(slot);
        const LevelStats* stats = p ? p->findLevelStats(level) : nullptr;
        // Slots without a player, without stats for this level or with a score of 0 get no row.
        if (stats && stats->highestScore > 0) entries.push_back({slot, stats->highestScore});
    }
    // Equal scores keep slot order but still get different places: 300, 500, 300 in slots 1 to 3
    // rank as slots 2, 1, 3.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    const core::TablePtr blueprints = runtime().global(nn::blueprints).asTable();
    const core::TablePtr row = blueprints ? blueprints->get(nn::leaderboardItemUI).asTable() : nullptr;
    double y = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const core::TablePtr record = Table::of({{nn::place, static_cast<double>(i + 1)}, {nn::name, std::to_string(entries[i].slot)},
                                                 {nn::score, static_cast<double>(entries[i].score)}});
        scores_->append(record);
        GameNode& node = newChild(row ? row : Table::of({{core::names::class_, nn::GameNode}}));
        node.setY(y);
        // Each row starts where the one before ended: heights of 90 put them at 0, 90, 180. A row
        // without a numeric `contentHeight` adds nothing, so the next lies on top of it.
        y += node.get(nn::contentHeight).asNumber(0);
        // A row of another class stands without its values, though its record is in `scores_`.
        if (auto* item = dynamic_cast<LeaderboardItemUI*>(&node)) item->setRow(record);
    }
}

void Leaderboard::bind(core::ClassBuilder<Leaderboard>& b) {
    b.field<&Leaderboard::loadTime>("loadTime");
    b.field<&Leaderboard::verticalScroll>("verticalScroll");
    b.method<&Leaderboard::clearScores>("clearScores");
    b.method<&Leaderboard::switchLeaderboardType>("switchLeaderboardType");
    b.getter<&Leaderboard::isLoading>("isLoading");
    b.getter<&Leaderboard::scores>("scores");
}

void LeaderboardItemUI::setRow(const core::TablePtr& row) {
    if (!row) return;
    auto show = [this](const core::Str& child, const std::string& text) {
        // A blueprint may leave out any of the three labels; a missing child or one that is not a
        // `Label` is skipped.
        if (auto* l = dynamic_cast<Label*>(getChild(child))) l->setText(text);
    };
    show(nn::place, toNumberString(row->get(nn::place).asNumber(0)));
    show(nn::name, row->get(nn::name).asString());
    show(nn::score, toNumberString(row->get(nn::score).asNumber(0)));
}

void LeaderboardItemUI::bind(core::ClassBuilder<LeaderboardItemUI>& b) { b.method<&LeaderboardItemUI::setRow>("setRow"); }

}  // namespace atelier::host
