#pragma once

#include <memory>

#include "core/Runtime.hpp"
#include "host/content/ContentSettings.hpp"

namespace atelier::host {

class Content;

// The headless engine: a runtime with every engine class registered and the engine's
// services installed. Game code and tests start from here.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1, ContentSettings content = {});
    ~Engine();

    core::Runtime& runtime() { return *runtime_; }
    // The module loader, configuration, remote configuration and level catalogue.
    Content& content() { return *content_; }

private:
    std::unique_ptr<core::Runtime> runtime_;
    std::unique_ptr<Content> content_;
};

// Registers the engine's classes, linked to their bases, before any game module loads.
void registerEngineClasses(core::Runtime& rt);

}  // namespace atelier::host
