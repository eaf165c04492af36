#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kit/core/Log.h"

namespace Utils {

// A bounded free list in an array (the quadtree's nodes). The array starts
// with at most 100 slots and doubles up to the maximum; a return to a full
// pool drops the element. Elements are moved in and out, so with
// T = std::unique_ptr<Node> an element can only ever be stored once.
template <class T> class Pool {
public:
    explicit Pool(int maxPoolSize) : _maxPoolSize(maxPoolSize) {
        if (_maxPoolSize < 0) {
            kit::Log::Error("Pool size cannot be negative: " + std::to_string(maxPoolSize) + "; using 0");
            _maxPoolSize = 0;
        }
        Clear();
    }

    // The top element, re-initialised when a re-initialiser is given; the
    // factory's new element when the pool is empty (not re-initialised).
    template <class NewElem> T Get(NewElem&& newElem) { return Get(std::forward<NewElem>(newElem), nullptr); }
    template <class NewElem, class ReInit> T Get(NewElem&& newElem, ReInit&& reInit) {
        if (_lastElementIndex < 0) {
            return newElem();
        }
        T element = std::move(_pool[static_cast<size_t>(_lastElementIndex)]);
        _pool[static_cast<size_t>(_lastElementIndex)] = T{};
        --_lastElementIndex;
        if constexpr (std::is_same_v<std::decay_t<ReInit>, std::nullptr_t>) {
            // No re-initialiser.
        } else if constexpr (std::is_constructible_v<bool, const std::decay_t<ReInit>&>) {
            // A std::function or a pointer may be empty.
            if (reInit) {
                reInit(element);
            }
        } else {
            reInit(element);
        }
        return element;
    }

    void Return(T node) {
        if (_lastElementIndex >= _maxPoolSize - 1) {
            return;
        }
        if (_currentPoolSize == _lastElementIndex + 1) {
            _currentPoolSize = std::min(_maxPoolSize, 2 * _currentPoolSize);
            _pool.resize(static_cast<size_t>(_currentPoolSize));
        }
        _pool[static_cast<size_t>(_lastElementIndex + 1)] = std::move(node);
        ++_lastElementIndex;
    }

    void Clear() {
        _lastElementIndex = -1;
        _currentPoolSize = std::min(_maxPoolSize, 100);
        _pool.clear();
        _pool.resize(static_cast<size_t>(_currentPoolSize));
    }

    // Stored elements.
    int Count() const { return _lastElementIndex + 1; }
    // The array's length.
    int Capacity() const { return _currentPoolSize; }
    int MaxPoolSize() const { return _maxPoolSize; }

private:
    std::vector<T> _pool;
    int _maxPoolSize;
    int _lastElementIndex = -1;
    int _currentPoolSize = 0;
};

} // namespace Utils
