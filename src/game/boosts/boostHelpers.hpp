#pragma once

#include <optional>
#include <vector>

#include "core/Table.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::host {
class Level;
}

// What the booster types share: the level's objects by exact class name, and their bursts.
namespace atelier::game::boostHelpers {

// The nodes of a list (`getObjects()`, `getStations()`, `getCharacters()`) whose class is
// exactly `className`: a class derived from it does not count.
std::vector<host::GameNode*> ofClass(const core::TablePtr& nodes, const core::Str& className);

// The centre of the node's picture, scaled, in the node's own coordinates.
host::Point scaledCenter(const host::GameNode& node);

struct Burst {
    core::Str library;
    core::Str emitter;
    double delay = 0;
    std::optional<host::Point> at;  // the emitter in the node; its origin when none
    std::optional<double> scale;
};
// A particle burst on the node, as an animation step (after its delay).
void burst(host::GameNode& node, const Burst& b);

// The running level, or null.
host::Level* level(core::Runtime& rt);

}  // namespace atelier::game::boostHelpers
