/*
 * Reads a sheet of vehicle upgrades in which blocks of rows belong to vehicles and groups of
 * columns to levels. The preprocessors transpose it, so from then on sheet[c][r] is column c, row
 * r as laid out by its editors. ConvertInternal lets FindBlocks cut the name column into row
 * ranges, reads the upgrade types of each range from the second column and its levels through
 * ReadLevels, and sorts the entries by vehicle. Unknown upgrade types and absent columns or cells
 * throw, while a number that does not read just ends the levels of that vehicle.
 */
#include "game/data/config/sheets/VehicleUpgradeConfigCsvConverter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/battle/player/types/VehicleLevelData.h"
#include "game/battle/player/types/VehicleUpgradeConfigurationData.h"
#include "game/battle/player/types/VehicleUpgradeConfigurationDataContainer.h"
#include "game/data/config/sheets/CsvRowDiscarder.h"
#include "game/data/config/sheets/CsvRowSizeRectifier.h"
#include "game/data/config/sheets/CsvTransposer.h"
#include "kit/dotnet/InvariantParse.h"
#include "kit/dotnet/InvariantText.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {
namespace {

using Game::Player::PlayerVehicleType;
using Game::Player::VehicleLevelData;
using Game::Player::VehicleUpgradeConfigurationData;
using Game::Player::VehicleUpgradeConfigurationDataContainer;

// A name exactly as declared, or a number of the enum's underlying type: the
// sheet's names are case-sensitive.
template <class E> std::optional<E> ParseExact(std::string_view cell) {
    const std::string_view text = kit::InvariantText::TrimWhite(cell);
    const kit::EnumInfo& info = kit::EnumOf<E>();
    // Names are tried before numbers. Text that is neither gives nullopt, which FindBlocks takes
    // as "no vehicle starts here" and ConvertInternal, for upgrade types, as an error.
    for (const kit::EnumInfo::Entry& entry : info.Entries()) {
        if (entry.name == text) {
            return static_cast<E>(entry.bits);
        }
    }
    int64_t number = 0;
    if (kit::InvariantParse::TryParse(text, number) && info.InRange(number)) {
        return static_cast<E>(number);
    }
    return std::nullopt;
}

// A range of sheet rows with both ends included, so a block of one row has first equal to last.
struct Block {
    std::string name;
    size_t first = 0;
    size_t last = 0;
};

// The rows of a vehicle block, each one starting at a vehicle name not used
// before; a repeated name continues the block above. The last cell closes
// the running block without being looked at itself.
std::vector<Block> FindBlocks(const CsvRow& names) {
    // With A and B as vehicle names, the column A, "", "", B, "", "" gives A rows 0 to 2 and B
    // rows 3 to 5: finding B closes A at row 2, and the final cell closes B at row 5. Rows before
    // the first vehicle name belong to no block.
    std::vector<Block> blocks;
    bool open = false;
    // An empty column never enters the loop, so the size() - 1 below cannot wrap around.
    for (size_t i = 0; i < names.size(); ++i) {
        if (i == names.size() - 1) {
            if (open) {
                blocks.back().last = i;
            }
            break;
        }
        const std::string& cell = names[i];
        if (!ParseExact<PlayerVehicleType>(cell)) {
            continue;
        }
        const bool used = std::any_of(blocks.begin(), blocks.end(), [&cell](const Block& b) { return b.name == cell; });
        if (used) {
            continue;
        }
        // An open block began at an earlier cell, so i - 1 is at least its first row.
        if (open && i > 0) {
            blocks.back().last = i - 1;
        }
        // The end is provisional; the next new vehicle or the final cell overwrites it.
        blocks.push_back({cell, i, i});
        open = true;
    }
    return blocks;
}

// Returns a reference into the sheet, which must stay unchanged while the caller holds it. After
// transposing, a column of the authored sheet is one CsvRow, so this is a plain index.
const CsvRow& Column(const CsvSheet& sheet, size_t index, const std::string& what) {
    if (index >= sheet.size()) {
        throw std::runtime_error("The vehicle upgrade sheet has no column " + std::to_string(index) + " (" + what +
                                 ")");
    }
    return sheet[index];
}

const std::string& Cell(const CsvSheet& sheet, size_t column, size_t row, const std::string& what) {
    const CsvRow& cells = Column(sheet, column, what);
    if (row >= cells.size()) {
        throw std::runtime_error("The vehicle upgrade sheet has no row " + std::to_string(row) + " in column " +
                                 std::to_string(column) + " (" + what + ")");
    }
    return cells[row];
}

// The block's levels in order, up to the first level whose numbers do not
// read. Group g sits in the transposed rows 2 + 4g .. 5 + 4g.
std::vector<VehicleLevelData> ReadLevels(const CsvSheet& sheet, const Block& block, const std::string& vehicle) {
    constexpr size_t FirstGroupRow = 2;
    const size_t groupRows = sheet.size() > FirstGroupRow ? sheet.size() - FirstGroupRow : 0;
    // 0.25 stands for one group out of four rows and has to change together with LevelGroupSize.
    // Rounding up counts an incomplete last group too: 9 transposed rows leave 7 after the first
    // two, 1.75 becomes 2 groups, and the second starts at row 6. Touching the cell it lacks
    // throws in Cell, unless an earlier number already ended the reading.
    const auto groupCount = static_cast<size_t>(std::ceil(static_cast<double>(groupRows) * 0.25));
    std::vector<VehicleLevelData> levels;
    for (size_t group = 0; group < groupCount; ++group) {
        const size_t at = FirstGroupRow + group * VehicleUpgradeConfigCsvConverter::LevelGroupSize;
        const std::string level = vehicle + "'s level " + std::to_string(group + 1);
        std::vector<uint32_t> increments;
        // Each row of the block gives one increment, in sheet order, while shard kind, shard
        // amount and points cost are taken from the block's first row only.
        for (size_t row = block.first; row <= block.last; ++row) {
            uint32_t value = 0;
            if (!kit::InvariantParse::TryParse(
                    Cell(sheet, at + VehicleUpgradeConfigCsvConverter::IncrementValuesOffset, row, level), value)) {
                // Only complete levels are returned: the increments gathered so far for this group
                // are dropped, and later groups are not looked at. An empty group therefore marks
                // the end of a vehicle with fewer levels than others.
                return levels;
            }
            increments.push_back(value);
        }
        const std::string& shardId =
            Cell(sheet, at + VehicleUpgradeConfigCsvConverter::ShardIdOffset, block.first, level + ", shard kind");
        // The shard kind chooses the price: empty means the level costs points, any other text
        // means an amount of that shard. The cell of the form not chosen is not read, so it may
        // hold anything.
        if (shardId.empty()) {
            uint32_t cost = 0;
            if (!kit::InvariantParse::TryParse(Cell(sheet, at + VehicleUpgradeConfigCsvConverter::PointCostOffset,
                                                    block.first, level + ", points cost"),
                                               cost)) {
                return levels;
            }
            levels.emplace_back(cost, std::move(increments));
        } else {
            uint32_t amount = 0;
            if (!kit::InvariantParse::TryParse(Cell(sheet, at + VehicleUpgradeConfigCsvConverter::ShardAmountOffset,
                                                    block.first, level + ", shard amount"),
                                               amount)) {
                return levels;
            }
            levels.emplace_back(shardId, amount, std::move(increments));
        }
    }
    return levels;
}

} // namespace

