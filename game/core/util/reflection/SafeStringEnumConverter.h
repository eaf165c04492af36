#pragma once

#include <type_traits>

#include "kit/json/JsonCodec.h"

namespace Game::Core {

// Enums in JSON by name. Reading never fails: a name the enum lacks, a null,
// or a value that is neither a name nor a number in range gives the member
// whose value is 0, with one logged error. Numbers are accepted as well.
class SafeStringEnumConverter {
public:
    template <class E> static void WriteJson(kit::JsonWriter& writer, E value) {
        static_assert(std::is_enum_v<E>);
        kit::JsonCodec::Write(writer, value);
    }

    template <class E> static E ReadJson(const kit::JsonValue& json, kit::JsonReadContext& ctx) {
        static_assert(std::is_enum_v<E>);
        E value{};
        kit::JsonCodec::Read(json, value, ctx);
        return value;
    }
};

} // namespace Game::Core
