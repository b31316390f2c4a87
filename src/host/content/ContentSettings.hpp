#pragma once

#include <filesystem>

namespace atelier::host {

// Which resource root the branding settings come from: the main root, or the second root
// prepared for another distribution.
enum class ResourceRoot { Main, Second };

// Where the engine reads its data modules from.
struct ContentSettings {
#ifdef ATELIER_DEFAULT_CONTENT_DIR
    std::filesystem::path folder = ATELIER_DEFAULT_CONTENT_DIR;
#else
    std::filesystem::path folder = "content";
#endif
    ResourceRoot brandingRoot = ResourceRoot::Main;
};

}  // namespace atelier::host
