/*
 * Checks a converter class once, when a field is being described, and keeps a pointer to its type
 * info, so a class that does not derive from CsvConverterBase is refused before a sheet reaches
 * it.
 */
#include "game/data/config/sheets/CsvConverterAttribute.h"

#include <stdexcept>

#include "game/data/config/sheets/CsvConverterBase.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

CsvConverterAttribute::CsvConverterAttribute(const kit::TypeInfo& converterType) {
    if (!converterType.IsSubclassOf(kit::TypeOf<CsvConverterBase>())) {
        throw std::invalid_argument(converterType.Name() + " does not inherit CsvConverterBase");
    }
    // Borrowed, not owned: the type info must outlive the attribute.
    ConverterType = &converterType;
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
