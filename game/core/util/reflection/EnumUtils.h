#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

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
};

} // namespace Game::Core
