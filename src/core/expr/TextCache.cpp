#include "core/expr/TextCache.hpp"

namespace atelier::core::expr {

const Value& TextCache::add(std::string_view text, std::uint64_t h, std::size_t slot) {
    // Room for every text until the slots next grow, so items move only then.
    if (items_.capacity() == 0) items_.reserve(slots_.size() / 2 + 1);
    items_.push_back({text, h, Value(Str(text))});
    slots_[slot] = static_cast<std::uint32_t>(items_.size());
    if (items_.size() * 2 > slots_.size()) {
        std::vector<std::uint32_t> grown(slots_.size() * 2, 0);
        const std::size_t mask = grown.size() - 1;
        for (std::size_t k = 0; k < items_.size(); ++k) {
            std::size_t i = items_[k].hash & mask;
            while (grown[i] != 0) i = (i + 1) & mask;
            grown[i] = static_cast<std::uint32_t>(k + 1);
        }
        slots_.swap(grown);
        items_.reserve(slots_.size() / 2 + 1);
    }
    return items_.back().value;
}

}  // namespace atelier::core::expr
