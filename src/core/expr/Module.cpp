/*
 * Compiles the text of a data module into a shared program and runs its statements in order
 * against a runtime. Compiling parses the whole text up front, so running only walks the finished
 * statements. Each run has a frame of its own for the locals, while globals go to the runtime and
 * outlast it. Errors from either step are thrown again with the file name and a position in front.
 */
#include "core/expr/Module.hpp"

#include "core/expr/Evaluator.hpp"
#include "core/expr/Parser.hpp"
#include "core/expr/Program.hpp"

namespace atelier::core::expr {
namespace {

std::string place(const std::string& file, int line, int column) {
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

// Assigns through a table or an object, by the object's assignment rule.
void store(Evaluator& ev, const Value& target, const Value& key, Value value, const Node& at) {
    // The caller must have checked that the target is indexable: whatever is not a table is used
    // as an object here.
    if (const TablePtr& t = target.asTable()) {
        if (key.isNil()) ev.fail(at, "table index is nil");
        // NaN is the one number that differs from itself.
        if (key.isNumber() && key.asNumber() != key.asNumber()) ev.fail(at, "table index is NaN");
        t->set(key, std::move(value));
        return;
    }
    Object* o = target.asObject();
    if (key.isString()) {
        o->set(key.asStr(), std::move(value));
    } else if (!key.isNil()) {
        o->ownFields()->set(key, std::move(value));
    } else {
        ev.fail(at, "table index is nil");
    }
}

bool indexable(const Value& v) { return v.isTable() || v.isObject(); }

void assign(Evaluator& ev, Runtime& rt, const Statement& st, Frame& frame) {
    // Without keys the target is a bare name, so there is no path to walk: a local fills its frame
    // slot and any other name sets a global.
    if (st.keys.empty()) {
        Value v = ev.eval(*st.value, frame);
        if (st.root->op == Op::Local) {
            frame.slots[static_cast<std::size_t>(st.slot)] = std::move(v);
        } else {
            rt.setGlobal(st.root->value.asStr(), std::move(v));
        }
        return;
    }
    // Walk the path so that a missing table on the way is named by its path.
    Value cur = ev.eval(*st.root, frame);
    const std::size_t last = st.keys.size() - 1;
    // For `a.b.c = 1` the keys are `b` and `c`, so `last` is 1: pass 0 reads `a.b` into `cur`, and
    // pass 1 stores under `c`.
    for (std::size_t i = 0;; ++i) {
        if (!indexable(cur)) {
            ev.fail(*st.keys[i], "cannot assign to '" + std::string(st.paths.back()) + "': '" + std::string(st.paths[i]) + "' is " +
                                     (cur.isNil() ? std::string("nil") : "a " + std::string(typeName(cur.type())) + " value"));
        }
        Value key = ev.eval(*st.keys[i], frame);
        if (i == last) {
            // The value is evaluated after the path and the last key, so an error in the path
            // comes first and the value's calls never run.
            store(ev, cur, key, ev.eval(*st.value, frame), *st.keys[i]);
            return;
        }
        cur = ev.index(cur, key, *st.keys[i]);
    }
}

}  // namespace

Module::Module(std::string fileName, std::shared_ptr<const Program> program)
    : fileName_(std::move(fileName)), program_(std::move(program)) {}

Module::~Module() = default;

Module Module::compile(std::string_view text, std::string fileName) {
    try {
        auto program = std::make_shared<Program>(text);
        Parser parser(program->source, Mode::Full);
        parser.parseModule(*program);
        return Module(std::move(fileName), std::move(program));
    } catch (const ParseError& e) {
        // `fileName` is moved from only once parsing has succeeded, so it is still whole here.
        throw ParseError(place(fileName, e.line(), e.column()) + e.what(), e.line(), e.column(), e.near());
    }
}

Values Module::run(Runtime& rt) const {
    const std::shared_ptr<const void> owner = program_;
    Evaluator ev(&rt, owner);
    Frame frame;
    frame.copyOnCapture = true;
    // Slots are written by index without growing the frame, so it needs its full size before the
    // first statement.
    frame.slots.resize(static_cast<std::size_t>(program_->frameSize));
    // Where an error from outside this module's own text is reported: the statement running.
    int line = 1;
    int column = 1;
    try {
        for (const Statement& st : program_->statements) {
            line = st.line;
            column = st.column;
            switch (st.kind) {
                case Statement::Kind::Local: frame.slots[static_cast<std::size_t>(st.slot)] = ev.eval(*st.value, frame); break;
                case Statement::Kind::Call: {
                    Values ignored;
                    ev.evalInto(*st.value, frame, ignored);
                    break;
                }
                case Statement::Kind::Assign: assign(ev, rt, st, frame); break;
            }
        }
        if (!program_->returns) return {};
        // A bare `return` has no expressions, and so no front to take a position from.
        if (!program_->result.empty()) {
            line = program_->result.front()->line;
            column = program_->result.front()->column;
        }
        Values out;
        for (std::size_t i = 0; i < program_->result.size(); ++i) {
            // Only the last expression keeps all its values. If `f()` gives 1, 2 and `g()` gives
            // 3, 4, `return f(), g()` gives 1, 3, 4.
            if (i + 1 == program_->result.size()) {
                ev.evalInto(*program_->result[i], frame, out);
            } else {
                out.push_back(ev.eval(*program_->result[i], frame));
            }
        }
        return out;
    } catch (const EvalError& e) {
        // The error's own position counts only within this program's text; for another source, the
        // running statement's position is used.
        if (e.source() == program_.get()) throw Error(place(fileName_, e.line(), e.column()) + e.what());
        throw Error(place(fileName_, line, column) + e.what());
    } catch (const Error& e) {
        throw Error(place(fileName_, line, column) + e.what());
    }
}

}  // namespace atelier::core::expr
