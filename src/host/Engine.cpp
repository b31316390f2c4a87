#include "host/Engine.hpp"

#include "core/foundation.hpp"
#include "host/Log.hpp"
#include "host/platform/Platform.hpp"
#include "host/settings/EngineFlags.hpp"
#include "host/texts/Texts.hpp"

namespace atelier::host {

Engine::Engine(std::uint64_t seed) : runtime_(std::make_unique<core::Runtime>(seed)), log_(std::make_unique<Log>()) {
    core::installFoundation(*runtime_);
    registerEngineClasses(*runtime_);
    installEngineFlags(*runtime_);
    texts_ = std::make_unique<Texts>(*runtime_, *log_);
    texts_->install();
    platform_ = std::make_unique<Platform>(*runtime_, *log_);
    platform_->install();
}

Engine::~Engine() = default;

}  // namespace atelier::host
