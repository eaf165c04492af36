#pragma once

#include "game/data/config/sheets/ICsvPreprocessor.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// Swaps rows and columns: output row j holds cell j of every input row that
// has one, in row order. For sheets laid out by column (custom converters).
class CsvTransposer final : public ICsvPreprocessor {
public:
    CsvSheet Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) override;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
