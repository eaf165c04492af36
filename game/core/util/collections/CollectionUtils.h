#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kit/dotnet/EngineRandom.h"

namespace Game::Core {

class CollectionUtils {
public:
    // From the front with the engine's shared generator: for each i, j is
    // drawn from i to the last index and the two swap when they differ.
    template <class T> static void Shuffle(std::vector<T>& list) {
        const auto count = static_cast<int32_t>(list.size());
        for (int32_t i = 0; i < count; ++i) {
            const int32_t j = kit::EngineRandom::Shared().Range(i, count);
            if (j != i) {
                std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
            }
        }
    }
};

} // namespace Game::Core
