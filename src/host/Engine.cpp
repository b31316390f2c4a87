#include "host/Engine.hpp"

#include "core/expr/Expression.hpp"

namespace atelier::host {

Engine::Engine(std::uint64_t seed) : runtime_(std::make_unique<core::Runtime>(seed)) {
    registerEngineClasses(*runtime_);
    core::expr::installExpressionGlobals(*runtime_);
}

Engine::~Engine() = default;

}  // namespace atelier::host
