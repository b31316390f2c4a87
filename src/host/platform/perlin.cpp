#include "host/platform/perlin.hpp"

#include <cmath>
#include <cstdint>

namespace atelier::host {
namespace {

// The gradient at a lattice point, from a fixed integer hash, so no table is needed.
double gradient(std::int64_t i) {
    auto h = static_cast<std::uint64_t>(i);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) * 0x1.0p-53 * 2.0 - 1.0;
}

double fade(double f) { return f * f * f * (f * (f * 6 - 15) + 10); }

}  // namespace

double perlin1d(double t) {
    if (!std::isfinite(t) || std::fabs(t) > 9.0e15) return 0;
    const double cell = std::floor(t);
    const double f = t - cell;
    const auto i = static_cast<std::int64_t>(cell);
    const double a = gradient(i) * f;
    const double b = gradient(i + 1) * (f - 1);
    // Each gradient term is at most 0.5 in size between its lattice points.
    return 2 * (a + fade(f) * (b - a));
}

}  // namespace atelier::host
