#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "gameTestSupport.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/Input.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "testLevels.hpp"

namespace atelier::game::testing {

// Chapter 1's location played by hand under a challenge event: from a description file, or
// from a description given as text (after a shared part: no customers, a long shift).
struct EventShop {
    Game game;
    core::Runtime& rt = game.rt;
    host::Level* level = nullptr;

    static constexpr const char* kPrefix = "atelier_eventShop_";
    static std::filesystem::path fileFor(const std::string& name) {
        return std::filesystem::temp_directory_path() / (kPrefix + std::to_string(::getpid()) + "_" + name + ".tbl");
    }
    static std::filesystem::path write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = fileFor(name);
        std::ofstream(file) << "levelDesc = levelDesc or {}\nlevelDesc.autoStartShift = true\nlevelDesc.values.shiftExtraTime = 300000\n"
                               "levelDesc.triggers = {}\n"
                            << text;
        return file;
    }
    // A description of the test data, the shift started.
    explicit EventShop(const char* description) : EventShop(std::filesystem::path(ATELIER_TEST_DATA_DIR) / description, true) {}
    EventShop(const char* name, const char* text) : EventShop(write(name, text), true) {}
    EventShop(const std::filesystem::path& file, bool start) {
        // A description `write` made is this shop's to remove.
        if (file.parent_path() == std::filesystem::temp_directory_path() && file.filename().string().rfind(kPrefix, 0) == 0) written_ = file;
        level = &host::testing::loadContentLevel(game.engine, host::LevelInfo{2, 1, 4, 0}, "chapters/season02/chapter01/level04/level", file);
        if (start) tick(100);
    }
    EventShop(const EventShop&) = delete;
    EventShop& operator=(const EventShop&) = delete;
    ~EventShop() {
        std::error_code ignored;
        if (!written_.empty()) std::filesystem::remove(written_, ignored);
    }
    template <class E>
    E& event() const {
        auto* e = level->event().as<E>();
        if (!e) throw core::Error("no event of that class");
        return *e;
    }
    bool until(const std::function<bool()>& done, double ms = 30000) { return host::testing::tickUntil(rt, done, ms); }
    void tick(double ms) { host::testing::tickUntil(rt, [] { return false; }, ms); }
    host::GameNode& node(const char* name) const { return *level->getObject(core::Str(name)); }
    // A click, taken up by the next frame.
    void click(host::GameNode& n) {
        rt.service<host::Input>().click(n);
        tick(100);
    }
    bool heroFree() const { return !host::TaskSystem::of(rt)->hasTaskFor(level->heroValue()); }
    std::size_t onTray() const { return level->getDefaultTray()->products().size(); }
    host::Task* task(const char* desc) { return host::TaskSystem::of(rt)->addTask(lit(desc).asTable()); }
    bool asserted(const std::string& part) const {
        for (const std::string& a : rt.assertions()) {
            if (a.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::filesystem::path written_;  // the description written for this shop, if any
};

}  // namespace atelier::game::testing
