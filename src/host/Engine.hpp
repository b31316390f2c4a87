#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "core/Runtime.hpp"
#include "host/content/ContentSettings.hpp"

namespace atelier::host {

class Content;

// How much of the engine starts: all of it, or only the runtime and the content (module loader,
// configuration, remote configuration, level catalogue), for a command that only reads the
// catalogue.
enum class EngineScope { whole, contentOnly };

// The headless engine: a runtime with every engine class registered and the engine's
// services installed. Game code and tests start from here; the services hang off the runtime
// (`runtime().service<Profiles>()`).
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1, ContentSettings content = {}, EngineScope scope = EngineScope::whole);
    ~Engine();

    core::Runtime& runtime() { return *runtime_; }
    // The module loader, configuration, remote configuration and level catalogue.
    Content& content() { return *content_; }

    // Reads the settings and the player profiles from a save folder (none: both live in memory
    // only), loads the stored language and makes the active profile the global `player`. Call
    // it once the game's modules have loaded, so profiles are built from the game's classes.
    void openSaves(const std::optional<std::filesystem::path>& folder);

private:
    std::unique_ptr<core::Runtime> runtime_;
    std::unique_ptr<Content> content_;
};

// Registers the engine's classes, linked to their bases, before any game module loads.
void registerEngineClasses(core::Runtime& rt);
// Registers only the class every object derives from.
void registerBaseObjectClass(core::Runtime& rt);

}  // namespace atelier::host
