#include "core/names.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::core::names {

[[gnu::init_priority(1000)]] const Name __tostring{"__tostring"};
[[gnu::init_priority(1000)]] const Name __call{"__call"};
[[gnu::init_priority(1000)]] const Name init{"init"};
[[gnu::init_priority(1000)]] const Name className{"className"};
[[gnu::init_priority(1000)]] const Name class_{"class"};
[[gnu::init_priority(1000)]] const Name super{"super"};
[[gnu::init_priority(1000)]] const Name skipKeys{"skipKeys"};
[[gnu::init_priority(1000)]] const Name new_{"new"};
[[gnu::init_priority(1000)]] const Name superInit{"superInit"};
[[gnu::init_priority(1000)]] const Name classInit{"classInit"};
[[gnu::init_priority(1000)]] const Name setGetter{"setGetter"};
[[gnu::init_priority(1000)]] const Name setSetter{"setSetter"};
[[gnu::init_priority(1000)]] const Name setAccessors{"setAccessors"};
[[gnu::init_priority(1000)]] const Name classes{"classes"};
[[gnu::init_priority(1000)]] const Name Brim{"Brim"};
[[gnu::init_priority(1000)]] const Name isDevelopment{"isDevelopment"};
[[gnu::init_priority(1000)]] const Name errorFunction{"errorFunction"};
[[gnu::init_priority(1000)]] const Name x{"x"};
[[gnu::init_priority(1000)]] const Name y{"y"};
[[gnu::init_priority(1000)]] const Name distance{"distance"};
[[gnu::init_priority(1000)]] const Name weight{"weight"};
[[gnu::init_priority(1000)]] const Name iOS{"iOS"};
[[gnu::init_priority(1000)]] const Name print{"print"};
[[gnu::init_priority(1000)]] const Name __allowCompactSerialize{"__allowCompactSerialize"};
[[gnu::init_priority(1000)]] const Name __allowInlineSerialize{"__allowInlineSerialize"};

}  // namespace atelier::core::names
