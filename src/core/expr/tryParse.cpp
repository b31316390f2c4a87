#include "core/expr/Expression.hpp"
#include "core/expr/exprNames.hpp"
#include "core/names.hpp"

namespace atelier::core::expr {

std::optional<Value> tryParse(Runtime& rt, const Value& text) {
    try {
        if (text.isString()) return Expression::compile(text.asStr().view()).evaluate(rt);
        // A table or function without its own text conversion prints with an address elsewhere,
        // which never reads as an expression; here it would print as a bare word.
        if (text.isFunction()) return std::nullopt;
        if (const TablePtr& t = text.asTable()) {
            if (!t->handlers() || t->handlers()->get(core::names::__tostring).isNil()) return std::nullopt;
        }
        return Expression::compile(rt.toText(text)).evaluate(rt);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TablePtr tryParseAsTable(Runtime& rt, const Value& text) {
    std::optional<Value> v;
    if (text.isString() && (text.asStr().empty() || text.asString()[0] != '{')) {
        v = tryParse(rt, Value("{" + text.asString() + "}"));
    } else {
        v = tryParse(rt, text);
    }
    return v ? v->asTable() : nullptr;
}

void installExpressionGlobals(Runtime& rt) {
    rt.defineFunction(names::tryParse.view(), [&rt](const Values& args) -> Values {
        std::optional<Value> v = tryParse(rt, arg(args, 0));
        if (!v) return {};
        return {std::move(*v)};
    });
    rt.defineFunction(names::tryParseAsTable.view(), [&rt](const Values& args) -> Values {
        TablePtr t = tryParseAsTable(rt, arg(args, 0));
        if (!t) return {};
        return {Value(std::move(t))};
    });
}

}  // namespace atelier::core::expr
