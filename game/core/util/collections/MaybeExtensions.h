#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "game/core/util/collections/ValuePresence.h"

namespace Game::Core {

// Acting on a value only when it is there: a set flag, a pointer or handle
// that is not empty, or any plain value (see IsPresent).
class MaybeExtensions {
public:
    // With an action (returning nothing): calls it when the value is there
    // and says whether it was. With a transform: its result when the value
    // is there, the result type's default otherwise.
    template <class T, class F> static auto May(const T& value, F&& function) {
        using R = std::invoke_result_t<F&, const T&>;
        const bool present = Present(value);
        if constexpr (std::is_void_v<R>) {
            if (present) {
                std::invoke(function, value);
            }
            return present;
        } else {
            return present ? R(std::invoke(function, value)) : R{};
        }
    }
    template <class T, class F, class D> static auto May(const T& value, F&& transform, D def) {
        using R = std::invoke_result_t<F&, const T&>;
        return Present(value) ? R(std::invoke(transform, value)) : R(std::move(def));
    }

    // The value's hash, 0 for an empty value.
    template <class T> static size_t TryGetHashCode(const T& value) {
        return Present(value) ? std::hash<T>{}(value) : 0;
    }

private:
    template <class T> static bool Present(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else {
            return IsPresent(value);
        }
    }
};

} // namespace Game::Core
