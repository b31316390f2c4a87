/*
 * Filters nodes by class, finds a picture's centre, and turns burst descriptions into animation
 * steps for the booster classes.
 */
#include "game/boosts/boostHelpers.hpp"

#include "core/Runtime.hpp"
#include "game/boosts/boostNames.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/level/Level.hpp"

namespace atelier::game::boostHelpers {

namespace n = boostNames;
using core::Table;
using core::Value;

std::vector<host::GameNode*> ofClass(const core::TablePtr& nodes, const core::Str& className) {
    std::vector<host::GameNode*> out;
    if (!nodes) return out;
    for (const Value& v : nodes->array()) {
        if (auto* node = v.as<host::GameNode>(); node && node->className() == className) out.push_back(node);
    }
    return out;
}

// The offset of the local rectangle counts too: x -20, width 100 and scale 0.5 give (-20 + 50) *
// 0.5 = 15.
host::Point scaledCenter(const host::GameNode& node) {
    const host::Rect r = node.localRect();
    return {(r.x + r.width / 2) * node.scaleX(), (r.y + r.height / 2) * node.scaleY()};
}

void burst(host::GameNode& node, const Burst& b) {
    core::TablePtr step = Table::of({{n::particle, b.library}, {n::emitter, b.emitter}, {n::loop, false}});
    if (b.at) {
        step->set(n::ex, b.at->x);
        step->set(n::ey, b.at->y);
    }
    if (b.scale) step->set(n::eScale, *b.scale);
    // The delay is a step of its own before the particle step; a zero or negative delay adds none.
    if (b.delay > 0) {
        animate(node, {Table::of({{n::delay, b.delay}}), step});
    } else {
        animate(node, {step});
    }
}

host::Level* level(core::Runtime& rt) { return host::Level::current(rt); }

}  // namespace atelier::game::boostHelpers
