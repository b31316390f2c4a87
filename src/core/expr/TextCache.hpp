#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/Value.hpp"

namespace atelier::core::expr {

// The texts made while compiling one source: each distinct text goes through the intern pool
// once, and every later use is a copy of the value made then. Data repeats its keys many times.
// The viewed texts must outlive the cache (the source, or texts the lexer keeps).
class TextCache {
public:
    // Sized from the source, so a short text zeroes few slots and a long one rarely grows.
    explicit TextCache(std::size_t sourceSize)
        : slots_(std::bit_ceil(std::clamp<std::size_t>(sourceSize / 16, kMinSlots, kMaxFirstSlots)), 0) {}

    const Value& get(std::string_view text) {
        const std::uint64_t h = hash(text);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const std::uint32_t at = slots_[i];
            if (at == 0) return add(text, h, i);
            const Item& item = items_[at - 1];
            if (item.hash == h && same(item.text, text)) return item.value;
        }
    }

private:
    struct Item {
        std::string_view text;
        std::uint64_t hash;
        Value value;
    };
    static constexpr std::size_t kMinSlots = 16;
    static constexpr std::size_t kMaxFirstSlots = 4096;
    static constexpr std::uint64_t kMul = 0x9e3779b97f4a7c15ull;

    static std::uint64_t load8(const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    static std::uint64_t load4(const char* p) {
        std::uint32_t w;
        std::memcpy(&w, p, 4);
        return w;
    }
    static std::uint64_t mix(std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * kMul;
        return h ^ (h >> 29);
    }
    // Every byte counts, read in words that may overlap at the ends, so no short copy is made.
    static std::uint64_t hash(std::string_view text) {
        const char* p = text.data();
        const std::size_t n = text.size();
        std::uint64_t h = mix(0x243f6a8885a308d3ull, n);
        if (n >= 8) {
            std::size_t i = 0;
            for (; i + 8 < n; i += 8) h = mix(h, load8(p + i));
            return mix(h, load8(p + n - 8));
        }
        if (n >= 4) return mix(h, load4(p) | (load4(p + n - 4) << 32));
        if (n > 0) return mix(h, static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) |
                                     (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
                                     (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16));
        return h;
    }
    static bool same(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size()) return false;
        const char* p = a.data();
        const char* q = b.data();
        if (n > 16) return a == b;
        if (n >= 8) return load8(p) == load8(q) && load8(p + n - 8) == load8(q + n - 8);
        if (n >= 4) return load4(p) == load4(q) && load4(p + n - 4) == load4(q + n - 4);
        for (std::size_t i = 0; i < n; ++i) {
            if (p[i] != q[i]) return false;
        }
        return true;
    }

    const Value& add(std::string_view text, std::uint64_t h, std::size_t slot);

    std::vector<std::uint32_t> slots_;  // 1 + index into items_; 0 is free
    std::vector<Item> items_;
};

}  // namespace atelier::core::expr
