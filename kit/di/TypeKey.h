#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "kit/core/TypeName.h"

namespace kit {

// One per type for the whole run, so the container and the signal bus can key
// their tables by address (a pointer hash instead of hashing a mangled name on
// every lookup) and still print a readable name.
struct TypeKey {
    const std::type_info& info;
    std::string name;
};

namespace detail {
template <class T>
const TypeKey& TypeKeyStorage() {
    static const TypeKey key{typeid(T), ReadableTypeName(typeid(T))};
    return key;
}
} // namespace detail

template <class T>
const TypeKey& TypeKeyOf() {
    return detail::TypeKeyStorage<std::remove_cvref_t<T>>();
}

template <class T>
std::string_view TypeNameOf() {
    return TypeKeyOf<T>().name;
}

} // namespace kit
