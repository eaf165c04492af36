#pragma once

#include <functional>

// MaybeExtensions is a namespace so that its other forms (with a transform,
// or an action taking the value) can live with the collection helpers.
namespace Game::Core::MaybeExtensions {

// Calls the action when the value is true; returns the value.
inline bool May(bool value, const std::function<void()>& action) {
    if (value && action) {
        action();
    }
    return value;
}

// Calls the action when the object is there; returns whether it is.
template <class T> bool May(const T* value, const std::function<void()>& action) {
    return May(value != nullptr, action);
}

} // namespace Game::Core::MaybeExtensions
