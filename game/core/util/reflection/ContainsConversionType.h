#pragma once

#include <string>
#include <string_view>

#include "game/core/util/reflection/IContainConversionType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// The base of polymorphic configuration records (the abilities' settings).
// Just before a record is written its QualifiedName becomes the full name of
// its run-time class, so every written record names its concrete class; a
// member declared as a base class and held by std::shared_ptr is read back as
// the class named there. Derived classes describe themselves with
// `type.Base<...>()` and register up front (kit::RegisterTypes), since they
// are found by name.
class ContainsConversionType : public IContainConversionType {
public:
    std::string QualifiedName; // JSON "type_name"

    std::string_view GetQualifiedName() const override { return QualifiedName; }
    const kit::TypeInfo* Type() const override;
    void OnSerializing();

    static void Describe(kit::TypeBuilder<ContainsConversionType>& type);
};

} // namespace Game::Core
