#pragma once

namespace atelier::host {

// One-dimensional gradient noise in [-1, 1]: smooth, the same for the same t on every run, and
// 0 at whole numbers. A non-finite t gives 0.
double perlin1d(double t);

}  // namespace atelier::host
