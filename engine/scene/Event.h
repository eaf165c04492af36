#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "kit/core/CallbackList.h"

namespace engine {

// A synchronous event that only `Owner` can raise, with the listener rules of
// kit::CallbackList.
template <class Owner, class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The handle removes the listener when disposed or dropped.
    [[nodiscard]] kit::Disposable Subscribe(std::function<void(Args...)> listener) {
        return _listeners.Subscribe(std::move(listener));
    }

    size_t ListenerCount() const { return _listeners.Count(); }

private:
    friend Owner;

    void Raise(Args... args) { _listeners.Invoke(args...); }
    // Drops every listener; their handles then do nothing.
    void Clear() { _listeners.Clear(); }

    kit::CallbackList<Args...> _listeners;
};

} // namespace engine
