#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// On a typed field of a section: the sheet converter class its sheet needs
// instead of DefaultCsvConverter. Attach it when describing the field:
//
//     type.Field("Data", &Deserialized::Data).Json("Data")
//         .Attribute(CsvConverterAttribute(kit::TypeOf<MyCsvConverter>()));
struct CsvConverterAttribute {
    // Throws std::invalid_argument "<simple name> does not inherit
    // CsvConverterBase" for any other class.
    explicit CsvConverterAttribute(const kit::TypeInfo& converterType);

    const kit::TypeInfo* ConverterType = nullptr;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
