/*
 * Passes hint requests from scripts to the LevelHints of the runtime and keeps no state of its
 * own. The create methods turn the index they get back into a number for the script.
 */
#include "host/profile/HintManager.hpp"

#include "core/Runtime.hpp"
#include "host/level/LevelHints.hpp"
#include "host/profile/profileNames.hpp"

namespace atelier::host {

namespace n = profileNames;
using core::Value;

namespace {

// Adds one to the index, so index 0 is given to scripts as 1.
double numbered(std::size_t index) { return static_cast<double>(index + 1); }

// Gives nil for a step that is not a table, so createArrow passes nil on instead of failing here.
Value field(const Value& step, const core::Str& key) {
    const core::TablePtr t = step.asTable();
    return t ? t->get(key) : Value();
}

}  // namespace

double HintManager::createSpriteHint(const Value& step) { return numbered(LevelHints::of(runtime()).createSpriteHint(step)); }

double HintManager::createGotItHint(const Value& step) { return numbered(LevelHints::of(runtime()).createGotItHint(step)); }

double HintManager::createArrow(const Value& step) {
    return numbered(LevelHints::of(runtime()).createArrow(field(step, n::id), field(step, n::target)));
}

void HintManager::removeArrow(const Value& arrow, const Value& /*animated*/) {
    // A table is taken as the arrow's step and its `id` is used; any other value is passed on as
    // the name.
    LevelHints::of(runtime()).removeArrow(arrow.isTable() ? field(arrow, n::id) : arrow);
}

void HintManager::removeArrowFrom(const Value& node) { LevelHints::of(runtime()).removeArrowFrom(node); }

void HintManager::bind(core::ClassBuilder<HintManager>& b) {
    b.method<&HintManager::createSpriteHint>("createSpriteHint");
    b.method<&HintManager::createGotItHint>("createGotItHint");
    b.method<&HintManager::createArrow>("createArrow");
    b.method<&HintManager::removeArrow>("removeArrow");
    b.method<&HintManager::removeArrowFrom>("removeArrowFrom");
}

}  // namespace atelier::host
