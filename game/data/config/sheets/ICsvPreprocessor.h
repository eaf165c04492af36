#pragma once

#include "game/data/config/sheets/CsvSheet.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

class CsvConverterBase;

// One cleaning step of a sheet before it is converted. It returns the new
// sheet and may change the one it is given.
class ICsvPreprocessor {
public:
    virtual ~ICsvPreprocessor() = default;
    virtual CsvSheet Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) = 0;

protected:
    ICsvPreprocessor() = default;
    ICsvPreprocessor(const ICsvPreprocessor&) = default;
    ICsvPreprocessor& operator=(const ICsvPreprocessor&) = default;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
