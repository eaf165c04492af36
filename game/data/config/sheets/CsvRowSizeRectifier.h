#pragma once

#include "game/data/config/sheets/ICsvPreprocessor.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// Pads every row with empty texts to the length of the longest row, so a
// sheet export that cut trailing empty cells reads as the sheet looked.
class CsvRowSizeRectifier final : public ICsvPreprocessor {
public:
    CsvSheet Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) override;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
