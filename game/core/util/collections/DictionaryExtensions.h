#pragma once

#include <utility>

namespace Game::Core {

class DictionaryExtensions {
public:
    // Adds the entry or replaces its value; for std::map, std::unordered_map
    // and kit::Dictionary.
    template <class Map, class K, class V> static void AddOrUpdate(Map& dict, const K& key, V&& value) {
        if constexpr (requires { dict.Set(key, std::forward<V>(value)); }) {
            dict.Set(key, std::forward<V>(value));
        } else {
            dict.insert_or_assign(key, std::forward<V>(value));
        }
    }
};

} // namespace Game::Core
