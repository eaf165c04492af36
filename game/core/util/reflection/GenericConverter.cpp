/*
 * Decides by assignability to the interface which classes count as polymorphic records, and
 * refuses every write by throwing.
 */
#include "game/core/util/reflection/GenericConverter.h"

#include "game/core/util/reflection/IContainConversionType.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

bool GenericConverter::CanConvert(const kit::TypeInfo& type) {
    return type.IsAssignableTo(kit::TypeOf<IContainConversionType>());
}

void GenericConverter::WriteJson(kit::JsonWriter& writer, const IContainConversionType& value) {
    // The casts only mark the parameters as used; nothing reaches the writer.
    static_cast<void>(writer);
    static_cast<void>(value);
    throw std::logic_error("GenericConverter does not write; the JSON layer writes polymorphic records itself");
}

} // namespace Game::Core
