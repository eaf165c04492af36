#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/util/collections/EnumerableExtensions.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Core {

// List helpers drawing from the engine's shared generator.
class ListExtensions {
public:
    template <class T> static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T> static bool IsNullOrEmpty(const std::vector<T>& list) { return list.empty(); }

    // An empty list throws std::out_of_range.
    template <class T> static T& RandomItem(std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range("Cannot select a random item from an empty list");
        }
        return list[static_cast<size_t>(kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(list.size())))];
    }
    template <class T> static T RemoveRandom(std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range("Cannot remove a random item from an empty list");
        }
        const auto index =
            static_cast<int32_t>(kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(list.size())));
        return EnumerableExtensions::RemoveAtAndReturnAt(list, index);
    }

    // With a new generator on every call, shuffled from the back like
    // EnumerableExtensions::Shuffle. Its seed is drawn from the engine's
    // shared generator rather than the clock, so a run started with a seed
    // repeats while every call still shuffles differently.
    template <class T> static void Shuffle(std::vector<T>& list) {
        kit::SeededRandom random(static_cast<int32_t>(kit::EngineRandom::Shared().NextUInt() & 0x7fffffffu));
        EnumerableExtensions::Shuffle(list, random);
    }
};

} // namespace Game::Core
