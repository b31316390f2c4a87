/*
 * Holds the level's start and end rules as free functions that work on the tables and flags passed
 * in, with no level object needed. One shuffles triggers in place, one fills in product settings
 * in place, and one decides on the closing story.
 */
#include "game/level/levelLifecycle.hpp"

#include <vector>

#include "core/random.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"
#include "game/level/levelNames.hpp"

namespace atelier::game {

namespace n = levelNames;
using core::TablePtr;
using core::Value;

namespace {

// 1..i through the data-visible `math.Random`, so a test or a mod can script the draws.
std::int64_t drawUpTo(core::Runtime& rt, std::int64_t i) {
    const Value fn = rt.path("math.Random");
    // A result that is not a number counts as `i`, which the shuffle treats as leaving the member
    // where it is.
    if (core::isCallable(fn)) return core::first(rt.call(fn, {static_cast<double>(i)})).asInt(i);
    return static_cast<std::int64_t>(core::random(rt, static_cast<double>(i)));
}

void exchangeKeepingDelays(const TablePtr& triggers, std::int64_t a, std::int64_t b) {
    const Value ea = triggers->get(a);
    const Value eb = triggers->get(b);
    const TablePtr ta = ea.asTable();
    const TablePtr tb = eb.asTable();
    if (ta && tb) {
        // The delays are swapped between the tables before the tables swap places, so each delay
        // ends up back at its position. If position 2 holds A with delay 5 and position 4 holds B
        // with delay 9, then 2 ends with B and 5, and 4 with A and 9.
        const Value da = ta->get(n::delay);
        ta->set(n::delay, tb->get(n::delay));
        tb->set(n::delay, da);
    }
    triggers->set(a, eb);
    triggers->set(b, ea);
}

}  // namespace

void shuffleTriggers(core::Runtime& rt, const TablePtr& triggers) {
    if (!triggers) return;
    const auto count = static_cast<std::int64_t>(triggers->length());
    for (std::int64_t p = 1; p <= count; ++p) {
        // Entries are read afresh at each position, because an earlier pass may have moved them.
        const TablePtr entry = triggers->get(p).asTable();
        const Value group = entry ? entry->get(n::shuffleGroup) : Value();
        if (group.isNil()) continue;
        std::vector<std::int64_t> gathered{p};
        for (std::int64_t q = p + 1; q <= count; ++q) {
            const TablePtr other = triggers->get(q).asTable();
            if (other && other->get(n::shuffleGroup) == group) gathered.push_back(q);
        }
        // The last open place is exchanged with a drawn one, then the range shrinks. Three members
        // take 2 draws in the first pass, 1 in the second and none in the last.
        for (auto i = static_cast<std::int64_t>(gathered.size()); i >= 2; --i) {
            const std::int64_t j = drawUpTo(rt, i);
            // A scripted draw may fall outside 1..i; skipping it keeps the index into `gathered`
            // valid.
            if (j == i || j < 1 || j > i) continue;
            exchangeKeepingDelays(triggers, gathered[static_cast<std::size_t>(i - 1)], gathered[static_cast<std::size_t>(j - 1)]);
        }
    }
}

void completeProductSettings(const TablePtr& productSettings, const TablePtr& defaults, const TablePtr& possibleProducts,
                             const std::function<Value()>& defaultPoints) {
    if (!productSettings) return;
    for (const auto& [id, own] : productSettings->entries()) {
        // The copy is deep because the merge below may write into nested tables, which must not
        // change the shared defaults.
        TablePtr settings = defaults ? core::deepcopy(Value(defaults)).asTable() : core::Table::make();
        // This comes before the merge so that a product's own `points` replaces the default.
        if (settings->get(n::points).isNil()) settings->set(n::points, defaultPoints());
        if (const TablePtr& ownTable = own.asTable()) core::copy_into(settings, ownTable, core::kAllLevels, true);
        productSettings->set(id, settings);
    }
    if (!possibleProducts) return;
    possibleProducts->forEach([&](const Value&, const Value& name) {
        // Nested tables stay shared with `defaults` here, and `points` is not filled in.
        if (!productSettings->has(name)) productSettings->set(name, defaults ? core::copy(defaults) : core::Table::make());
    });
}

bool postShiftStoryPlays(const PostShiftInputs& in) {
    if (in.skipAllStory || in.skipStory) return false;
    // A gameplay level needs a win, while any other level plays its story whatever the result.
    return !in.isGamePlayLevel || in.hasWon;
}

}  // namespace atelier::game
