#pragma once

#include <vector>

namespace Game::Core {

class ListUtils {
public:
    // The first element, or T's default value for a missing or empty list.
    template <class T> static T FirstOrDefault(const std::vector<T>* collection) {
        if (collection == nullptr || collection->empty()) {
            return T{};
        }
        return collection->front();
    }
    template <class T> static T FirstOrDefault(const std::vector<T>& collection) { return FirstOrDefault(&collection); }
};

} // namespace Game::Core
