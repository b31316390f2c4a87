#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace atelier::core {

// The hash of a text for the program's own text tables (the intern pool, table indexes, the
// compiler's table of recent texts): a word at a time, cheaper than the library's for the
// short names most texts are. Nothing outside those tables sees it.
// Eight or four bytes of a text as one number, wherever they lie.
inline std::uint64_t loadWord(const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
}
inline std::uint64_t loadHalfWord(const char* at) {
    std::uint32_t w;
    std::memcpy(&w, at, 4);
    return w;
}

inline std::size_t hashText(std::string_view text) {
    const char* p = text.data();
    const std::size_t size = text.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    const auto word = loadWord;
    const auto half = loadHalfWord;
    std::uint64_t last;  // the bytes after the whole words, read in one go (overlapping them)
    if (size >= 8) {
        std::size_t n = size;
        for (; n > 8; p += 8, n -= 8) {
            h = (h ^ word(p)) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        last = word(text.data() + size - 8);
    } else if (size >= 4) {
        last = half(p) | half(p + size - 4) << 32;
    } else if (size > 0) {
        const auto byte = [p](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
        last = byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
    } else {
        last = 0;
    }
    h = (h ^ last) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

}  // namespace atelier::core
