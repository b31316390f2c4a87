/*
 * Reads tuning values from the global table `remoteConfig` and checks their shape at each read, so
 * a bad value raises an error only when something asks for it. `load` makes sure the table exists
 * and then runs the default module. The getters look the table up anew on each call and so see
 * later changes.
 */
#include "host/RemoteConfig.hpp"

#include <cmath>
#include <cstdio>

#include "host/content/ModuleLoader.hpp"
#include "host/content/contentNames.hpp"
#include "host/content/dataText.hpp"

namespace atelier::host {

void RemoteConfig::load(ModuleLoader& loader) {
    // Called for its effect: the global table exists before the module runs.
    table();
    loader.run(kModule);
}

core::TablePtr RemoteConfig::table() const {
    core::TablePtr t = runtime_.global(names::remoteConfig).asTable();
    // A global that is not a table is replaced by an empty one.
    if (!t) {
        t = core::Table::make();
        runtime_.setGlobal(names::remoteConfig, core::Value(t));
    }
    return t;
}

std::string RemoteConfig::scoreGoalsProblem(const core::Value& v) {
    const core::TablePtr& t = v.asTable();
    const auto expected = [&v] { return "expected a list of five ascending numbers, got " + dataText(v); };
    // Both sizes are checked, so five numbers plus an extra named key are refused.
    if (!t || t->length() != 5 || t->count() != 5) return expected();
    for (std::int64_t i = 1; i <= 5; ++i) {
        // NaN has to be caught here, because the comparison below is false for it and would let it
        // pass.
        if (!t->get(i).isNumber() || !std::isfinite(t->get(i).asNumber())) return expected();
        // Equal neighbours fail too: 10, 20, 20, 30, 40 is refused at the third number.
        if (i > 1 && t->get(i).asNumber() <= t->get(i - 1).asNumber()) return expected();
    }
    return {};
}

std::array<double, 5> RemoteConfig::scoreGoals(std::string_view key) const {
    const core::Value v = table()->get(core::Str(key));
    if (v.isNil()) throw core::Error("remoteConfig has no key \"" + std::string(key) + "\"");
    if (std::string problem = scoreGoalsProblem(v); !problem.empty()) {
        throw core::Error("remoteConfig key \"" + std::string(key) + "\": " + problem);
    }
    std::array<double, 5> goals{};
    // Data lists count from 1, the array from 0.
    for (std::size_t i = 0; i < goals.size(); ++i) goals[i] = v.asTable()->get(static_cast<std::int64_t>(i + 1)).asNumber();
    return goals;
}

double RemoteConfig::number(std::string_view key) const {
    const core::Value v = table()->get(core::Str(key));
    if (v.isNil()) throw core::Error("remoteConfig has no key \"" + std::string(key) + "\"");
    if (!v.isNumber()) throw core::Error("remoteConfig key \"" + std::string(key) + "\": expected a number, got " + dataText(v));
    return v.asNumber();
}

std::string RemoteConfig::scoreKey(int chapter, int level, int bonus) {
    char buf[64];
    // Chapter 3, level 12, bonus 2 gives "levelspec_scores_ch03_lvl12_bns1". Two digits is a
    // minimum width; even the longest ints fit the buffer.
    std::snprintf(buf, sizeof buf, "levelspec_scores_ch%02d_lvl%02d%s", chapter, level, bonus > 0 ? "_bns1" : "");
    return buf;
}

}  // namespace atelier::host
