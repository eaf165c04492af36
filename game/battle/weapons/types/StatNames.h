#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

// The identifier of a stat is the name of its stat-type member ("Damage").
// Stats are read many times a frame, so the names of a stat enum are made
// once per enum type and handed out by reference; a value without a member
// reads as its number, as the runtime writes such a value.
struct StatNames {
    template <class T>
    requires std::is_enum_v<T>
    static const std::string& Of(T value) {
        static_assert(sizeof(T) == 1, "stat types are one-byte enums");
        static const std::array<std::string, 256> names = Build<T>();
        return names[static_cast<uint8_t>(value)];
    }

private:
    template <class T> static std::array<std::string, 256> Build() {
        const kit::EnumInfo& info = kit::EnumOf<T>();
        std::array<std::string, 256> names;
        for (int i = 0; i < 256; ++i) {
            const auto bits = static_cast<uint64_t>(static_cast<std::underlying_type_t<T>>(i));
            names[static_cast<size_t>(i)] = info.ToText(bits);
        }
        return names;
    }
};

} // namespace Game::Weapons
