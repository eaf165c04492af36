/*
 * Removes columns in two steps: it collects the indices of the columns whose types cell
 * ConversionUtil::GetType recognizes, then rebuilds each row from those indices.
 */
#include "game/data/config/sheets/TypeBasedCsvColumnDiscarder.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/config/sheets/ConversionUtil.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

CsvSheet TypeBasedCsvColumnDiscarder::Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) {
    static_cast<void>(converter);
    if (_typesRowIndex >= sheet.size()) {
        throw std::runtime_error("The sheet has no types row (row " + std::to_string(_typesRowIndex) +
                                 " after the leading rows)");
    }
    const CsvRow& types = sheet[_typesRowIndex];
    std::vector<size_t> kept;
    // The types row sets the width: cells to the right of its end are dropped in the other rows
    // too.
    for (size_t column = 0; column < types.size(); ++column) {
        if (ConversionUtil::GetType(types[column])) {
            kept.push_back(column);
        }
    }
    CsvSheet result;
    result.reserve(sheet.size());
    for (const CsvRow& row : sheet) {
        // One index list serves all rows, the types row included, which keeps the columns aligned.
        result.push_back(ConversionUtil::GetElementsAtIndices(row, kept));
    }
    return result;
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
