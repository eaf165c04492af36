/*
 * Finds the longest row, then resizes the rows in place and moves the sheet out to the caller.
 * Rows of 3 and 1 cells under a 4-cell header both end with 4.
 */
#include "game/data/config/sheets/CsvRowSizeRectifier.h"

#include <algorithm>

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

CsvSheet CsvRowSizeRectifier::Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) {
    static_cast<void>(converter);
    size_t longest = 0;
    for (const CsvRow& row : sheet) {
        longest = std::max(longest, row.size());
    }
    for (CsvRow& row : sheet) {
        row.resize(longest);
    }
    return std::move(sheet);
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
