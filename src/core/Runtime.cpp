/*
 * Sets up, runs and takes down one world. Dotted paths are walked, or created as nested tables,
 * under the globals, and the built-in functions are stored through them. Calls into data go
 * through `call`, whose scope keeps one depth counter and one budget across nested calls. Adopted
 * objects stay in a map until released or until the destructor, which clears the tables it can
 * reach before it drops services and registry.
 */
#include "core/Runtime.hpp"

#include <atomic>
#include <unordered_set>

#include "core/ClassInfo.hpp"
#include "core/names.hpp"

namespace atelier::core {
namespace {

// An object counts through its own field table; other values give null and end the walk there.
TablePtr tableOf(const Value& v) {
    if (TablePtr t = v.asTable()) return t;
    if (Object* o = v.asObject()) return o->ownFieldsIfAny();
    return nullptr;
}

// Walks with its own stack, so long chains of nested tables cannot exhaust the call stack. `seen`
// is shared between calls, which ends cycles and lists each table once.
void collectTables(const Value& v, std::unordered_set<Table*>& seen, std::vector<TablePtr>& out) {
    std::vector<TablePtr> stack;
    if (TablePtr t = tableOf(v)) stack.push_back(std::move(t));
    while (!stack.empty()) {
        TablePtr t = std::move(stack.back());
        stack.pop_back();
        if (!seen.insert(t.get()).second) continue;
        out.push_back(t);
        if (t->handlers()) stack.push_back(t->handlers());
        t->forEach([&](const Value& k, const Value& val) {
            if (TablePtr kt = tableOf(k)) stack.push_back(std::move(kt));
            if (TablePtr vt = tableOf(val)) stack.push_back(std::move(vt));
        });
    }
}

}  // namespace

Object& selfObject(const Values& args, const char* function) {
    Object* o = arg(args, 0).asObject();
    if (!o) throw Error(std::string("bad self for ") + function + ": " + arg(args, 0).describe());
    return *o;
}

// The registry is made in the body because it receives `*this`: by then the members declared after
// it are initialised too.
Runtime::Runtime(std::uint64_t seed) : globals_(Table::make()), random_(seed) {
    registry_ = std::make_unique<Registry>(*this);
    installCoreGlobals();
}

std::size_t Runtime::nextServiceIndex() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

Runtime::~Runtime() {
    // Tables may hold each other in cycles; clear everything reachable so nothing leaks.
    std::unordered_set<Table*> seen;
    // These are owning pointers, so a table stays valid while clearing another drops references to
    // it.
    std::vector<TablePtr> tables;
    collectTables(Value(globals_), seen, tables);
    for (ClassInfo* c : registry_->all()) collectTables(Value(c->rawFields()), seen, tables);
    for (auto& [ptr, obj] : adopted_) collectTables(Value(static_cast<const Object*>(obj.get())), seen, tables);
    // Must follow the collecting loop, which reads the objects' fields; the tables found there
    // stay alive in `tables`.
    adopted_.clear();
    for (auto& t : tables) t->clear();
    tables.clear();
    // Newest first; one being taken apart is no longer found.
    while (!services_.empty()) {
        serviceAt_[services_.back().index] = nullptr;
        services_.pop_back();
    }
    // Goes after adopted objects and services, since objects are built with a raw pointer to their
    // ClassInfo.
    registry_.reset();
    // What the world made and dropped while it ran may still hold itself in cycles.
    collectTableCycles();
}

// "math.Random" looks up "math" in the globals, then "Random" in the result. An empty path gives
// the globals table, and a step through anything but a table or object gives nil.
Value Runtime::path(std::string_view dotted) const {
    Value cur(globals_);
    while (!dotted.empty()) {
        const auto dot = dotted.find('.');
        const Str part(dotted.substr(0, dot));
        if (TablePtr t = cur.asTable()) {
            cur = t->get(part);
        } else if (Object* o = cur.asObject()) {
            cur = o->get(part);
        } else {
            return {};
        }
        dotted = dot == std::string_view::npos ? std::string_view() : dotted.substr(dot + 1);
    }
    return cur;
}

TablePtr Runtime::ensureTable(std::string_view dotted) {
    TablePtr cur = globals_;
    while (!dotted.empty()) {
        const auto dot = dotted.find('.');
        const Str part(dotted.substr(0, dot));
        TablePtr next = cur->get(part).asTable();
        // Whatever non-table value stands at this key is replaced by the new table.
        if (!next) {
            next = Table::make();
            cur->set(Value(part), Value(next));
        }
        cur = next;
        dotted = dot == std::string_view::npos ? std::string_view() : dotted.substr(dot + 1);
    }
    return cur;
}

// Splits at the last dot: "Brim.assert" stores "assert" in the table at "Brim"; with no dot the
// value becomes a global.
void Runtime::setPath(std::string_view dotted, Value v) {
    const auto dot = dotted.rfind('.');
    if (dot == std::string_view::npos) {
        setGlobal(Str(dotted), std::move(v));
        return;
    }
    ensureTable(dotted.substr(0, dot))->set(Value(Str(dotted.substr(dot + 1))), std::move(v));
}

void Runtime::defineFunction(std::string_view dotted, Function::Native fn) {
    const auto dot = dotted.rfind('.');
    setPath(dotted, Value(makeFunction(Str(dot == std::string_view::npos ? dotted : dotted.substr(dot + 1)), std::move(fn))));
}

// The depth is stored last because a throwing constructor gets no destructor call, so nothing
// would lower it again. With a limit of 200, the 201st nested call throws. The budget is refilled
// at depth 1 alone, so nested calls draw on the outermost call's allowance.
Runtime::CallScope::CallScope(Runtime& rt) : rt_(rt) {
    const int depth = rt.callDepth_ + 1;
    if (depth > kMaxCallDepth) throw Error("stack overflow (calls nested too deeply)");
    if (depth == 1) rt.callsLeft_ = kCallBudget;
    if (rt.callsLeft_ == 0) throw Error("the computation made more than " + std::to_string(kCallBudget) + " calls without ending");
    --rt.callsLeft_;
    rt.callDepth_ = depth;
}

Values Runtime::call(const Value& fn, const Values& args) {
    const CallScope scope(*this);
    if (const FunctionPtr& f = fn.asFunction()) return f->call(args);
    if (const TablePtr& t = fn.asTable()) {
        if (t->handlers()) {
            Value h = t->handlers()->get(names::__call);
            if (!h.isNil()) {
                // The table itself becomes the first argument: calling t with (1, 2) runs the
                // handler with (t, 1, 2). The handler goes through `call` again, so a chain of
                // callable tables still meets the depth limit.
                Values full{fn};
                full.insert(full.end(), args.begin(), args.end());
                return call(h, full);
            }
        }
    }
    throw Error("attempt to call a " + std::string(typeName(fn.type())) + " value");
}

void Runtime::assertion(bool condition, const std::string& message) {
    if (condition) return;
    // Recorded before the throw, so the message is kept in strict mode too.
    assertions_.push_back(message);
    if (strict_) throw Error("assertion failed: " + message);
}

Object* Runtime::adopt(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    adopted_.emplace(raw, std::move(object));
    return raw;
}

std::unique_ptr<Object> Runtime::release(Object* object) {
    auto it = adopted_.find(object);
    if (it == adopted_.end()) return nullptr;
    // Ownership moves out first, so erasing the entry destroys just an empty pointer.
    auto out = std::move(it->second);
    adopted_.erase(it);
    return out;
}

std::string Runtime::toText(const Value& v) {
    switch (v.type()) {
        case Type::Table: {
            const TablePtr& t = v.asTable();
            if (t->handlers()) {
                Value conv = t->handlers()->get(names::__tostring);
                // The first result is described directly, so a table returned by the handler does
                // not have its own `__tostring` run.
                if (!conv.isNil()) return first(call(conv, {v})).describe();
            }
            return "table";
        }
        default: return v.describe();
    }
}

void Runtime::installCoreGlobals() {
    ensureTable("Brim");
    ensureTable("math");
    defineFunction("Brim.assert", [this](const Values& a) -> Values {
        assertion(arg(a, 0).truthy(), arg(a, 1).isNil() ? std::string("assertion failed!") : toText(arg(a, 1)));
        return {};
    });
    // `assert` forwards to the engine's assertion and gives nothing back.
    defineFunction("assert", [this](const Values& a) -> Values {
        // Looked up at each call, so a later replacement of `Brim.assert` takes effect here as
        // well.
        call(path("Brim.assert"), {arg(a, 0), arg(a, 1)});
        return {};
    });
    defineFunction("Brim.errorFunction", [](const Values& a) -> Values {
        throw Error("Forbidden to assign to this key (" + arg(a, 0).describe() + ")");
    });
    // The plain generator survives only for `math.Random`; `math.random` is gone.
    defineFunction("math.__old_random", [this](const Values& a) -> Values {
        // No argument gives a fraction, (6) draws between 1 and 6, and (3, 8) between 3 and 8.
        if (a.empty()) return {Value(random_.fraction())};
        const std::int64_t m = arg(a, 0).asInt(1);
        if (a.size() == 1) return {Value(static_cast<double>(random_.between(1, m)))};
        return {Value(static_cast<double>(random_.between(m, arg(a, 1).asInt(m))))};
    });
    // No file loader is reachable from data; `dofile` goes through the engine's loader.
    defineFunction("dofile", [this](const Values& a) -> Values {
        Value loader = path("Brim.loadfile");
        if (loader.isNil()) return {};
        Values got = call(loader, {arg(a, 0), arg(a, 1)});
        Value chunk = first(got);
        // A loaded function is run with the second argument; any other result of the loader is
        // passed back unchanged.
        if (chunk.isFunction()) return call(chunk, {arg(a, 1)});
        return got;
    });
    defineFunction("tostring", [this](const Values& a) -> Values { return {Value(toText(arg(a, 0)))}; });
    defineFunction("type", [](const Values& a) -> Values {
        const Type t = arg(a, 0).type();
        // Data sees objects as tables, so its type checks treat both alike.
        return {Value(t == Type::Object ? "table" : typeName(t))};
    });
}

// The untyped half of `globalObject`, whose static_cast relies on the `isT` check here. On failure
// the new object is destroyed and the global is left as it was.
Object& Runtime::buildGlobalObject(const Name& global, const Name& className, bool (*isT)(const Object&)) {
    std::unique_ptr<Object> made = registry_->build(className, Table::make());
    if (!made || !isT(*made)) throw Error("the class '" + className.str() + "' does not make the " + global.str());
    Object* kept = adopt(std::move(made));
    setGlobal(global, Value(kept));
    return *kept;
}

}  // namespace atelier::core
