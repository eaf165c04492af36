#pragma once

#include <memory>
#include <vector>

#include "game/data/config/sheets/CsvConverterBase.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// The vehicle upgrade sheet ("vehicle_upgrade_data"): after two heading rows,
// one row per vehicle and upgrade type, a vehicle's rows forming a block
// (its name in column A of the first row, the upgrade type in column B), then
// four columns per vehicle level: the levels of the row's type it grants, and
// from the block's first row the shard kind, the shard amount of a sharded
// level and the points cost of a points level.
//
// Comment rows ("//") go; the sheet is padded and read by column. Numbers
// that do not read end the vehicle's levels quietly at that level; an upgrade
// type that is no type (an empty cell included), or a level whose columns the
// sheet cuts short, fails the whole sheet. Vehicles come out in the order of
// their type numbers.
class VehicleUpgradeConfigCsvConverter final : public CsvConverterBase {
public:
    static constexpr size_t LeadingRows = 2;
    static constexpr size_t IncrementValuesOffset = 0;
    static constexpr size_t ShardIdOffset = 1;
    static constexpr size_t ShardAmountOffset = 2;
    static constexpr size_t PointCostOffset = 3;
    static constexpr size_t LevelGroupSize = 4;

    size_t RowsToDiscardFromBeginning() const override { return LeadingRows; }
    // Drops the headings and comments, pads the rows, turns columns into rows.
    std::vector<std::unique_ptr<ICsvPreprocessor>> GetCsvPreprocessors() const override;
    // A VehicleUpgradeConfigurationDataContainer; `objectType` must be that.
    std::shared_ptr<void> ConvertInternal(CsvSheet& sheet, const CsvObjectType& objectType) override;

    static void Describe(kit::TypeBuilder<VehicleUpgradeConfigCsvConverter>& type);
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
