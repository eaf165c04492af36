/*
 * Turns columns into rows in two passes: the first finds the longest row, which sizes the result,
 * and the second appends each cell to the output row of its column.
 */
#include "game/data/config/sheets/CsvTransposer.h"

#include <algorithm>

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

CsvSheet CsvTransposer::Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) {
    static_cast<void>(converter);
    size_t longest = 0;
    for (const CsvRow& row : sheet) {
        longest = std::max(longest, row.size());
    }
    CsvSheet transposed(longest);
    for (const CsvRow& row : sheet) {
        for (size_t column = 0; column < row.size(); ++column) {
            // Appending closes the gaps of short rows: {a,b}, {c}, {d,e} gives {a,c,d}, {b,e}.
            transposed[column].push_back(row[column]);
        }
    }
    return transposed;
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
