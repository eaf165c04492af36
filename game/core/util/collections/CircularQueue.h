#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Game::Core {

// A queue that cycles: Dequeue hands out the front item and puts it back at
// the end, so the items come round in turn for as long as the queue lives.
template <class T> class CircularQueue {
public:
    // Room for `capacity` items; a deque needs no reservation, so it only
    // documents the caller's intent.
    explicit CircularQueue(size_t capacity = 0) { static_cast<void>(capacity); }
    explicit CircularQueue(std::vector<T> items) : _queue(items.begin(), items.end()) {}

    void Enqueue(T item) { _queue.push_back(std::move(item)); }
    // An empty queue throws std::logic_error.
    T Dequeue() {
        RequireItems();
        T item = std::move(_queue.front());
        _queue.pop_front();
        _queue.push_back(item);
        return item;
    }
    bool TryDequeue(T& result) {
        if (_queue.empty()) {
            return false;
        }
        result = Dequeue();
        return true;
    }
    const T& Peek() const {
        RequireItems();
        return _queue.front();
    }
    bool TryPeek(T& result) const {
        if (_queue.empty()) {
            return false;
        }
        result = _queue.front();
        return true;
    }
    void Clear() { _queue.clear(); }
    int32_t Count() const { return static_cast<int32_t>(_queue.size()); }
    // Front to back from `index` on; too little room throws std::invalid_argument.
    void CopyTo(std::span<T> array, size_t index) const {
        if (index > array.size() || array.size() - index < _queue.size()) {
            throw std::invalid_argument("Destination array was not long enough.");
        }
        std::copy(_queue.begin(), _queue.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    auto begin() const { return _queue.begin(); }
    auto end() const { return _queue.end(); }

private:
    void RequireItems() const {
        if (_queue.empty()) {
            throw std::logic_error("Queue empty.");
        }
    }

    std::deque<T> _queue;
};

} // namespace Game::Core
