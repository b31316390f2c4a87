#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/ClassInfo.hpp"
#include "core/Convert.hpp"
#include "core/Error.hpp"

namespace atelier::core {

// The self argument of a bound method, checked: data can call any function with any value.
template <class T>
T& selfOf(const ClassInfo& cls, const Values& args, const Str& method) {
    Object* o = arg(args, 0).asObject();
    if (!o || !o->classInfo() || !o->classInfo()->derivesFrom(cls)) {
        throw Error("bad self for " + cls.name().str() + "." + method.str() + ": " + arg(args, 0).describe());
    }
    return static_cast<T&>(*o);
}

// What a member function pointer is made of.
template <class F>
struct MemberFn;
template <class C, class R, class... A>
struct MemberFn<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberFn<R (C::*)(A...) const> : MemberFn<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberFn<R (C::*)(A...) noexcept> : MemberFn<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberFn<R (C::*)(A...) const noexcept> : MemberFn<R (C::*)(A...)> {};

// What a data member pointer is made of.
template <class F>
struct MemberData;
template <class C, class M>
struct MemberData<M C::*> {
    using Class = C;
    using Type = M;
};

namespace detail {
// One argument of a bound call: by value, by const reference (a converted temporary), or an
// object by reference (an error when the value holds no such object).
template <class A>
decltype(auto) argFrom(const Value& v) {
    using P = Plain<A>;
    if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>> &&
                  std::is_base_of_v<Object, P>) {
        P* o = objectCast<P>(v.asObject());
        if (!o) throw Error("an object was expected, got " + v.describe());
        return static_cast<P&>(*o);
    } else {
        return fromValue<A>(v);
    }
}

template <class R, class Results>
Values resultsOf(Results&& r) {
    if constexpr (std::is_same_v<Plain<R>, Values>) {
        return std::forward<Results>(r);
    } else {
        return {toValue(std::forward<Results>(r))};
    }
}

template <auto M, class T, std::size_t... I>
Values invokeMember(T& self, const Values& args, std::index_sequence<I...>) {
    using Traits = MemberFn<decltype(M)>;
    using R = typename Traits::Result;
    using Args = typename Traits::Args;
    if constexpr (std::is_void_v<R>) {
        (self.*M)(argFrom<std::tuple_element_t<I, Args>>(arg(args, I + 1))...);
        return {};
    } else {
        return resultsOf<R>((self.*M)(argFrom<std::tuple_element_t<I, Args>>(arg(args, I + 1))...));
    }
}

template <class T, auto M>
Values methodThunk(const void* context, const Values& args) {
    const auto& c = *static_cast<const MethodContext*>(context);
    T& self = selfOf<T>(*c.cls, args, c.name);
    using Args = typename MemberFn<decltype(M)>::Args;
    return invokeMember<M>(self, args, std::make_index_sequence<std::tuple_size_v<Args>>{});
}

template <class T, Values (*F)(T&, const Values&)>
Values rawThunk(const void* context, const Values& args) {
    const auto& c = *static_cast<const MethodContext*>(context);
    T& self = selfOf<T>(*c.cls, args, c.name);
    return F(self, Values(args.begin() + 1, args.end()));
}

template <class T, auto M>
Value fieldGet(const Object& o) {
    return toValue(static_cast<const T&>(o).*M);
}
template <class T, auto M>
void fieldSet(Object& o, const Value& v) {
    using Type = typename MemberData<decltype(M)>::Type;
    static_cast<T&>(o).*M = fromValue<Type>(v);
}
// A field that reads another member while its own is unset (nil, null, empty).
template <class X>
bool isUnset(const X& x) {
    if constexpr (std::is_same_v<Plain<X>, Value>) {
        return x.isNil();
    } else if constexpr (requires { x.empty(); }) {
        return x.empty();
    } else {
        return !x;
    }
}
template <class T, auto M, auto F>
Value fieldOrGet(const Object& o) {
    const T& self = static_cast<const T&>(o);
    return isUnset(self.*M) ? toValue(self.*F) : toValue(self.*M);
}
// A computed field: a const member function, or a free function of the object.
template <class T, auto G>
Value computedGet(const Object& o) {
    const T& self = static_cast<const T&>(o);
    if constexpr (std::is_member_function_pointer_v<decltype(G)>) {
        return toValue((self.*G)());
    } else {
        return toValue(G(self));
    }
}
// A computed setter: a member function taking the value, or a free function (object, value).
template <class T, auto S>
void computedSet(Object& o, const Value& v) {
    T& self = static_cast<T&>(o);
    if constexpr (std::is_member_function_pointer_v<decltype(S)>) {
        using Arg = std::tuple_element_t<0, typename MemberFn<decltype(S)>::Args>;
        (self.*S)(fromValue<Arg>(v));
    } else {
        S(self, v);
    }
}
}  // namespace detail

template <class T, class B, class R, class... P, class... A>
    requires std::is_base_of_v<B, T>
R callOp(T& self, const Str& name, R (B::*member)(P...), A&&... args);
template <class T, class B, class R, class... P, class... A>
    requires std::is_base_of_v<B, T>
R callOp(T& self, const Str& name, R (B::*member)(P...) const, A&&... args);

// One operation, declared once: its name and its member. `bind` registers it, and C++ calls
// go through it, so a function stored on the object under the name takes over:
//   inline const Op<&TableStation::checkMaySit> checkMaySit{"checkMaySit"};
//   b.op(ops::checkMaySit);   ops::checkMaySit(*this);
template <auto M>
class Op {
public:
    using Traits = MemberFn<decltype(M)>;
    using Class = typename Traits::Class;
    using Result = typename Traits::Result;
    static constexpr auto member = M;

