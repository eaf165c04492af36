#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kit {

// A move-only handle that runs its release action once: on Dispose() or when
// it goes out of scope. Subscriptions of every kind (signals, streams, phase
// work) hand one of these back, so a listener that dies disconnects itself.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> release) : _release(std::move(release)) {}
    ~Disposable() { Dispose(); }
    Disposable(Disposable&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            _release = std::exchange(other._release, nullptr);
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() {
        if (auto release = std::exchange(_release, nullptr)) {
            release();
        }
    }
    // Gives up the release action without running it.
    void Release() { _release = nullptr; }
    bool Active() const { return static_cast<bool>(_release); }

private:
    std::function<void()> _release;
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

inline void AddTo(Disposable item, CompositeDisposable& owner) { owner.Add(std::move(item)); }

} // namespace kit
