/*
 * Copies nothing: the rows that stay are moved into a new sheet, in their old order, and the input
 * is left with emptied rows.
 */
#include "game/data/config/sheets/CsvRowDiscarder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "kit/dotnet/InvariantText.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

bool CsvRowDiscarder::IsCommentRow(const CsvRow& row) {
    // An empty row has no first cell to look at and is kept.
    return !row.empty() && kit::InvariantText::TrimWhite(row.front()).starts_with("//");
}

CsvSheet CsvRowDiscarder::Preprocess(CsvSheet& sheet, const CsvConverterBase& converter) {
    static_cast<void>(converter);
    // Must come before the subtraction in reserve, which would wrap for a sheet shorter than the
    // count. A sheet of exactly that many rows gives an empty result.
    if (sheet.size() < _rowsToDiscard) {
        throw std::runtime_error("The sheet has " + std::to_string(sheet.size()) + " rows; " +
                                 std::to_string(_rowsToDiscard) + " leading rows were to be dropped");
    }
    CsvSheet kept;
    kept.reserve(sheet.size() - _rowsToDiscard);
    for (size_t i = _rowsToDiscard; i < sheet.size(); ++i) {
        if (!IsCommentRow(sheet[i])) {
            kept.push_back(std::move(sheet[i]));
        }
    }
    return kept;
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