    explicit Op(std::string_view name) : name_(name) {}
    const Name& name() const { return name_; }
    operator const Name&() const { return name_; }  // NOLINT: an op names itself where a name is asked

    template <class T, class... A>
    Result operator()(T& self, A&&... args) const {
        return callOp(self, name_, M, std::forward<A>(args)...);
    }

private:
    Name name_;
};

// Binds one C++ class's fields and methods by name. Used from the class's static `bind`.
// Members are template arguments, so each binding is a plain function pointer.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& cls) : cls_(cls) {}
    ClassInfo& info() { return cls_; }

    // A typed member read and written by name.
    template <auto M>
    ClassBuilder& field(const Str& name) {
        cls_.setGetterFn(name, &detail::fieldGet<T, M>);
        cls_.setSetterFn(name, &detail::fieldSet<T, M>);
        return *this;
    }
    // A typed member that reads as member F while it is unset; writes go to M.
    template <auto M, auto F>
    ClassBuilder& fieldOr(const Str& name) {
        cls_.setGetterFn(name, &detail::fieldOrGet<T, M, F>);
        cls_.setSetterFn(name, &detail::fieldSet<T, M>);
        return *this;
    }
    // A field computed by C++ code (a const member function or a function of the object);
    // without a setter, assigning it from data stores an own field.
    template <auto G>
    ClassBuilder& getter(const Str& name) {
        cls_.setGetterFn(name, &detail::computedGet<T, G>);
        return *this;
    }
    template <auto G, auto S>
    ClassBuilder& property(const Str& name) {
        cls_.setGetterFn(name, &detail::computedGet<T, G>);
        cls_.setSetterFn(name, &detail::computedSet<T, S>);
        return *this;
    }
    // A read-only typed member.
    template <auto M>
    ClassBuilder& readOnly(const Str& name) {
        cls_.setGetterFn(name, &detail::fieldGet<T, M>);
        return *this;
    }

    // A member function called by name; arguments and result are converted.
    template <auto M>
    ClassBuilder& method(const Str& name) {
        return install(name, &detail::methodThunk<T, M>);
    }
    // A declared operation.
    template <auto M>
    ClassBuilder& op(const Op<M>& o) {
        return install(o.name(), &detail::methodThunk<T, M>);
    }
    // A function of the object taking the raw argument list (self excluded): for calls whose
    // arguments vary in number or kind.
    template <Values (*F)(T&, const Values&)>
    ClassBuilder& rawMethod(const Str& name) {
        return install(name, &detail::rawThunk<T, F>);
    }
    // A raw method made at run time (a closure over a name or a table of names).
    ClassBuilder& rawClosure(const Str& name, std::function<Values(T&, const Values&)> fn) {
        ClassInfo* cls = &cls_;
        const Str n = name;
        cls_.setRaw(name, Value(makeFunction(name, [cls, fn, n](const Values& args) {
            T& self = selfOf<T>(*cls, args, n);
            return fn(self, Values(args.begin() + 1, args.end()));
        })));
        return *this;
    }
    // A getter or a property made at run time (closures over an index or a key).
    ClassBuilder& getterClosure(const Str& name, std::function<Value(const T&)> g) {
        cls_.setGetter(name, std::function<Value(const Object&)>([g](const Object& o) { return g(static_cast<const T&>(o)); }));
        return *this;
    }
    ClassBuilder& propertyClosure(const Str& name, std::function<Value(const T&)> g, std::function<void(T&, const Value&)> s) {
        getterClosure(name, std::move(g));
        cls_.setSetter(name, [s](Object& o, const Value& v) { s(static_cast<T&>(o), v); });
        return *this;
    }
    ClassBuilder& constant(const Str& name, Value v) {
        cls_.setRaw(name, std::move(v));
        return *this;
    }

private:
    ClassBuilder& install(const Str& name, Function::Thunk thunk);

    ClassInfo& cls_;
};

template <class T>
ClassBuilder<T>& ClassBuilder<T>::install(const Str& name, Function::Thunk thunk) {
    cls_.setRaw(name, Value(makeFunction(name, thunk, &cls_.methodContext(name))));
    return *this;
}

namespace detail {
template <class R>
R resultFrom(Values out) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<Plain<R>, Values>) {
        return out;
    } else {
        return fromValue<R>(first(out));
    }
}
template <class T, class... A>
Values replacementArgs(T& self, A&&... args) {
    Values in;
    in.reserve(sizeof...(A) + 1);
    in.emplace_back(static_cast<const Object*>(&self));
    (in.emplace_back(toValue(args)), ...);
    return in;
}
}  // namespace detail

// Calls an operation that data may take over on one object: a function stored on the object
// under the name runs instead of the class's (virtual) member. The member may be one of a base
// of T that is not an Object itself (a mixin).
template <class T, class B, class R, class... P, class... A>
    requires std::is_base_of_v<B, T>
R callOp(T& self, const Str& name, R (B::*member)(P...), A&&... args) {
    if (FunctionPtr f = self.replacement(name)) return detail::resultFrom<R>(f->call(detail::replacementArgs(self, args...)));
    return (static_cast<B&>(self).*member)(std::forward<A>(args)...);
}
template <class T, class B, class R, class... P, class... A>
    requires std::is_base_of_v<B, T>
R callOp(T& self, const Str& name, R (B::*member)(P...) const, A&&... args) {
    if (FunctionPtr f = self.replacement(name)) return detail::resultFrom<R>(f->call(detail::replacementArgs(self, args...)));
    return (static_cast<const B&>(self).*member)(std::forward<A>(args)...);
}

}  // namespace atelier::core
