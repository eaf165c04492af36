#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kit/core/Ascii.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

class EnumUtils {
public:
    // One of T's declared (described) members, drawn with the engine's shared
    // generator over the members in ascending value order.
    template <class T> static T RandomEnumValue() {
        static_assert(std::is_enum_v<T>);
        using U = std::underlying_type_t<T>;
        std::vector<T> members;
        for (const auto& entry : kit::EnumOf<T>().Entries()) {
            const T value = static_cast<T>(static_cast<U>(entry.bits));
            if (std::find(members.begin(), members.end(), value) == members.end()) {
                members.push_back(value);
            }
        }
        std::sort(members.begin(), members.end(), [](T a, T b) { return static_cast<U>(a) < static_cast<U>(b); });
        if (members.empty()) {
            return T{};
        }
        const int32_t index = kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(members.size()));
        return members[static_cast<size_t>(index)];
    }

    // One of T's declared members by its name (exactly, or in any letter case
    // when `ignoreCase`) or by its number; none for anything else. Unlike the
    // JSON layer, a number without a member is refused: configuration that
    // names a currency or a panel that does not exist must not get one.
    template <class T> static std::optional<T> TryParse(std::string_view text, bool ignoreCase) {
        static_assert(std::is_enum_v<T>);
        using U = std::underlying_type_t<T>;
        const kit::EnumInfo& info = kit::EnumOf<T>();
        for (const auto& entry : info.Entries()) {
            if (entry.name == text || (ignoreCase && kit::Ascii::EqualsIgnoringCase(entry.name, text))) {
                return static_cast<T>(static_cast<U>(entry.bits));
            }
        }
        int64_t number = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, error] = std::from_chars(text.data(), end, number);
        if (text.empty() || error != std::errc() || ptr != end) {
            return std::nullopt;
        }
        const auto value = static_cast<T>(static_cast<U>(number));
        if (static_cast<int64_t>(static_cast<U>(value)) != number ||
            !info.NameOf(static_cast<uint64_t>(static_cast<int64_t>(static_cast<U>(value))))) {
            return std::nullopt;
        }
        return value;
    }
};

} // namespace Game::Core
