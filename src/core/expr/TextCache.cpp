/*
 * Stores the texts get() did not find: short ones in the calling thread's table, long ones in the
 * cache object itself.
 */
#include "core/expr/TextCache.hpp"

#include <utility>
#include <vector>

namespace atelier::core::expr {
namespace {

TextCache::Slot* threadSlots() {
    thread_local std::vector<TextCache::Slot> slots(TextCache::kSlots);
    return slots.data();
}

}  // namespace

TextCache::TextCache() : slots_(threadSlots()) {}

const Value& TextCache::add(Slot* pair, std::string_view text, std::uint64_t h) {
    pair[1] = std::move(pair[0]);
    pair[0].hash = h;
    pair[0].value = Value(Str(text));
    // The view points into the stored value, as the caller's text may not outlive the entry.
    pair[0].text = pair[0].value.asStr().view();
    return pair[0].value;
}

const Value& TextCache::longText(std::string_view text) {
    long_ = Value(Str(text));
    return long_;
}

}  // namespace atelier::core::expr
