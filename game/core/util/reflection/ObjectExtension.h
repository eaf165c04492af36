#pragma once

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game::Core {

class DeepCopyContext;

// A record that holds other objects by reference (std::shared_ptr members)
// names them here, so a deep copy copies them too:
//     void DeepCopyMembers(DeepCopyContext& copies) { target = copies.Copy(target); }
// Members held by value are copied by the record's copy constructor already.
template <class T>
concept HasDeepCopyMembers = requires(T& record, DeepCopyContext& copies) { record.DeepCopyMembers(copies); };

// The objects copied so far in one deep copy, by the address of their
// original: an object reached twice is copied once (both places then share
// the copy, as they shared the original), and a graph with cycles ends.
class DeepCopyContext {
public:
    template <class T> T Copy(const T& value);

private:
    template <class T> std::shared_ptr<T> CopyShared(const std::shared_ptr<T>& original);

    std::unordered_map<const void*, std::shared_ptr<void>> _copies;
};

// Deep copies of object graphs: numbers, enums and texts are copied as they
// are; lists, fixed arrays, maps and optionals element by element; an object
// behind a shared pointer becomes a new object (copied by its class's copy
// constructor, then its DeepCopyMembers). Objects reached twice stay one
// object in the copy, and cycles are followed once. An object whose run-time
// class is not the pointer's class (a subclass behind a base pointer) cannot
// be copied without slicing it: std::invalid_argument "Unknown type".
class ObjectExtension {
public:
    template <class T> static T DeepCopy(const T& value) {
        DeepCopyContext copies;
        return copies.Copy(value);
    }
};

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsStdArray : std::false_type {};
template <class E, size_t N> struct IsStdArray<std::array<E, N>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class E> struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};
template <class T>
concept KeyedCollection = requires(T map) {
    typename T::key_type;
    typename T::mapped_type;
    map.emplace(std::declval<typename T::key_type>(), std::declval<typename T::mapped_type>());
};

} // namespace detail

template <class T> T DeepCopyContext::Copy(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return CopyShared(value);
    } else if constexpr (detail::IsVector<T>::value) {
        T copy;
        copy.reserve(value.size());
        for (const auto& element : value) {
            copy.push_back(Copy(element));
        }
        return copy;
    } else if constexpr (detail::IsStdArray<T>::value) {
        T copy = value;
        for (size_t i = 0; i < value.size(); ++i) {
            copy[i] = Copy(value[i]);
        }
        return copy;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? T(Copy(*value)) : T();
    } else if constexpr (detail::KeyedCollection<T>) {
        T copy;
        for (const auto& [key, mapped] : value) {
            copy.emplace(Copy(key), Copy(mapped));
        }
        return copy;
    } else if constexpr (std::is_class_v<T> && std::is_copy_constructible_v<T>) {
        T copy(value);
        if constexpr (HasDeepCopyMembers<T>) {
            copy.DeepCopyMembers(*this);
        }
        return copy;
    } else {
        static_assert(std::is_class_v<T> && std::is_copy_constructible_v<T>, "DeepCopy: this kind of value is not copied");
    }
}

template <class T> std::shared_ptr<T> DeepCopyContext::CopyShared(const std::shared_ptr<T>& original) {
    if (!original) {
        return nullptr;
    }
    using Plain = std::remove_const_t<T>;
    const void* key = original.get();
    if (auto found = _copies.find(key); found != _copies.end()) {
        return std::static_pointer_cast<T>(found->second);
    }
    if constexpr (std::is_polymorphic_v<Plain>) {
        if (typeid(*original) != typeid(Plain)) {
            throw std::invalid_argument("Unknown type");
        }
    }
    if constexpr (!std::is_copy_constructible_v<Plain>) {
        throw std::invalid_argument("Unknown type");
    } else {
        auto copy = std::make_shared<Plain>(*original);
        // Known before its members are copied, so a cycle back to it ends here.
        _copies.emplace(key, copy);
        if constexpr (HasDeepCopyMembers<Plain>) {
            copy->DeepCopyMembers(*this);
        }
        return copy;
    }
}

} // namespace Game::Core
