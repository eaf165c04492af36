#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kit/reflect/EnumInfo.h"

namespace kit {

// Names an enum's values, from a free function next to the enum (found by
// argument-dependent lookup; declare it in the enum's header):
//
//     void Describe(kit::EnumBuilder<CurrencyType>& e);   // header
//
//     void Describe(kit::EnumBuilder<CurrencyType>& e) {  // .cpp
//         e.Name("Game.Data.CurrencyType")
//             .Values({{CurrencyType::UpgradePoints, "UpgradePoints"}, {CurrencyType::GoldHammers, "GoldHammers"}});
//     }
template <class E>
class EnumBuilder {
    static_assert(std::is_enum_v<E>, "EnumBuilder describes enums");

public:
    explicit EnumBuilder(EnumInfo& info) : _edit{info} {}

    EnumBuilder& Name(std::string_view fullName) {
        _edit.SetFullName(fullName);
        return *this;
    }
    // A set of bit flags: combinations are written as "A, B".
    EnumBuilder& Flags() {
        _edit.SetFlags();
        return *this;
    }
    EnumBuilder& Value(E value, std::string_view name) {
        _edit.Add(static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(value)), name);
        return *this;
    }
    EnumBuilder& Values(std::initializer_list<std::pair<E, std::string_view>> values) {
        for (const auto& [value, name] : values) {
            Value(value, name);
        }
        return *this;
    }

private:
    EnumInfo::Edit _edit;
};

} // namespace kit
