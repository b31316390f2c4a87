#pragma once

#include <cstdint>
#include <random>

namespace atelier::core {

// The runtime's one generator. Every draw in the game goes through `math.Random`, which uses it.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // A fraction in [0, 1), the same on every platform for a seed.
    double fraction() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
    // A whole number in [lo, hi].
    std::int64_t between(std::int64_t lo, std::int64_t hi) {
        if (hi <= lo) return lo;
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<std::int64_t>(static_cast<std::uint64_t>(fraction() * static_cast<double>(span)) % span);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace atelier::core
