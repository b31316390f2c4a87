#pragma once

#include <cstdint>
#include <string_view>

#include "core/Value.hpp"
#include "core/textHash.hpp"

namespace atelier::core::expr {

// The values of the names and strings a compile makes. Short texts are looked up in a bounded
// table of recent texts kept by each thread, two slots per hash, the newer text taking the older
// slot: data files repeat their keys many times over and across files, and those are then found
// without the intern pool, while what data drops still leaves the pool in time.
class TextCache {
public:
    TextCache();

    // A reference valid until the next call.
    const Value& get(std::string_view text) {
        if (text.size() > kInternLimit) return longText(text);
        const std::uint64_t h = hashText(text);
        Slot* pair = slots_ + ((h & kMask) & ~std::uint64_t{1});
        if (pair[0].hash == h && same(pair[0].text, text)) return pair[0].value;
        if (pair[1].hash == h && same(pair[1].text, text)) return pair[1].value;
        return add(pair, text, h);
    }

    struct Slot {
        std::uint64_t hash = 0;
        std::string_view text;  // of `value`
        Value value{Str()};
    };
    static constexpr std::size_t kSlots = 4096;

private:
    static constexpr std::uint64_t kMask = kSlots - 1;

    static bool same(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8) {
                if (loadWord(p + i) != loadWord(q + i)) return false;
            }
            return loadWord(p + n - 8) == loadWord(q + n - 8);
        }
        if (n >= 4) return loadHalfWord(p) == loadHalfWord(q) && loadHalfWord(p + n - 4) == loadHalfWord(q + n - 4);
        for (std::size_t i = 0; i < n; ++i) {
            if (p[i] != q[i]) return false;
        }
        return true;
    }

    const Value& add(Slot* pair, std::string_view text, std::uint64_t h);
    const Value& longText(std::string_view text);

    Slot* slots_;  // this thread's table
    Value long_;   // a text too long to keep, for as long as the reference to it is used
};

}  // namespace atelier::core::expr
