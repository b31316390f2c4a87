/*
 * Plays a queue of slots one after another, each holding a single step or a group that runs
 * together. Time left by one slot goes to the next within the same call.
 */
#include "host/anim/ModifierRoot.hpp"

#include <algorithm>

#include "host/anim/AnimationEngine.hpp"

namespace atelier::host {
namespace {
// Steps that take no time, run in a row within one frame before the rest waits a frame: a
// chain that never lets time pass cannot hold the frame forever.
constexpr int kMaxInstantSteps = 10000;
}  // namespace

void ModifierRoot::addStep(core::TablePtr step) {
    groupOpen_ = false;
    slots_.emplace_back().members.emplace_back(std::move(step));
}

void ModifierRoot::addFrameStep(core::TablePtr step) {
    groupOpen_ = false;
    const AnimationEngine& e = engine();
    // Outside an advance there is no running count to wait out, so a plain step will do.
    if (e.advancing()) {
        slots_.emplace_back().members.emplace_back(std::move(step), e.advanceCount());
    } else {
        slots_.emplace_back().members.emplace_back(std::move(step));
    }
}

void ModifierRoot::beginGroup() {
    slots_.emplace_back().group = true;
    groupOpen_ = true;
}

void ModifierRoot::addGroupMember(core::TablePtr step) {
    // A group that has started takes no more members, so its list does not grow while
    // `Slot::advance` walks it; the step gets a slot of its own.
    if (!groupOpen_ || slots_.empty() || slots_.back().started) {
        addStep(std::move(step));
        return;
    }
    slots_.back().members.emplace_back(std::move(step));
}

std::optional<double> ModifierRoot::Slot::advance(double budget, double at, ModifierRoot& root) {
    started = true;
    double least = budget;
    bool running = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].done()) continue;
        if (auto r = members[i].advance(budget, at, root)) {
            // The longest member sets the end: leftovers of 12 and 4 give 4.
            least = std::min(least, *r);
        } else {
            running = true;
        }
        if (root.isRemoved()) return std::nullopt;
    }
    if (running) return std::nullopt;
    return least;
}

std::optional<double> ModifierRoot::runOwn(double dt, double at) {
    double left = dt;
    int instant = 0;
    while (!slots_.empty()) {
        if (groupOpen_ && slots_.size() == 1) return std::nullopt;  // still being filled
        // With dt 50 and 20 left, this slot starts at `at` + 30.
        auto r = slots_.front().advance(left, at + (dt - left), *this);
        if (isRemoved() || !r) return std::nullopt;
        const double used = left - *r;
        left = *r;
        slots_.pop_front();
        // Only slots that used no time are counted; the others remain queued for the next call.
        if (used <= 0 && ++instant > kMaxInstantSteps) return std::nullopt;
    }
    return left;
}

}  // namespace atelier::host
