#include "host/Engine.hpp"

#include "core/expr/Expression.hpp"
#include "core/foundation.hpp"
#include "host/content/Content.hpp"

namespace atelier::host {

Engine::Engine(std::uint64_t seed, ContentSettings content) : runtime_(std::make_unique<core::Runtime>(seed)) {
    core::installFoundation(*runtime_);
    registerEngineClasses(*runtime_);
    core::expr::installExpressionGlobals(*runtime_);
    content_ = std::make_unique<Content>(*runtime_, std::move(content));
}

Engine::~Engine() = default;

}  // namespace atelier::host
