#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "gameTestSupport.hpp"
#include "game/tasks/TaskSystem.hpp"

namespace atelier::game::testing {

// The list indices a task tree names, in its order, and how deep it nests (the top list is 1).
inline void measureTree(const core::TablePtr& tree, int depth, std::vector<double>& indices, int& deepest) {
    deepest = std::max(deepest, depth);
    tree->forEach([&](const core::Value&, const core::Value& element) {
        if (const core::TablePtr nested = element.asTable()) {
            measureTree(nested, depth + 1, indices, deepest);
        } else {
            indices.push_back(element.asNumber());
        }
    });
}

// The game's task system on a fresh engine, with the entries a test puts in `animationsList`.
// Tasks carrying a `label` are recorded as "start L@t" and "finish L@t", t in ms.
struct TaskTrees : Game {
    TaskSystem& ts = dynamic_cast<TaskSystem&>(*host::TaskSystem::of(rt));
    std::vector<std::string> log;
    double now = 0;

    TaskTrees() {
        rt.setGlobal("animationsList", core::Value(core::Table::make()));
        for (const auto& [hook, word] : {std::pair{"onTaskStart", "start"}, std::pair{"onTaskFinish", "finish"}}) {
            ts.rawset(hook, core::makeFunction(hook, [this, word](const core::Values& a) -> core::Values {
                if (core::Object* task = core::arg(a, 1).asObject(); task && task->get("label").isString()) {
                    log.push_back(std::string(word) + " " + task->get("label").asString() + "@" + core::numberToString(now));
                }
                return {};
            }));
        }
    }
    // An entry written in the data notation, added to `animationsList`.
    core::TablePtr entry(const char* text) {
        core::TablePtr e = lit(text).asTable();
        rt.global("animationsList").asTable()->append(e);
        return e;
    }
    core::Value create(const char* id, const core::Value& params = {}) { return ts.createAnimation(core::Value(id), params, {}); }
    void run(double until, double step = 10) {
        while (now + step <= until + 1e-9) {
            now += step;
            tick(step);
        }
    }
};

}  // namespace atelier::game::testing
