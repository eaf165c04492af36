#pragma once

#include <string_view>

#include "game/data/config/sections/progression/MissionProgressTypeName.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Lists a MissionProgressType member by its name and maps it to JSON by the
// value's name, through its twin. For the Describe functions of the records
// that carry one.
template <class T, Game::Core::MissionProgressType T::*Member>
void DescribeProgressType(kit::TypeBuilder<T>& type, std::string_view memberName, std::string_view jsonName) {
    type.Field(memberName, Member);
    type.Property(
            "", [](const T& record) { return static_cast<MissionProgressTypeName>(record.*Member); },
            [](T& record, MissionProgressTypeName value) {
                record.*Member = static_cast<Game::Core::MissionProgressType>(value);
            },
            kit::MemberAccess::Private)
        .Json(jsonName);
}

} // namespace Pellan::PellanKeltaIntegration::Load
