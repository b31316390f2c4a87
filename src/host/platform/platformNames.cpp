#include "host/platform/platformNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::platformNames {

[[gnu::init_priority(1000)]] const core::Name price{"price"};
[[gnu::init_priority(1000)]] const core::Name currencyCode{"currencyCode"};

}  // namespace atelier::host::platformNames
