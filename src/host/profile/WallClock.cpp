/*
 * Reads the system clock as seconds since its epoch, fractions included.
 */
#include "host/profile/WallClock.hpp"

#include <chrono>

namespace atelier::host {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace atelier::host
