#pragma once

#include <memory>
#include <vector>

namespace Game::Core {

// The shared pool of scratch lists per element type, so that code building a
// short-lived list every frame does not allocate every frame. Main thread only.
template <class T> class ListPool {
public:
    // An empty list, reusing a returned one's storage when there is one.
    static std::vector<T> Get() {
        auto& free = Free();
        if (free.empty()) {
            return {};
        }
        std::vector<T> list = std::move(free.back());
        free.pop_back();
        list.clear();
        return list;
    }
    // Keeps the list's storage for the next Get; the list is left empty.
    static void Release(std::vector<T>& list) {
        list.clear();
        auto& free = Free();
        if (free.size() < MaxKept) {
            free.push_back(std::move(list));
        }
        list = std::vector<T>();
    }
    static size_t FreeCount() { return Free().size(); }

private:
    static constexpr size_t MaxKept = 32;
    static std::vector<std::vector<T>>& Free() {
        static std::vector<std::vector<T>> free;
        return free;
    }
};

} // namespace Game::Core
