#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Runtime.hpp"

namespace atelier::host {

class ModuleLoader;

// The remote configuration: the global table `remoteConfig`, filled from the content's default
// module before the level specs and boosters load. Keys are checked when read.
class RemoteConfig {
public:
    static constexpr std::string_view kModule = "remoteConfig";

    explicit RemoteConfig(core::Runtime& runtime) : runtime_(runtime) {}

    // Runs the default module; keys already set are kept unless the module sets them.
    void load(ModuleLoader& loader);

    // The table data reads (made when absent).
    core::TablePtr table() const;
    // Five ascending numbers under `key`; an error naming the key when missing or malformed.
    std::array<double, 5> scoreGoals(std::string_view key) const;
    // A number under `key` (booster timings); an error naming the key otherwise.
    double number(std::string_view key) const;

    // "levelspec_scores_ch01_lvl02", with "_bns1" for the bonus level.
    static std::string scoreKey(int chapter, int level, int bonus);
    // Why `v` is not a list of five ascending numbers, or empty when it is one.
    static std::string scoreGoalsProblem(const core::Value& v);

private:
    core::Runtime& runtime_;
};

}  // namespace atelier::host
