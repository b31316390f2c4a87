#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Object.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {

// The slots of a variant choice: one button per variant (blueprint `customizeProduct`) side by
// side under the dialog's "types" node, centred, the chosen one marked by its frame. The slot
// chosen when the choice opened stays clickable until another is chosen; a chosen slot is not.
class VariantSlots {
public:
    static constexpr double kSlotStep = 420;

    // Builds the slots with their pictures; a click on slot i (from 1) calls `clicked(i)`.
    void build(host::GameNode& dialog, const std::vector<std::string>& icons, int selected, const std::function<void(int)>& clicked);
    // Slot i becomes the chosen one.
    void select(int i);
    int selected() const { return selected_; }
    // The slots in variant order, as data sees them (`typesTable`).
    core::Value table() const;
    host::GameNode* slot(int i) const;
    std::size_t size() const { return slots_.size(); }

private:
    std::vector<core::ObjectRef> slots_;
    int selected_ = 1;
};

}  // namespace atelier::game
