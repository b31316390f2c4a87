#pragma once

#include <memory>

#include "core/Runtime.hpp"

namespace atelier::host {

class Log;
class Texts;
class Platform;

// The headless engine: a runtime with every engine class registered and the engine's
// services installed. Game code and tests start from here.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();

    core::Runtime& runtime() { return *runtime_; }
    // What the engine was asked to show, play or send.
    Log& log() { return *log_; }
    Texts& texts() { return *texts_; }
    Platform& platform() { return *platform_; }

private:
    std::unique_ptr<core::Runtime> runtime_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<Texts> texts_;
    std::unique_ptr<Platform> platform_;
};

// Registers the engine's classes, linked to their bases, before any game module loads.
void registerEngineClasses(core::Runtime& rt);

}  // namespace atelier::host
