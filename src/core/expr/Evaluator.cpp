/*
 * Walks an expression tree and produces its values, raising EvalError with a line and column when
 * an operation does not fit its operands. call and callFirst bind arguments to a Frame and walk
 * the body; eval answers leaves at once and sends other nodes to evalNode, which picks the helper
 * for the operator. evalInto lets a call in last place deliver several values. The helpers recurse
 * through eval while depth_ counts the nesting, and beyond kLevelsPerCall the walk goes on inside
 * a runtime call. A closure runs in a fresh Evaluator and keeps the tree alive through its owner.
 */
#include "core/expr/Evaluator.hpp"

#include <algorithm>
#include <cmath>

#include "core/names.hpp"
#include "core/expr/exprNames.hpp"
#include "core/expr/numberText.hpp"

namespace atelier::core::expr {
namespace {

// Strings that textToNumber can read count as numbers. On a false return, out keeps its former
// value.
bool toNumber(const Value& v, double& out) {
    if (v.isNumber()) {
        out = v.asNumber();
        return true;
    }
    if (!v.isString()) return false;
    const std::optional<double> n = textToNumber(v.asStr().view());
    if (!n) return false;
    out = *n;
    return true;
}

// A table is callable when its handlers hold a non-nil __call entry.
bool callable(const Value& fn) {
    if (fn.isFunction()) return true;
    const TablePtr& t = fn.asTable();
    return t && t->handlers() && !t->handlers()->get(core::names::__call).isNil();
}

std::string typeOf(const Value& v) { return typeName(v.type()); }

// Lua's float modulo: the result has the sign of the divisor.
double modulo(double a, double b) {
    double m = std::fmod(a, b);
    if ((m > 0) ? b < 0 : (m < 0 && b != m)) m += b;
    return m;
}

}  // namespace

// One level of tree nesting, counted for as long as it lives.
class Evaluator::Level {
public:
    explicit Level(Evaluator& e) : e_(e) { ++e_.depth_; }
    // Runs while an exception unwinds too, so depth_ is right again after a failed node.
    ~Level() { --e_.depth_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    Evaluator& e_;
};

void Evaluator::fail(const Node& at, const std::string& message) const {
    // The owner's address identifies the compiled text; closures share the owner, so their errors
    // name the same source.
    throw EvalError(message, at.line, at.column, owner_.get());
}

Runtime& Evaluator::runtime(const Node& at) const {
    if (!rt_) fail(at, "a literal cannot reach globals or calls");
    return *rt_;
}

std::string Evaluator::describe(const Node& n) {
    switch (n.op) {
        case Op::Global: return " (global '" + n.value.asString() + "')";
        case Op::Local: return " (local '" + n.value.asString() + "')";
        case Op::Method: return " (method '" + n.value.asString() + "')";
        case Op::Index:
            // With one child, the fixed key is kept in the node's value; with two, the key is
            // computed and there is no name to show.
            if (n.kids.size() == 1 && n.value.isString()) return " (field '" + n.value.asString() + "')";
            return "";
        default: return "";
    }
}

namespace {

// Binds a function's params to the arguments (missing ones nil, extra ones dropped).
void bind(Frame& f, const Node& fn, const Values& args, const std::shared_ptr<Frame>& parent) {
    f.parent = parent;
    const std::size_t n = static_cast<std::size_t>(fn.frameSize);
    // With a frameSize of 2, three arguments fill two slots, and a single argument leaves the
    // second slot nil.
    f.slots.assign(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(std::min(n, args.size())));
    f.slots.resize(n);
}

// Runs `body` on a frame for `fn`: on the heap when a closure made inside may capture it.
template <class Body>
auto withFrame(const Node& fn, const Values& args, const std::shared_ptr<Frame>& parent, Body body) {
    // closure captures a frame through shared_from_this, which throws unless a shared_ptr owns the
    // frame. A function that makes closures must therefore have sharedFrame set.
    if (fn.sharedFrame) {
        const auto f = std::make_shared<Frame>();
        bind(*f, fn, args, parent);
        return body(*f);
    }
    Frame f;
    bind(f, fn, args, parent);
    return body(f);
}

}  // namespace

Values Evaluator::call(const Node& fn, const Values& args, const std::shared_ptr<Frame>& parent) {
    return withFrame(fn, args, parent, [&](Frame& f) {
        Values out;
        out.reserve(fn.kids.size());
        for (std::size_t i = 0; i < fn.kids.size(); ++i) {
            // The expression in last place keeps all its results, the others one each: if f
            // returns 1, 2, the list f(), f() gives 1, 1, 2.
            if (i + 1 == fn.kids.size()) {
                evalInto(*fn.kids[i], f, out);
            } else {
                out.push_back(eval(*fn.kids[i], f));
            }
        }
        return out;
    });
}

Value Evaluator::callFirst(const Node& fn, const Values& args, const std::shared_ptr<Frame>& parent) {
    if (fn.kids.empty()) return {};
    return withFrame(fn, args, parent, [&](Frame& f) {
        Value result = eval(*fn.kids[0], f);
        for (std::size_t i = 1; i < fn.kids.size(); ++i) eval(*fn.kids[i], f);  // evaluated all the same
        return result;
    });
}

Value Evaluator::eval(const Node& n, Frame& f) {
    // Leaves do not recurse, so they are answered before the nesting is tested or counted.
    switch (n.op) {
        case Op::Constant: return n.value;
        case Op::Local: return local(n, f);
        case Op::Global: return runtime(n).globals()->get(n.value.asStr());
        default: break;
    }
    // Twelve nested nodes run directly and the next goes through the runtime. A literal tree has
    // no runtime to call, so it keeps recursing here.
    if (depth_ >= kLevelsPerCall && rt_) return evalThroughCall(n, f);
    Level level(*this);
    return evalNode(n, f);
}

void Evaluator::evalInto(const Node& n, Frame& f, Values& out) {
    // A call in parentheses is a Paren node, so it takes this branch and gives one value.
    if (n.op != Op::Call && n.op != Op::Method) {
        out.push_back(eval(n, f));
        return;
    }
    if (depth_ >= kLevelsPerCall && rt_) {
        evalIntoThroughCall(n, f, out);
        return;
    }
    Level level(*this);
    Values results = callValues(n, f);
    out.insert(out.end(), std::make_move_iterator(results.begin()), std::make_move_iterator(results.end()));
}

// The walk goes on inside a runtime call, which counts against the call-depth limit.
Value Evaluator::evalThroughCall(const Node& n, Frame& f) {
    Values results;
    evalIntoThroughCall(n, f, results);
    return results.empty() ? Value() : std::move(results.front());
}

void Evaluator::evalIntoThroughCall(const Node& n, Frame& f, Values& out) {
    // Puts the depth back even when the call throws, so the outer walk goes on with its own count.
    struct Restore {
        int& depth;
        int saved;
        ~Restore() { depth = saved; }
    } restore{depth_, depth_};
    // The lambda refers to this function's parameters, so it must run within the call below and
    // not be kept for later.
    FunctionPtr step = makeFunction(names::function_, [&](const Values&) -> Values {
        // Counting from 0 again gives the walk twelve more levels; without it, eval would come
        // straight back here and never reach the node.
        depth_ = 0;
        if (n.op == Op::Call || n.op == Op::Method) {
            evalInto(n, f, out);
        } else {
            out.push_back(eval(n, f));
        }
        // The results have already gone to out, so the runtime call itself has nothing to return.
        return {};
    });
    rt_->call(Value(step), {});
}

Value Evaluator::local(const Node& n, Frame& f) const {
    const Frame* frame = &f;
    // n.level is the number of parent links to follow, 0 being the current frame. A chain that
    // ends early, or a slot past the end of the frame, reads as nil.
    for (int i = 0; i < n.level && frame; ++i) frame = frame->parent.get();
    if (!frame || n.slot >= static_cast<int>(frame->slots.size())) return {};
    return frame->slots[static_cast<std::size_t>(n.slot)];
}

Value Evaluator::evalNode(const Node& n, Frame& f) {
    switch (n.op) {
        case Op::Index: {
            Value object = eval(*n.kids[0], f);
            if (n.kids.size() == 1) return index(object, n.value, n);
            Value key = eval(*n.kids[1], f);
            return index(object, key, n);
        }
        case Op::Call:
        case Op::Method: return first(callValues(n, f));
        case Op::Function: return closure(n, f);
        case Op::Table: return table(n, f);
        case Op::Paren: return eval(*n.kids[0], f);
        case Op::And: {
            Value a = eval(*n.kids[0], f);
            // The result is one of the operands, not a boolean, and the second is evaluated just
            // when the first does not decide: nil and f() never calls f.
            return a.truthy() ? eval(*n.kids[1], f) : a;
        }
        case Op::Or: {
            Value a = eval(*n.kids[0], f);
            return a.truthy() ? a : eval(*n.kids[1], f);
        }
        case Op::Not: return Value(!eval(*n.kids[0], f).truthy());
        case Op::Len: return length(n, f);
        case Op::Neg:
        case Op::Add:
        case Op::Sub:
        case Op::Mul:
        case Op::Div:
        case Op::IDiv:
        case Op::Mod:
        case Op::Pow: return arithmetic(n, f);
        case Op::Concat: return concat(n, f);
        case Op::Eq:
        case Op::Ne: {
            Value a = eval(*n.kids[0], f);
            Value b = eval(*n.kids[1], f);
            // For 1 ~= 2, a == b is false and so is the test for Op::Eq; the two agree, which
            // makes the result true.
            return Value((a == b) == (n.op == Op::Eq));
        }
        case Op::Lt:
        case Op::Le:
        case Op::Gt:
        case Op::Ge: return compare(n, f);
        // eval answers these leaves itself and does not send them here, so this call cannot loop.
        case Op::Constant:
        case Op::Global:
        case Op::Local: return eval(n, f);
    }
    return {};
}

Value Evaluator::index(const Value& object, const Value& key, const Node& at) {
    switch (object.type()) {
        case Type::Table: {
            const TablePtr& t = object.asTable();
            return key.isString() ? t->get(key.asStr()) : t->get(key);
        }
        case Type::Object: {
            Object* o = object.asObject();
            // String keys go through the object's get; other keys are looked up in its own fields,
            // and give nil when it has none.
            if (key.isString()) return o->get(key.asStr());
            const TablePtr& own = o->ownFieldsIfAny();
            return own ? own->get(key) : Value();
        }
        case Type::String: {
            // Texts share the `string` table for their methods, so ("a"):upper() works.
            const TablePtr lib = runtime(at).global(names::string).asTable();
            return lib ? lib->get(key) : Value();
        }
        // at is an Index or Method node, so its first child is the expression that gave the
        // object, and its name goes into the message.
        default: fail(at, "attempt to index a " + typeOf(object) + " value" + describe(*at.kids[0]));
    }
}

Values Evaluator::callValues(const Node& n, Frame& f) {
    Value fn;
    Values args;
    args.reserve(n.kids.size());
    if (n.op == Op::Method) {
        // The object is evaluated once, used for the lookup and then moved in as the first
        // argument. Moving it earlier would make index search a moved-from value.
        Value self = eval(*n.kids[0], f);
        fn = index(self, n.value, n);
        args.push_back(std::move(self));
    } else {
        fn = eval(*n.kids[0], f);
    }
    for (std::size_t i = 1; i < n.kids.size(); ++i) {
        if (i + 1 == n.kids.size()) {
            evalInto(*n.kids[i], f, args);
        } else {
            args.push_back(eval(*n.kids[i], f));
        }
    }
    // Tested after the arguments are evaluated, so an error inside an argument is raised before
    // this one.
    if (!callable(fn)) fail(n, "attempt to call a " + typeOf(fn) + " value" + describe(n.op == Op::Method ? n : *n.kids[0]));
    return runtime(n).call(fn, args);
}

Value Evaluator::table(const Node& n, Frame& f) {
    TablePtr t = Table::make();
    std::size_t keyed = 0;
    // Counts the keyed entries to size both parts of the table. A last call with several results
    // can still make the positional part larger.
    for (const Field& field : n.fields) keyed += field.key ? 1 : 0;
    t->reserve(n.fields.size() - keyed, keyed);
    std::int64_t next = 1;
    Values positional;  // stored after the keyed entries when a computed key might collide
    auto store = [&](Value v) {
        // With exprKeys set, {[k] = "a", "b"} where k is 1 ends with "b" at index 1: the
        // positional value is stored last and replaces the keyed one.
        if (n.exprKeys) {
            positional.push_back(std::move(v));
        } else {
            t->set(next, std::move(v));
        }
        // Advances for nil values as well, so in {nil, 2} the 2 belongs to index 2.
        ++next;
    };
    for (std::size_t i = 0; i < n.fields.size(); ++i) {
        const Field& field = n.fields[i];
        if (field.key) {
            // Most keys are names: read in place rather than copied out of the tree.
            Value computed;
            // key refers to the constant in the tree or to computed, which is declared outside
            // this expression so that the reference stays valid until the set below.
            const Value& key = field.key->op == Op::Constant ? field.key->value : (computed = eval(*field.key, f));
            Value value = eval(*field.value, f);
            if (key.isNil()) fail(*field.key, "table index is nil");
            if (key.isNumber() && std::isnan(key.asNumber())) fail(*field.key, "table index is NaN");
            t->set(key, std::move(value));
        } else if (i + 1 == n.fields.size() && (field.value->op == Op::Call || field.value->op == Op::Method)) {
            // A call in last place adds all its results: if f returns 1, 2, {f()} stores 1 and 2,
            // while {f(), 5} stores 1 and 5.
            Values rest;
            evalInto(*field.value, f, rest);
            for (Value& v : rest) store(std::move(v));
        } else {
            store(eval(*field.value, f));
        }
    }
    for (std::size_t i = 0; i < positional.size(); ++i) t->set(static_cast<std::int64_t>(i) + 1, std::move(positional[i]));
    return Value(t);
}

Value Evaluator::closure(const Node& n, Frame& f) {
    std::shared_ptr<Frame> captured;
    // The slots are copied but the parent is shared: the closure sees these locals as they stood
    // when it was made, whatever is assigned to the frame later.
    if (f.copyOnCapture) {
        captured = std::make_shared<Frame>();
        captured->slots = f.slots;
        captured->parent = f.parent;
    } else {
        captured = f.shared_from_this();
    }
    Runtime* rt = rt_;
    // body points into the tree, so the function holds the owner to keep that tree alive after its
    // Expression is gone. The runtime is a plain pointer and must still exist when the function is
    // called.
    std::shared_ptr<const void> owner = owner_;
    const Node* body = &n;
    return Value(makeFunction(names::function_, [rt, owner, body, captured](const Values& args) -> Values {
        return Evaluator(rt, owner).call(*body, args, captured);
    }));
}

Value Evaluator::arithmetic(const Node& n, Frame& f) {
    auto operand = [&](const Value& v, const Node& from) {
        double x = 0;
        if (!toNumber(v, x)) fail(n, "attempt to perform arithmetic on a " + typeOf(v) + " value" + describe(from));
        return x;
    };
    const Value a = eval(*n.kids[0], f);
    if (n.op == Op::Neg) return Value(-operand(a, *n.kids[0]));
    // Evaluated before either operand is checked, so an error inside the right side comes ahead of
    // a complaint about the left side's type.
    const Value b = eval(*n.kids[1], f);
    const double x = operand(a, *n.kids[0]);
    const double y = operand(b, *n.kids[1]);
    switch (n.op) {
        case Op::Add: return Value(x + y);
        case Op::Sub: return Value(x - y);
        case Op::Mul: return Value(x * y);
        case Op::Div: return Value(x / y);
        // Rounds toward minus infinity: 7 divided by -2 is -3.5 and gives -4.
        case Op::IDiv: return Value(std::floor(x / y));
        case Op::Mod: return Value(modulo(x, y));
        case Op::Pow: return Value(std::pow(x, y));
        default: return {};
    }
}

Value Evaluator::concat(const Node& n, Frame& f) {
    const Value a = eval(*n.kids[0], f);
    const Value b = eval(*n.kids[1], f);
    auto text = [&](const Value& v, const Node& from) -> std::string {
        if (v.isString()) return v.asString();
        if (v.isNumber()) return numberToString(v.asNumber());
        fail(n, "attempt to concatenate a " + typeOf(v) + " value" + describe(from));
    };
    // Refuses an oversized join of two strings before allocating it. Numbers have no text yet at
    // this point, so the test after the join covers them.
    if (a.isString() && b.isString() && a.asStr().size() + b.asStr().size() > kMaxStringLength) fail(n, "string too long");
    std::string out = text(a, *n.kids[0]);
    out += text(b, *n.kids[1]);
    if (out.size() > kMaxStringLength) fail(n, "string too long");
    return Value(out);
}

Value Evaluator::compare(const Node& n, Frame& f) {
    const Value a = eval(*n.kids[0], f);
    const Value b = eval(*n.kids[1], f);
    // a > b is b < a, as in Lua.
    const bool swap = n.op == Op::Gt || n.op == Op::Ge;
    // Ge becomes a swapped Le, not the negation of Lt, so with a NaN operand all four comparisons
    // are false.
    const bool orEqual = n.op == Op::Le || n.op == Op::Ge;
    const Value& l = swap ? b : a;
    const Value& r = swap ? a : b;
    if (l.isNumber() && r.isNumber()) {
        return Value(orEqual ? l.asNumber() <= r.asNumber() : l.asNumber() < r.asNumber());
    }
    if (l.isString() && r.isString()) {
        // Compares bytes, without regard to locale: "Z" comes before "a" because 90 is less than
        // 97.
        const int c = l.asStr().view().compare(r.asStr().view());
        return Value(orEqual ? c <= 0 : c < 0);
    }
    // Comparison converts nothing, unlike arithmetic, so 1 < "2" ends in an error. The message
    // names the types in source order, whatever the swap.
    if (a.type() == b.type()) fail(n, "attempt to compare two " + typeOf(a) + " values");
    fail(n, "attempt to compare " + typeOf(a) + " with " + typeOf(b));
}

Value Evaluator::length(const Node& n, Frame& f) {
    const Value v = eval(*n.kids[0], f);
    if (v.isString()) return Value(static_cast<double>(v.asStr().size()));
    // A null table pointer means the value is neither a string nor a table, and so has no length.
    if (const TablePtr& t = v.asTable()) return Value(static_cast<double>(t->length()));
    fail(n, "attempt to get length of a " + typeOf(v) + " value" + describe(*n.kids[0]));
}

}  // namespace atelier::core::expr
