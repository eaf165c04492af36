#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/json/Json.h"

namespace Game::Core {

// Arrays in the engine's JSON utility's wrapper: {"Items": [...]}.
class JsonHelper {
public:
    // The array under "Items"; empty, with one logged error, for damaged
    // text or text without it.
    template <class T> static std::vector<T> FromJson(std::string_view json) {
        std::vector<T> items;
        kit::Json::PopulateItems(json, items, {"JsonHelper"});
        return items;
    }

    template <class T> static std::string ToJson(std::vector<T>& array, bool prettyPrint = false) {
        return kit::Json::SerializeItems(array, prettyPrint);
    }
};

} // namespace Game::Core
