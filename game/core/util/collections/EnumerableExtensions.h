#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/util/collections/ListPool.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

// Helpers on lists and maps. Where the random source matters it is named:
// the engine's shared generator (kit::EngineRandom::Shared()) or the caller's
// seeded generator, so that a draw made from a game value repeats.
// Predicates and actions may be empty functions; each operation says what
// it does then.
class EnumerableExtensions {
public:
    template <class T> using Predicate = std::function<bool(const T&)>;

    template <class T> static void AddIfNotContains(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    }

    // The matching elements in order; without a predicate, all of them.
    template <class T> static std::vector<T> FindAll(const std::vector<T>& items, const Predicate<T>& predicate) {
        if (!predicate) {
            return items;
        }
        std::vector<T> found;
        found.reserve(16);
        for (const T& item : items) {
            if (predicate(item)) {
                found.push_back(item);
            }
        }
        return found;
    }

    // -1 when nothing matches (or there is no predicate).
    template <class T> static int32_t FindIndex(const std::vector<T>& list, const Predicate<T>& predicate) {
        if (!predicate) {
            return -1;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            if (predicate(list[i])) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }

    template <class T> static T FirstOrDefault(const std::vector<T>& list, T def) {
        return list.empty() ? std::move(def) : list.front();
    }
    template <class T> static T FirstOrDefault(const std::vector<T>& list, const Predicate<T>& predicate, T def) {
        const int32_t index = FindIndex(list, predicate);
        return index < 0 ? std::move(def) : list[static_cast<size_t>(index)];
    }

    // For each index from 0 to the length taken at the start. The action must
    // not change the list's length; if it shortens it, the walk stops at the
    // new end instead of reading past it.
    template <class T> static void ForEach(std::vector<T>& list, const std::function<void(T&)>& action) {
        if (!action) {
            return;
        }
        const size_t count = list.size();
        for (size_t i = 0; i < count && i < list.size(); ++i) {
            action(list[i]);
        }
    }

    template <class T> static int32_t IndexOf(std::span<const T> array, const T& value) {
        auto found = std::find(array.begin(), array.end(), value);
        return found == array.end() ? -1 : static_cast<int32_t>(found - array.begin());
    }
    template <class T> static int32_t IndexOf(const std::vector<T>& array, const T& value) {
        return IndexOf(std::span<const T>(array), value);
    }

    // Nothing, and no change, for an index outside the list.
    template <class T> static std::optional<T> Pop(std::vector<T>& list, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) {
            return std::nullopt;
        }
        return RemoveAt(list, static_cast<size_t>(index));
    }

    // Uniform over the list with the engine's shared generator; nothing for an
    // empty list.
    template <class T> static std::optional<T> RandomElement(const std::vector<T>& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        const int32_t index = kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(list.size()));
        return list[static_cast<size_t>(index)];
    }
    // Uniform over the list with the caller's generator; nothing (and no draw)
    // for an empty list.
    template <class T> static std::optional<T> RandomElement(const std::vector<T>& list, kit::SeededRandom& random) {
        if (list.empty()) {
            return std::nullopt;
        }
        return list[static_cast<size_t>(random.Next(static_cast<int32_t>(list.size())))];
    }

    // An index outside the list throws std::out_of_range.
    template <class T> static T RemoveAtAndReturnAt(std::vector<T>& list, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) {
            throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the "
                                    "collection.");
        }
        return RemoveAt(list, static_cast<size_t>(index));
    }
    // An empty list throws std::out_of_range.
    template <class T> static T RemoveAtAndReturnLast(std::vector<T>& list) {
        return RemoveAtAndReturnAt(list, static_cast<int32_t>(list.size()) - 1);
    }

    // Removes every match in place, keeping the order of the rest; nothing
    // without a predicate.
    template <class T> static void RemoveSelected(std::vector<T>& list, const Predicate<T>& predicate) {
        if (!predicate) {
            return;
        }
        list.erase(std::remove_if(list.begin(), list.end(), [&](const T& item) { return predicate(item); }),
                   list.end());
    }
    // The array form: a new array without the matches (a copy of all without
    // a predicate).
    template <class T>
    static std::vector<T> RemoveSelectedCopy(const std::vector<T>& array, const Predicate<T>& predicate) {
        std::vector<T> copy = array;
        RemoveSelected(copy, predicate);
        return copy;
    }

    // The elements that are a TOut, in order; empty pointers are left out.
    template <class TOut, class TIn> static std::vector<TOut*> SafeCast(const std::vector<TIn*>& items) {
        std::vector<TOut*> cast;
        cast.reserve(16);
        for (TIn* item : items) {
            if (auto* typed = dynamic_cast<TOut*>(item)) {
                cast.push_back(typed);
            }
        }
        return cast;
    }
    template <class TOut, class TIn>
    static std::vector<std::shared_ptr<TOut>> SafeCast(const std::vector<std::shared_ptr<TIn>>& items) {
        std::vector<std::shared_ptr<TOut>> cast;
        cast.reserve(16);
        for (const auto& item : items) {
            if (auto typed = std::dynamic_pointer_cast<TOut>(item)) {
                cast.push_back(std::move(typed));
            }
        }
        return cast;
    }

    // From the back: while n > 1, k = Next(n), n -= 1, swap k and n. A list of
    // one element draws nothing.
    template <class T> static void Shuffle(std::vector<T>& list, kit::SeededRandom& random) {
        size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<size_t>(random.Next(static_cast<int32_t>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    template <class T> static std::vector<T> ShuffledToArray(const std::vector<T>& list, kit::SeededRandom& random) {
        std::vector<T> copy = list;
        Shuffle(copy, random);
        return copy;
    }

    // In place by a three-way comparison (negative: a before b). Not stable.
    template <class T>
    static void Sort(std::vector<T>& list, const std::function<int(const T&, const T&)>& comparison) {
        std::sort(list.begin(), list.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
    }

    // "[a: 1,b: 2]": the entries in the map's order, key and value in their
    // default text form. Works on any map whose entries are key-value pairs
    // (std::map, std::vector of pairs) or have Key and Value (kit::Dictionary).
    template <class Map> static std::string ToAnalyticsArray(const Map& map) {
        std::string text = "[";
        bool first = true;
        for (const auto& entry : map) {
            if (!first) {
                text += ',';
            }
            first = false;
            if constexpr (requires {
                              entry.Key;
                              entry.Value;
                          }) {
                text += ToText(entry.Key) + ": " + ToText(entry.Value);
            } else {
                text += ToText(entry.first) + ": " + ToText(entry.second);
            }
        }
        text += ']';
        return text;
    }

    // A list from the shared list pool, filled with the items; give it back
    // with ReleaseToPool when done.
    template <class T> static std::vector<T> ToListPooled(const std::vector<T>& items) {
        std::vector<T> list = ListPool<T>::Get();
        list.assign(items.begin(), items.end());
        return list;
    }
    // The list is empty afterwards and must not be used for anything else.
    template <class T> static void ReleaseToPool(std::vector<T>& list) { ListPool<T>::Release(list); }

    // A value's default text form, as analytics parameters carry it: numbers
    // in the invariant culture (floats with up to 7 significant digits),
    // flags as "True" / "False", enums by name.
    template <class T> static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return kit::NumberFormat::Format(value);
        } else if constexpr (std::is_enum_v<T>) {
            return kit::EnumOf<T>().ToText(static_cast<uint64_t>(value));
        } else {
            return std::string(std::string_view(value));
        }
    }

private:
    template <class T> static T RemoveAt(std::vector<T>& list, size_t index) {
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
};

} // namespace Game::Core
