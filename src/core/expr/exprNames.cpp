#include "core/expr/exprNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::core::expr::names {

[[gnu::init_priority(1000)]] const Name function_{"function"};
[[gnu::init_priority(1000)]] const Name string{"string"};
[[gnu::init_priority(1000)]] const Name tryParse{"tryParse"};
[[gnu::init_priority(1000)]] const Name tryParseAsTable{"tryParseAsTable"};

}  // namespace atelier::core::expr::names
