#pragma once

#include "game/data/config/sheets/CsvConverterBase.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// The converter of every typed field that names none: the sheet's JSON tree
// (CsvToJsonConverter) read with the configuration's own JSON settings.
class DefaultCsvConverter : public CsvConverterBase {
public:
    std::shared_ptr<void> ConvertInternal(CsvSheet& sheet, const CsvObjectType& objectType) override;

    static void Describe(kit::TypeBuilder<DefaultCsvConverter>& type);
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
