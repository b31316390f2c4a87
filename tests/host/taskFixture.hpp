#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "host/Engine.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "testValues.hpp"

namespace atelier::host::testing {

using namespace atelier::testing;

// The smallest actor the engine task classes can drive: position, speeds, facing, and the
// animation calls, which it records.
class TestActor : public core::Object {
public:
    using Object::Object;
    double x = 0;
    double y = 0;
    double walkSpeed = 0;
    core::Value overriddenWalkSpeed;
    core::Value direction;
    bool flipHorizontal = false;
    double alpha = 1;
    double runMs = 400;  // one run of any animation at its own rate
    std::vector<std::string> calls;

    void playAnimation(const core::Value& name, double cycles, double frameTime) {
        calls.push_back("play " + name.describe() + " x" + core::numberToString(cycles) + " @" + core::numberToString(frameTime));
    }
    void playDefaultAnimation() { calls.emplace_back("default"); }
    double getAnimationDuration(const core::Value&, double frameTime) { return frameTime > 0 ? 4 * frameTime : runMs; }

    static void bind(core::ClassBuilder<TestActor>& b) {
        b.field<&TestActor::x>("x");
        b.field<&TestActor::y>("y");
        b.field<&TestActor::walkSpeed>("walkSpeed");
        b.field<&TestActor::overriddenWalkSpeed>("overriddenWalkSpeed");
        b.field<&TestActor::direction>("direction");
        b.field<&TestActor::flipHorizontal>("flipHorizontal");
        b.field<&TestActor::alpha>("alpha");
        b.method<&TestActor::playAnimation>("playAnimation");
        b.method<&TestActor::playDefaultAnimation>("playDefaultAnimation");
        b.method<&TestActor::getAnimationDuration>("getAnimationDuration");
    }
};

// A fresh engine on a fake clock. The task system's hooks record "start A@t", "finish A@t" and
// "cancel A@t" for tasks carrying a `label`.
class TaskFixture : public ::testing::Test {
protected:
    Engine engine;
    core::Runtime& rt = engine.runtime();
    TaskSystem& ts = *TaskSystem::of(rt);
    std::vector<std::string> log;
    double now = 0;

    TaskFixture() {
        rt.setStrictAssertions(true);  // a test that expects an assertion switches this off
        rt.registry().defineEngineClass<TestActor>("TestActor", "LuaObject");
        recordHook("onTaskStart", "start");
        recordHook("onTaskFinish", "finish");
        recordHook("onTaskCancel", "cancel");
    }

    void record(const std::string& what) { log.push_back(what + "@" + core::numberToString(now)); }

    void recordHook(const char* hook, std::string word) {
        ts.rawset(hook, core::makeFunction(hook, [this, word](const core::Values& a) -> core::Values {
            if (core::Object* task = core::arg(a, 1).asObject(); task && task->get("label").isString()) {
                record(word + " " + task->get("label").asString());
            }
            return {};
        }));
    }

    TestActor& makeActor(const char* id, double x = 0, double y = 0) {
        actors_.push_back(rt.registry().build("TestActor", core::Table::of({{"x", x}, {"y", y}})));
        ts.registerActor(core::Value(id), core::Value(actors_.back().get()));
        return static_cast<TestActor&>(*actors_.back());
    }
    void destroyActor(const TestActor& actor) {
        std::erase_if(actors_, [&](const auto& a) { return a.get() == &actor; });
    }

    // Ticks `times` frames of `ms` each.
    void tick(double ms, int times = 1) {
        for (int i = 0; i < times; ++i) {
            now += ms;
            ts.tick(ms);
        }
    }
    // Ticks until the clock reads `until`.
    void runUntil(double until, double ms = 10) {
        while (now + ms <= until + 1e-9) tick(ms);
    }

    static core::Value fn(std::function<core::Values(const core::Values&)> f) {
        return core::Value(core::makeFunction("test", std::move(f)));
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

private:
    std::vector<std::unique_ptr<core::Object>> actors_;
};

}  // namespace atelier::host::testing
