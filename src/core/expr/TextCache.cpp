#include "core/expr/TextCache.hpp"

#include <memory>

namespace atelier::core::expr {
namespace {

// Texts of recent compiles on this thread, one per slot, the newest text hashing to a slot taking
// it: every data file repeats the same keys, which are then found without the intern pool. It
// holds a bounded number of short texts, so what data drops still leaves the pool in time.
class RecentTexts {
public:
    // The value of `text`, held here until another text takes its slot; null past the length
    // the pool interns, as such texts are not worth keeping.
    const Value* get(std::string_view text, std::uint64_t h) {
        if (text.size() > kInternLimit) return nullptr;
        if (slots_.empty()) slots_.resize(kSlots);
        Slot& slot = slots_[h & (kSlots - 1)];
        if (slot.hash != h || slot.value.asStr().view() != text) {
            slot.hash = h;
            slot.value = Value(Str(text));
        }
        return &slot.value;
    }

private:
    static constexpr std::size_t kSlots = 4096;
    struct Slot {
        std::uint64_t hash = 0;
        Value value{Str()};
    };
    std::vector<Slot> slots_;
};

thread_local RecentTexts recentTexts;

}  // namespace

const Value& TextCache::add(std::string_view text, std::uint64_t h, std::size_t slot) {
    // Room for every text until the slots next grow, so items move only then.
    if (items_.capacity() == 0) items_.reserve(slots_.size() / 2 + 1);
    if (const Value* recent = recentTexts.get(text, h)) {
        items_.emplace_back(text, h, *recent);
    } else {
        items_.emplace_back(text, h, Value(Str(text)));
    }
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
