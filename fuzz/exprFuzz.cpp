// Feeds arbitrary bytes to the expression language: as an expression evaluated in a fresh
// runtime, as a literal and as a data module. Errors are expected; crashes, hangs and
// sanitizer reports are not.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"

using namespace atelier::core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        Runtime rt;
        expr::installExpressionGlobals(rt);
        try {
            expr::Expression::compile(text).evaluateAll(rt);
        } catch (const Error&) {
        }
        try {
            expr::Module::compile(text, "fuzz.tbl").run(rt);
        } catch (const Error&) {
        }
        (void)expr::tryParseAsTable(rt, Value(text));
    }
    try {
        expr::parseLiteral(text);
    } catch (const Error&) {
    }
    return 0;
}
