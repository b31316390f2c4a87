#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/tasks/TaskSystem.hpp"
#include "host/Log.hpp"
#include "levelRuntimeSupport.hpp"

namespace atelier::game::testing {

// A game level on the stage with named nodes in its game layer, and the game's task system
// playing entries a test puts in `animationsList`.
struct StagingLevel : LevelGame {
    TaskSystem& ts = dynamic_cast<TaskSystem&>(*host::TaskSystem::of(rt));

    StagingLevel() {
        rt.setGlobal("animationsList", core::Value(core::Table::make()));
        // as the engine does for a level it builds: task actors are the level's to resolve
        ts.setActorResolver([this](const core::Value& id) { return core::first(level->call("resolveActor", {id})); });
    }

    host::GameNode& node(const char* setup) { return level->gameLayer().newChild(lit(setup).asTable()); }
    // Makes the animation of one entry, written in the data notation; `tasks` is its list, run in order.
    core::Value play(const char* id, const std::string& tasks) {
        const core::TablePtr list = lit(tasks.c_str()).asTable();
        core::TablePtr tree = core::Table::make();
        for (std::int64_t i = 1; i <= static_cast<std::int64_t>(list->length()); ++i) tree->append(i);
        rt.global("animationsList").asTable()->append(T({{"id", id}, {"list", list}, {"tree", tree}}));
        return ts.createAnimation(core::Value(id), {}, {});
    }
    void skip(const core::Value& animation) { ts.skipAnimation(animation.as<host::TasksAnimation>()); }
    // The host log's entries of one kind, as "name detail".
    std::vector<std::string> logged(const char* kind) {
        std::vector<std::string> out;
        for (const host::LogEntry& e : rt.service<host::Log>().ofKind(kind)) out.push_back(e.name + (e.detail.empty() ? "" : " " + e.detail));
        return out;
    }
};

}  // namespace atelier::game::testing
