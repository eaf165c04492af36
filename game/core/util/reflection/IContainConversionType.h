#pragma once

#include <string_view>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// A polymorphic record: its JSON names its concrete class under "type_name",
// and reading builds that class (see GenericConverter).
class IContainConversionType {
public:
    virtual ~IContainConversionType() = default;
    // The full name of the record's concrete class.
    virtual std::string_view GetQualifiedName() const = 0;
    // The registered class of that name; null when the game has none.
    virtual const kit::TypeInfo* Type() const = 0;

    static void Describe(kit::TypeBuilder<IContainConversionType>& type);

protected:
    IContainConversionType() = default;
    IContainConversionType(const IContainConversionType&) = default;
    IContainConversionType& operator=(const IContainConversionType&) = default;
};

} // namespace Game::Core
