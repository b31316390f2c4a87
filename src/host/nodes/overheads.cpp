/*
 * Shows a balloon or a sign over a node. createOverhead() reads a table: a node in its first
 * position is placed and returned, otherwise a string id is stored on the parent, where
 * removeOverhead() clears it.
 */
#include "host/nodes/overheads.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {
using core::Value;
using core::Values;

namespace n = nodeNames;

Values createOverhead(GameNode& node, const Values& args) {
    const core::TablePtr desc = core::arg(args, 0).asTable();
    if (!desc) return {};
    auto* parent = desc->get(n::parent).as<GameNode>();
    if (!parent) parent = &node;
    if (auto* balloon = desc->get(1).as<GameNode>()) {
        // A balloon stands over the parent, in the parent's own coordinates when it is its child.
        const Point over = parent->overheadPosition();
        balloon->setPosition(balloon->parent() == parent ? parent->fromParent(over) : over);
        balloon->setVisible(true);
        return {Value(balloon)};
    }
    const Value id = desc->get(n::id);
    // An id that is no string leaves an earlier sign standing.
    if (id.isString()) parent->rawset(n::overheadSign, id);
    return {};
}

Values removeOverhead(GameNode& node, const Values& /*args*/) {
    // Clears only the node called on, so a sign given to another parent must be removed through
    // that parent.
    node.rawset(n::overheadSign, Value());
    return {};
}

}  // namespace atelier::host
