/*
 * Turns the random rewards' sheet into a pool and its draw tables. The preprocessors run first and
 * lay the sheet on its side, so ConvertInternal finds each authored column as one row, with the
 * header in cell 0 and the pool from cell 1 on. Cells are taken by position, so the rows must stay
 * aligned for a weight to meet its reward.
 */
#include "game/data/config/sections/lootbox/RandomRewardsConfigCsvConverter.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"
#include "game/data/config/sheets/CsvTransposer.h"
#include "kit/dotnet/InvariantParse.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

using RemoteConfig::Conversion::CsvRow;
using RemoteConfig::Conversion::CsvSheet;

// After the sheet is turned: the type column, the combined ids, the
// multipliers, then the tables.
constexpr size_t RewardIdsRow = 1;
constexpr size_t MultipliersRow = 2;
// Tables run from here to the last row: a turned sheet of 5 rows holds 2 tables.
constexpr size_t FirstTableRow = 3;

// Cell 0 of every turned row is the header row's.
constexpr size_t FirstPoolCell = 1;

int32_t MultiplierOf(const std::string& cell) {
    int32_t value = 0;
    // The fallback is written out instead of returning value, so the result doesn't depend on what
    // a failed parse leaves there.
    return kit::InvariantParse::TryParse(cell, value) ? value : 1;
}

float WeightOf(const std::string& cell) {
    float value = 0.0f;
    return kit::InvariantParse::TryParse(cell, value) ? value : 0.0f;
}

std::vector<std::string> PoolCells(const CsvRow& row) {
    // The size test also protects the iterator arithmetic: on an empty row, begin() + 1 would lie
    // past the end. A row with just a header gives no cells.
    return row.size() > FirstPoolCell ? std::vector<std::string>(row.begin() + FirstPoolCell, row.end())
                                      : std::vector<std::string>{};
}

} // namespace

std::vector<std::unique_ptr<RemoteConfig::Conversion::ICsvPreprocessor>>
RandomRewardsConfigCsvConverter::GetCsvPreprocessors() const {
    std::vector<std::unique_ptr<RemoteConfig::Conversion::ICsvPreprocessor>> chain;
    // Has to come first: the shared steps work on rows, and before the turn those are rewards, not
    // columns.
    chain.push_back(std::make_unique<RemoteConfig::Conversion::CsvTransposer>());
    for (auto& shared : CsvConverterBase::GetCsvPreprocessors()) {
        chain.push_back(std::move(shared));
    }
    return chain;
}

std::shared_ptr<void>
RandomRewardsConfigCsvConverter::ConvertInternal(CsvSheet& sheet,
                                                 const RemoteConfig::Conversion::CsvObjectType& objectType) {
    // The result travels as shared_ptr<void>, which carries no type to check later, so a caller
    // expecting another type must be stopped here.
    if (objectType.CppType() != std::type_index(typeid(RandomRewardConfigData))) {
        throw std::runtime_error("The random rewards' sheet converts into RandomRewardConfigData, not " +
                                 objectType.Name());
    }
    // Three rows are enough; a sheet without table columns gives a pool with no DrawConfigs.
    if (sheet.size() <= MultipliersRow) {
        throw std::runtime_error("The random rewards' sheet has " + std::to_string(sheet.size()) +
                                 " typed columns; it needs the type, the reward ids and the multipliers");
    }
    auto data = std::make_shared<RandomRewardConfigData>();
    data->RewardIds = PoolCells(sheet[RewardIdsRow]);
    for (const std::string& cell : PoolCells(sheet[MultipliersRow])) {
        data->Multipliers.push_back(MultiplierOf(cell));
    }
    // Row lengths are not compared here; that check belongs to RandomRewardConfigData::FindFault.
    for (size_t row = FirstTableRow; row < sheet.size(); ++row) {
        RandomDrawConfig& table = data->DrawConfigs.emplace_back();
        table.RandomDrawId = sheet[row].empty() ? std::string() : sheet[row][0];
        for (const std::string& cell : PoolCells(sheet[row])) {
            table.Weights.push_back(WeightOf(cell));
        }
    }
    return data;
}

void RandomRewardsConfigCsvConverter::Describe(kit::TypeBuilder<RandomRewardsConfigCsvConverter>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RandomRewardsConfigCsvConverter")
        .Base<RemoteConfig::Conversion::CsvConverterBase>();
}

} // namespace Pellan::PellanKeltaIntegration::Load

KIT_REGISTER_TYPE(Pellan::PellanKeltaIntegration::Load::RandomRewardsConfigCsvConverter)
