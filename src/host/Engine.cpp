#include "host/Engine.hpp"

#include "core/expr/Expression.hpp"
#include "core/foundation.hpp"

namespace atelier::host {

Engine::Engine(std::uint64_t seed) : runtime_(std::make_unique<core::Runtime>(seed)) {
    core::installFoundation(*runtime_);
    registerEngineClasses(*runtime_);
    core::expr::installExpressionGlobals(*runtime_);
}

Engine::~Engine() = default;

}  // namespace atelier::host
