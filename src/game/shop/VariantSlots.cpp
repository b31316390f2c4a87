/*
 * Builds a centred row of variant buttons under the dialog's "types" node and keeps one of them
 * marked as chosen. `build` stores a reference to each slot in `slots_`, and `select` later moves
 * the frame and the disabled state from the old slot to the new one. Slot numbers start at 1
 * throughout, while the vector starts at 0; `slot` converts between them.
 */
#include "game/shop/VariantSlots.hpp"

#include "game/meta/metaHelpers.hpp"
#include "game/shop/shopNames.hpp"

namespace atelier::game {

namespace n = shopNames;

void VariantSlots::build(host::GameNode& dialog, const std::vector<std::string>& icons, int selected, const std::function<void(int)>& clicked) {
    host::GameNode* holder = dialog.getChild(n::types);
    if (!holder) return;
    slots_.clear();
    const double count = static_cast<double>(icons.size());
    for (std::size_t k = 0; k < icons.size(); ++k) {
        host::GameNode& slot = meta::addBlueprint(*holder, n::customizeProduct.c_str());
        // Centres the row on x = 0: three icons land at -420, 0 and 420, two at -210 and 210.
        slot.setX((static_cast<double>(k) - (count - 1) / 2) * kSlotStep);
        meta::setImage(slot.getChild(n::icon), icons[k]);
        if (host::GameNode* frame = slot.getChild(n::frameNode)) {
            frame->setVisible(false);
            slot.rawset(core::Str("frameSprite"), core::Value(frame));
        }
        const int i = static_cast<int>(k + 1);
        slot.setName(core::Str("slot_" + std::to_string(i)));
        // The handler holds its own copies of the callback and the number, so it stays valid after
        // `build` returns.
        meta::onClick(&slot, [clicked, i] { clicked(i); });
        slots_.push_back(slot.ref());
    }
    selected_ = selected;
    if (host::GameNode* chosen = slot(selected)) {
        if (host::GameNode* frame = chosen->getChild(n::frameNode)) frame->setVisible(true);
    }
}

// An out-of-range number changes nothing. The old slot is released before the new one is marked,
// so choosing the current slot again still leaves it framed and disabled.
void VariantSlots::select(int i) {
    host::GameNode* next = slot(i);
    if (!next) return;
    if (host::GameNode* before = slot(selected_)) {
        if (host::GameNode* frame = before->getChild(n::frameNode)) frame->setVisible(false);
        before->setEnabled(true);
    }
    selected_ = i;
    if (host::GameNode* frame = next->getChild(n::frameNode)) frame->setVisible(true);
    next->setEnabled(false);
}

core::Value VariantSlots::table() const {
    core::TablePtr t = core::Table::make();
    for (const core::ObjectRef& r : slots_) t->append(core::Value(r));
    return core::Value(t);
}

host::GameNode* VariantSlots::slot(int i) const {
    if (i < 1 || static_cast<std::size_t>(i) > slots_.size()) return nullptr;
    return slots_[static_cast<std::size_t>(i - 1)].as<host::GameNode>();
}

}  // namespace atelier::game
