#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "core/ClassInfo.hpp"
#include "core/Convert.hpp"
#include "core/Error.hpp"

namespace atelier::core {

// The self argument of a bound method, checked: data can call any function with any value.
template <class T>
T& selfOf(const ClassInfo& cls, const Values& args, const char* method) {
    Object* o = arg(args, 0).asObject();
    if (!o || !o->classInfo() || !o->classInfo()->derivesFrom(cls)) {
        throw Error(std::string("bad self for ") + cls.name().str() + "." + method + ": " + arg(args, 0).describe());
    }
    return static_cast<T&>(*o);
}

namespace detail {
template <class R, class F, class Tuple, std::size_t... I>
Values invokeConverted(F&& f, const Values& args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        f(fromValue<std::tuple_element_t<I, Tuple>>(arg(args, I + 1))...);
        return {};
    } else if constexpr (std::is_same_v<Plain<R>, Values>) {
        return f(fromValue<std::tuple_element_t<I, Tuple>>(arg(args, I + 1))...);
    } else {
        return {toValue(f(fromValue<std::tuple_element_t<I, Tuple>>(arg(args, I + 1))...))};
    }
}
}  // namespace detail

// Binds one C++ class's fields and methods by name. Used from the class's static `bind`.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& cls) : cls_(cls) {}
    ClassInfo& info() { return cls_; }

    // A typed member read and written by name.
    template <class M>
    ClassBuilder& field(const Str& name, M T::*member) {
        cls_.setGetter(name, [member](const Object& o) { return toValue(static_cast<const T&>(o).*member); });
        cls_.setSetter(name, [member](Object& o, const Value& v) { static_cast<T&>(o).*member = fromValue<M>(v); });
        return *this;
    }

    // A field computed by C++ code; without a setter, assigning it from data is refused.
    template <class G>
    ClassBuilder& getter(const Str& name, G g) {
        cls_.setGetter(name, [g](const Object& o) { return toValue(g(static_cast<const T&>(o))); });
        return *this;
    }
    template <class G, class S>
    ClassBuilder& property(const Str& name, G g, S s) {
        getter(name, g);
        cls_.setSetter(name, [s](Object& o, const Value& v) { s(static_cast<T&>(o), v); });
        return *this;
    }

    // A member function called by name; arguments and result are converted.
    template <class R, class... A>
    ClassBuilder& method(const Str& name, R (T::*fn)(A...)) {
        return bindMethod<R, std::tuple<A...>>(name, [fn](T& self) { return [fn, &self](auto&&... a) -> R { return (self.*fn)(std::forward<decltype(a)>(a)...); }; });
    }
    template <class R, class... A>
    ClassBuilder& method(const Str& name, R (T::*fn)(A...) const) {
        return bindMethod<R, std::tuple<A...>>(name, [fn](T& self) { return [fn, &self](auto&&... a) -> R { return (self.*fn)(std::forward<decltype(a)>(a)...); }; });
    }
    // A method taking the raw argument list (self excluded) and giving raw results.
    ClassBuilder& rawMethod(const Str& name, std::function<Values(T&, const Values&)> fn) {
        ClassInfo* cls = &cls_;
        const std::string n = name.str();
        cls_.setRaw(name, Value(makeFunction(name, [cls, fn, n](const Values& args) {
            T& self = selfOf<T>(*cls, args, n.c_str());
            return fn(self, Values(args.begin() + 1, args.end()));
        })));
        return *this;
    }
    ClassBuilder& constant(const Str& name, Value v) {
        cls_.setRaw(name, std::move(v));
        return *this;
    }

private:
    template <class R, class Args, class MakeCall>
    ClassBuilder& bindMethod(const Str& name, MakeCall make) {
        ClassInfo* cls = &cls_;
        const std::string n = name.str();
        cls_.setRaw(name, Value(makeFunction(name, [cls, make, n](const Values& args) -> Values {
            T& self = selfOf<T>(*cls, args, n.c_str());
            return detail::invokeConverted<R, decltype(make(self)), Args>(make(self), args, std::make_index_sequence<std::tuple_size_v<Args>>{});
        })));
        return *this;
    }

    ClassInfo& cls_;
};

// Calls an operation that data may take over on one object: a function stored on the object
// under the name runs instead of the class's (virtual) member. The member may be one of a base
// of T that is not an Object itself (a mixin).
template <class T, class B, class R, class... P, class... A>
    requires std::is_base_of_v<B, T>
R callOp(T& self, const Str& name, R (B::*member)(P...), A&&... args) {
    if (FunctionPtr f = self.replacement(name)) {
        Values in;
        in.reserve(sizeof...(A) + 1);
        in.emplace_back(static_cast<const Object*>(&self));
        (in.emplace_back(toValue(args)), ...);
        Values out = f->call(in);
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_same_v<Plain<R>, Values>) {
            return out;
        } else {
            return fromValue<R>(first(out));
        }
    }
    return (static_cast<B&>(self).*member)(std::forward<A>(args)...);
}

}  // namespace atelier::core
