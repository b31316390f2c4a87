#pragma once

#include <string>

#include "core/Registry.hpp"
#include "host/level/Character.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "levelRuntimeSupport.hpp"
#include "testLevels.hpp"

namespace atelier::game::testing {

// A point as data holds one.
inline core::Value point(double x, double y) {
    return core::Value(T({{"x", x}, {"y", y}}));
}

// A game level with a heroine and helpers to build level objects and characters in it.
struct WorkLevel : LevelGame {
    host::Character* hero = nullptr;

    explicit WorkLevel(const core::TablePtr& setup = core::Table::make()) : LevelGame(setup) {
        hero = character("hero");
        level->setHero(hero);
    }
    host::Character* character(const char* name, const char* cls = "MirtCharacter") {
        return dynamic_cast<host::Character*>(&level->add(T({{"class", cls}, {"name", name}})));
    }
    // A level object from a setup; class "Object" unless the setup names one.
    host::LevelObject& object(core::TablePtr setup) {
        if (setup->get(core::Str("class")).isNil()) setup->set("class", "Object");
        return dynamic_cast<host::LevelObject&>(level->gameLayer().newChild(setup));
    }
    core::Value op(core::Object& o, const char* name, const core::Values& args = {}) { return core::first(o.call(core::Str(name), args)); }
    core::Value task(core::Object* actor, std::initializer_list<std::pair<core::Value, core::Value>> more = {}) {
        core::TablePtr t = T(more);
        t->set("actor", actor);
        return core::Value(t);
    }
    std::size_t logged(const std::string& kind, const std::string& name) const { return host::testing::logged(rt, kind, name); }
    // The work task at the front of an actor's queue, or null.
    host::Task* firstTaskOf(core::Object* actor) const {
        for (host::Task* t : host::TaskSystem::of(rt)->runningTasks()) {
            if (t->actor() == actor) return t;
        }
        return nullptr;
    }
    // Stores a recording function on an object under a name.
    void record(core::Object& o, const char* name, std::vector<core::Values>& log, core::Value answer = {}) {
        o.set(core::Str(name), recorder(log, std::move(answer)));
    }
};

}  // namespace atelier::game::testing