std::vector<std::unique_ptr<ICsvPreprocessor>> VehicleUpgradeConfigCsvConverter::GetCsvPreprocessors() const {
    std::vector<std::unique_ptr<ICsvPreprocessor>> chain;
    chain.push_back(std::make_unique<CsvRowDiscarder>(RowsToDiscardFromBeginning()));
    chain.push_back(std::make_unique<CsvRowSizeRectifier>());
    // Has to come last: the transposer closes the gaps of short rows, which would move cells to a
    // wrong row index, so the row sizes are dealt with first.
    chain.push_back(std::make_unique<CsvTransposer>());
    return chain;
}

std::shared_ptr<void> VehicleUpgradeConfigCsvConverter::ConvertInternal(CsvSheet& sheet,
                                                                        const CsvObjectType& objectType) {
    // The caller takes the result as the type it asked for.
    if (objectType.CppType() != typeid(VehicleUpgradeConfigurationDataContainer)) {
        throw std::runtime_error("The vehicle upgrade sheet converts into VehicleUpgradeConfigurationDataContainer, not " +
                                 objectType.Name());
    }
    // Both references point into the sheet, which is left unmodified until the entries are built.
    const CsvRow& names = Column(sheet, 0, "vehicle names");
    const CsvRow& types = Column(sheet, 1, "upgrade types");
    std::vector<VehicleUpgradeConfigurationData> entries;
    for (const Block& block : FindBlocks(names)) {
        std::vector<EAdsPlacementType> upgradeTypes;
        for (size_t row = block.first; row <= block.last; ++row) {
            // The two branches differ in kind, so the result is a temporary string that the const
            // reference keeps alive for the loop body, including the error message. A row beyond
            // the types column counts as empty text.
            const std::string& cell = row < types.size() ? types[row] : std::string();
            const std::optional<EAdsPlacementType> type = ParseExact<EAdsPlacementType>(cell);
            if (!type) {
                // Rows are counted from 1 in the message, starting after the discarded leading
                // rows.
                throw std::runtime_error("The vehicle upgrade sheet's data row " + std::to_string(row + 1) + " of " +
                                         block.name + " names no upgrade type: \"" + cell + "\"");
            }
            // A type named twice in a block is listed once, at its first position.
            if (std::find(upgradeTypes.begin(), upgradeTypes.end(), *type) == upgradeTypes.end()) {
                upgradeTypes.push_back(*type);
            }
        }
        entries.emplace_back(block.name, std::move(upgradeTypes), ReadLevels(sheet, block, block.name));
    }
    // Orders the entries by the numeric value of the vehicle type, not by name; entries with equal
    // values keep their sheet order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // Every block's name read as a vehicle type when it was found.
        return static_cast<int>(*ParseExact<PlayerVehicleType>(a.VehicleId)) <
               static_cast<int>(*ParseExact<PlayerVehicleType>(b.VehicleId));
    });
    return std::make_shared<VehicleUpgradeConfigurationDataContainer>(std::move(entries));
}

void VehicleUpgradeConfigCsvConverter::Describe(kit::TypeBuilder<VehicleUpgradeConfigCsvConverter>& type) {
    type.Name("Pellan.PellanKeltaIntegration.RemoteConfig.Conversion.VehicleUpgradeConfigCsvConverter")
        .Base<CsvConverterBase>();
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion

KIT_REGISTER_TYPE(Pellan::PellanKeltaIntegration::RemoteConfig::Conversion::VehicleUpgradeConfigCsvConverter)
