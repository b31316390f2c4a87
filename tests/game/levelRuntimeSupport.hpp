#pragma once

#include <memory>

#include "game/level/MirtLevel.hpp"
#include "gameTestSupport.hpp"

namespace atelier::game::testing {

// A game level built through the registry, as the engine builds it, held as the global `level`.
struct LevelGame : Game {
    MirtLevel* level = nullptr;

    // On the stage, so the frame ticks what the level holds.
    explicit LevelGame(const core::TablePtr& setup = core::Table::make(), const char* cls = "MirtLevel") {
        std::unique_ptr<core::Object> built = rt.registry().build(core::Str(cls), setup);
        level = dynamic_cast<MirtLevel*>(built.get());
        if (level) {
            built.release();
            stage.addChild(std::unique_ptr<host::GameNode>(level));
        }
        rt.setGlobal(core::Str("level"), core::Value(level));
    }
    ~LevelGame() { rt.setGlobal(core::Str("level"), core::Value()); }
    // A recording function: each call's arguments are appended to `log`, `answer` is returned.
    core::Value recorder(std::vector<core::Values>& log, core::Value answer = {}) {
        return core::Value(core::makeFunction(core::Str("recorder"), [&log, answer](const core::Values& a) -> core::Values {
            log.push_back(a);
            return {answer};
        }));
    }
};

}  // namespace atelier::game::testing
