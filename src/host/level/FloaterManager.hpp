#pragma once

#include <deque>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

// The floaters of the level (the global `floaterManager`): short-lived texts and numbers that
// rise over the level, such as a score. Each floater is logged; one whose setup names a
// registered node class is also shown on the level's top layer for `kLifetime` ms.
class FloaterManager : public core::Object {
public:
    using core::Object::Object;

    static constexpr double kLifetime = 1200;
    // How many of the latest floaters are kept: the manager lives as long as the runtime,
    // through shift after shift.
    static constexpr std::size_t kKept = 256;

    // The runtime's manager, made and installed as `floaterManager` on first use.
    static FloaterManager& of(core::Runtime& rt);

    void addFloater(const core::TablePtr& setup);
    // The latest floaters added, oldest first.
    const std::deque<core::TablePtr>& floaters() const { return floaters_; }

    static void bind(core::ClassBuilder<FloaterManager>& b);

private:
    std::deque<core::TablePtr> floaters_;
};

}  // namespace atelier::host
