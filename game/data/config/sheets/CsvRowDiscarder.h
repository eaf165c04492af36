#pragma once

#include <cstddef>

#include "game/data/config/sheets/ICsvPreprocessor.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// Drops the sheet's leading rows (titles, notes), then every remaining row
// whose first cell, trimmed, begins with "//". A row whose first cell is
// empty stays: it continues the list item above it.
class CsvRowDiscarder final : public ICsvPreprocessor {
public:
    explicit CsvRowDiscarder(size_t rowsToDiscard) : _rowsToDiscard(rowsToDiscard) {}

    // Throws std::runtime_error when the sheet has fewer rows than it drops.
    CsvSheet Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) override;

    static bool IsCommentRow(const CsvRow& row);

private:
    size_t _rowsToDiscard;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
