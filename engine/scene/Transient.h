#pragma once

#include <utility>

namespace engine {

// A member that belongs to one live instance only: copying the owner (as
// Instantiate does with components) gives the copy a fresh default value.
// Subscriptions, phase hooks, running tasks and caches go in one of these.
template <class T>
class Transient {
public:
    Transient() = default;
    template <class... Args>
    explicit Transient(std::in_place_t, Args&&... args) : _value(std::forward<Args>(args)...) {}
    Transient(const Transient&) : _value() {}
    Transient(Transient&&) = default;
    Transient& operator=(const Transient&) { return *this; }
    Transient& operator=(Transient&&) = default;

    T& get() { return _value; }
    const T& get() const { return _value; }
    T* operator->() { return &_value; }
    const T* operator->() const { return &_value; }
    T& operator*() { return _value; }
    const T& operator*() const { return _value; }

private:
    T _value;
};

} // namespace engine
