#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace atelier::core {

class Object;

namespace detail {
// O is Object: a parameter only so that the class of the object is read where Object is known.
template <class T, class O>
T* rememberedCast(O* object) {
    using U = std::remove_cv_t<T>;
    struct Answer {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    constexpr unsigned kSlotBits = 6;
    static thread_local Answer answers[1u << kSlotBits];
    const std::type_info* type = &typeid(*object);
    const std::uint64_t spread = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
    Answer& a = answers[spread >> (64 - kSlotBits)];
    if (a.type != type) {
        U* cast = dynamic_cast<U*>(object);
        a.type = type;
        a.is = cast != nullptr;
        a.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : 0;
        return cast;
    }
    return a.is ? reinterpret_cast<U*>(reinterpret_cast<char*>(object) + a.offset) : nullptr;
}
}  // namespace detail

// `dynamic_cast<T*>(object)`, remembered per class of object. Where an object of a class stands
// among its bases is the same for every object of that class, so the answer for one object
// holds for all of its class: a class seen before is answered from a small table, without
// walking the class hierarchy (which compares type names on the way).
template <class T>
T* objectCast(Object* object) {
    if (!object) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Object>) {
        return object;
    } else {
        return detail::rememberedCast<T>(object);
    }
}

template <class T>
const T* objectCast(const Object* object) {
    return objectCast<std::remove_const_t<T>>(const_cast<Object*>(object));
}

}  // namespace atelier::core
