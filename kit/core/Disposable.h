#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/core/InlineFunction.h"

namespace kit {

// A move-only handle that runs its release action once: on Dispose() or when
// it goes out of scope. Subscriptions of every kind (signals, streams, phase
// work) hand one of these back, so a listener that dies disconnects itself.
// The release action lives in the handle when its captures fit in four
// words (a weak reference and an id or two, as every subscription's do), so
// making and dropping a handle does not allocate.
class Disposable {
public:
    using Action = InlineFunction<void(), 32>;

    Disposable() = default;
    template <
        class F,
        std::enable_if_t<!std::is_same_v<std::decay_t<F>, Disposable> && std::is_constructible_v<Action, F&&>, int> = 0>
    explicit Disposable(F&& release) : _release(std::forward<F>(release)) {}
    ~Disposable() { Dispose(); }
    Disposable(Disposable&& other) noexcept : _release(std::move(other._release)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            _release = std::move(other._release);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() {
        if (_release) {
            // Taken out first: the action may dispose this handle again.
            Action release = std::move(_release);
            release();
        }
    }
    // Gives up the release action without running it.
    void Release() { _release = nullptr; }
    bool Active() const { return static_cast<bool>(_release); }

private:
    Action _release;
};

// Owns a group of handles and disposes them together, newest first. Adding to
// a disposed group disposes the newcomer at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable item) {
        if (_disposed) {
            item.Dispose();
            return;
        }
        _items.push_back(std::move(item));
    }
    // Disposes what it holds and stays usable.
    void Clear() {
        auto items = std::move(_items);
        _items.clear();
        while (!items.empty()) {
            items.back().Dispose();
            items.pop_back();
        }
    }
    void Dispose() {
        _disposed = true;
        Clear();
    }
    bool IsDisposed() const { return _disposed; }
    size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

inline void AddTo(Disposable item, CompositeDisposable& owner) {
    owner.Add(std::move(item));
}

} // namespace kit
