#pragma once

#include <type_traits>

namespace Game::Core {

// Whether a value "is there". The collections hold pointers, handles
// (optional, shared_ptr, engine::Ref, functions) and plain values alike; only
// pointers and handles that test as false are empty. A plain value (a number,
// a text, a record) always counts as present.
template <class T> bool IsPresent(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return value != nullptr;
    } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

} // namespace Game::Core
