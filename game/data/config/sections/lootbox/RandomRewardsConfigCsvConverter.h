#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/data/config/sheets/CsvConverterBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The random draws' authoring sheet, one row per pool reward: a notes column,
// the type column (only rows with "int", "bool", "float" or "string" there
// count; the first of them is the header row), the combined ids, the
// multipliers (a cell that is no whole number counts as 1), then one column
// per draw table, its header the table's id and its cells the weights (a
// cell that is no number counts as 0). A column whose first cell begins
// with "//" is a comment. The sheet is turned on its side first, so the
// shared steps drop columns where they would drop rows.
class RandomRewardsConfigCsvConverter final : public RemoteConfig::Conversion::CsvConverterBase {
public:
    size_t RowsToDiscardFromBeginning() const override { return 1; }
    // The type column; the sheet has no paths.
    size_t TypesRowIndex() const override { return 1; }
    size_t PathsRowIndex() const override { return 1; }

    std::vector<std::unique_ptr<RemoteConfig::Conversion::ICsvPreprocessor>> GetCsvPreprocessors() const override;
    // Throws std::runtime_error for a type other than RandomRewardConfigData
    // and for a sheet without its multipliers column.
    std::shared_ptr<void> ConvertInternal(RemoteConfig::Conversion::CsvSheet& sheet,
                                          const RemoteConfig::Conversion::CsvObjectType& objectType) override;

    static void Describe(kit::TypeBuilder<RandomRewardsConfigCsvConverter>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
