/*
 * Reads and writes an object's members by name, trying its own table first and its class chain
 * after that. set goes through a setter only while the object does not hold the field, so a rawset
 * can take a name away from the class for one object. call builds on get, which makes such a
 * replacement work for methods too. The table is made on the first store.
 */
#include "core/Object.hpp"

#include "core/CallArgs.hpp"
#include "core/ClassInfo.hpp"
#include "core/Function.hpp"
#include "core/Runtime.hpp"
#include "core/names.hpp"
#include "core/Registry.hpp"

namespace atelier::core {

Object::Object(Runtime& runtime, ClassInfo* cls)
    : runtime_(&runtime), cls_(cls), id_(runtime.nextObjectId()), token_(std::make_shared<LifeToken>(LifeToken{this})) {}

// ObjectRefs share the token, so clearing it tells those left that the object is gone.
Object::~Object() { token_->object = nullptr; }

const Str& Object::className() const {
    static const Str none("?");
    return cls_ ? cls_->name() : none;
}

Value Object::get(const Str& name) const {
    if (fields_) {
        if (const Value* own = fields_->find(name)) return *own;
    }
    return cls_ ? cls_->lookup(*this, name) : Value();
}

void Object::set(const Str& name, Value value) {
    if (fields_ && fields_->find(name)) {
        fields_->set(Value(name), std::move(value));
        return;
    }
    if (cls_) {
        if (const Accessor* setter = cls_->setterOf(name)) {
            setter->set(*this, value);
            return;
        }
    }
    // Storing nil where nothing is held would only make an empty table.
    if (value.isNil()) return;
    ownFields()->set(Value(name), std::move(value));
}

Values Object::call(const Str& name, const Values& args) {
    // The local copy keeps the function alive should the call overwrite the field it came from.
    Value fn = get(name);
    if (fn.isNil()) throw Error("attempt to call a nil value (method '" + name.str() + "' of " + toText() + ")");
    const CallArgs full(this, args);
    return runtime_->call(fn, full.values());
}

Value Object::rawget(const Str& name) const { return fields_ ? fields_->get(name) : Value(); }

void Object::rawset(const Str& name, Value value) {
    if (value.isNil() && !fields_) return;
    ownFields()->set(Value(name), std::move(value));
}

const TablePtr& Object::ownFields() {
    if (!fields_) fields_ = Table::make();
    return fields_;
}

// Needs fields_ to exist; replacement checks that first.
FunctionPtr Object::storedFunction(const Str& name) const { return fields_->get(name).asFunction(); }

void Object::init(const TablePtr& /*setup*/) {}

namespace {

double idOf(const Object& o) { return static_cast<double>(o.id()); }

// `LuaObject.copySetupTable(object, setup)`: the engine's copy of a setup's keys, called with
// a dot and the object given explicitly.
Values copySetupTableOf(const void*, const Values& args) {
    Object& object = selfObject(args, "LuaObject.copySetupTable");
    object.runtime().registry().copySetupTable(object, arg(args, 1).asTable());
    return {};
}

}  // namespace

void Object::bind(ClassBuilder<Object>& b) {
    b.method<&Object::init>(names::init);
    b.getter<&idOf>("id");
    b.constant("copySetupTable", Value(makeFunction("copySetupTable", &copySetupTableOf, nullptr)));
}

std::string Object::toText() const {
    if (cls_) {
        // Searches the class chain only, so a `__tostring` among the object's own fields has no
        // effect. A value that is not a function falls through to the default text.
        Value conv = cls_->rawLookup(names::__tostring);
        if (conv.isFunction()) return first(runtime_->call(conv, {Value(this)})).describe();
    }
    return className().str() + " #" + std::to_string(id_);
}

bool Object::derivesFrom(const Str& name) const {
    // An interned name equals only itself: the chain is compared by identity alone.
    if (name.interned()) {
        for (const ClassInfo* c = cls_; c; c = c->base()) {
            if (c->name().identity() == name.identity()) return true;
        }
        return false;
    }
    for (const ClassInfo* c = cls_; c; c = c->base()) {
        if (c->name() == name) return true;
    }
    return false;
}

SavedMember saveMember(const Object& object, const Str& name) {
    Value v = object.rawget(name);
    if (v.isNil()) return std::nullopt;
    return v;
}

void restoreMember(Object& object, const Str& name, const SavedMember& saved) {
    // An empty optional becomes nil, which clears what the take-over stored; rawset keeps setters
    // from running.
    object.rawset(name, saved ? *saved : Value());
}

}  // namespace atelier::core
