/*
 * Feeds hand-written sheets to the converter and checks either the container that comes out or the
 * exception. Sheet adds the headings, Convert runs the conversion, and Vehicles reduces the result
 * to its ids so that order can be compared. In a data row, cells 0 and 1 are the vehicle and the
 * upgrade type, and level n, counted from 0, starts at cell 2 + 4n, so the second level's points
 * cost stands in cell 9.
 */
#include "game/data/config/sheets/VehicleUpgradeConfigCsvConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/battle/player/types/VehicleUpgradeConfigurationDataContainer.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/data/config/sheets/ConversionUtil.h"
#include "kit/reflect/MemberInfo.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion::VehicleUpgradeConfigCsvConverter_test {
namespace {

using Game::Player::VehicleLevelData;
using Game::Player::VehicleUpgradeConfigurationData;
using Game::Player::VehicleUpgradeConfigurationDataContainer;
using Type = EAdsPlacementType;

// Two heading rows, then the sheet's data rows as authored.
CsvSheet Sheet(std::vector<CsvRow> rows) {
    // Exactly two rows, to match LeadingRows; with one fewer, the first data row would be
    // discarded as a heading.
    CsvSheet sheet{{"Vehicle", "Upgrade", "Level 1"}, {"", "", "increment", "shard", "amount", "points"}};
    for (CsvRow& row : rows) {
        sheet.push_back(std::move(row));
    }
    return sheet;
}

VehicleUpgradeConfigurationDataContainer Convert(const CsvSheet& sheet) {
    VehicleUpgradeConfigCsvConverter converter;
    return converter.Convert<VehicleUpgradeConfigurationDataContainer>(sheet);
}

std::vector<std::string> Vehicles(const VehicleUpgradeConfigurationDataContainer& container) {
    std::vector<std::string> ids;
    for (const VehicleUpgradeConfigurationData& entry : container.ShardedVehicleConfigurationData) {
        ids.push_back(entry.VehicleId);
    }
    return ids;
}

// A closing row of the last vehicle: the sheet's last cell of column A only
// ever closes the block that runs, it never starts one.
const CsvRow End = {"", "TorpedoReload", "0", "", "", "", "0"};

TEST(VehicleUpgradeSheet, TheTwoRowExampleGivesAPointsLevelAndAShardedLevel) {
    // The field's own converter, as the configuration tooling finds it.
    const kit::TypeInfo& section = kit::TypeOf<Load::VehicleUpgradeConfigurationDeserialized>();
    // Guards the index 0 below: an ASSERT leaves the test here, where an EXPECT would go on into
    // an empty list.
    ASSERT_FALSE(section.GetFields().empty());
    std::unique_ptr<CsvConverterBase> converter = ConversionUtil::GetConverter(*section.GetFields()[0]);
    ASSERT_NE(dynamic_cast<VehicleUpgradeConfigCsvConverter*>(converter.get()), nullptr);

    // Level one takes cells 2 to 5: increments 1 and 0, and 500 points from the first row. Level
    // two takes cells 6 to 9: increments 0 and 1, shard S, amount 10 and an empty points cell.
    const CsvSheet sheet = Sheet({{"GatoSubmarine", "TorpedoDamage", "1", "", "", "500", "0", "S", "10", ""},
                                  {"", "TorpedoSpeed", "0", "", "", "", "1", "", "", ""}});
    const auto container = converter->Convert<VehicleUpgradeConfigurationDataContainer>(sheet);
    ASSERT_EQ(container.ShardedVehicleConfigurationData.size(), 1u);
    const VehicleUpgradeConfigurationData& gato = container.ShardedVehicleConfigurationData[0];
    EXPECT_EQ(gato.VehicleId, "GatoSubmarine");
    EXPECT_EQ(gato.UpgradeTypes, (std::vector<Type>{Type::TorpedoDamage, Type::TorpedoSpeed}));
    ASSERT_EQ(gato.LevelData.size(), 2u);
    const VehicleLevelData& points = gato.LevelData[0];
    EXPECT_FALSE(points.IsSharded);
    EXPECT_EQ(points.UpgradePointsCost, 500u);
    // One count per row of the block, in row order, so a type that the level does not raise shows
    // as 0 and leaves no gap.
    EXPECT_EQ(points.IncrementCounts, (std::vector<uint32_t>{1, 0}));
    const VehicleLevelData& sharded = gato.LevelData[1];
    EXPECT_TRUE(sharded.IsSharded);
    EXPECT_EQ(sharded.RequiredShardId, "S");
    EXPECT_EQ(sharded.RequiredShardAmount, 10u);
    EXPECT_EQ(sharded.IncrementCounts, (std::vector<uint32_t>{0, 1}));
    // Two levels give 1 here, which fits the index of the last level and not the number of levels.
    EXPECT_EQ(container.GetMaximumQualityLevel("GatoSubmarine"), 1u);
}

TEST(VehicleUpgradeSheet, BlocksCommentsAndOrder) {
    // The first row has a bad vehicle and a bad type, yet does not fail the sheet, because nothing
    // above the first block is read. The comment row starts with blanks; if it were kept, its type
    // would fail the sheet from inside Zeppelin's block.
    const CsvSheet sheet = Sheet({
        {"notes above every vehicle", "Nonsense", "x"},
        {"Zeppelin", "GunDamage", "1", "", "", "300"},
        {"  // a comment between the rows", "Nonsense", "x"},
        {"", "GunReload", "2", "", "", ""},
        {"VIISubmarine", "TorpedoSpeed", "3", "", "", "100"},
        // A name used before continues the block above.
        {"Zeppelin", "TorpedoDamage", "4", "", "", ""},
        // A type listed twice in a block is kept once, its increments stay
        // one per row.
        {"", "TorpedoSpeed", "5", "", "", ""},
        {"1", "GunAccuracy", "6", "", "", "200"},
        End,
    });
    const auto container = Convert(sheet);
    // VIISubmarine is 1, "1" the same type by number, Zeppelin 11.
    EXPECT_EQ(Vehicles(container), (std::vector<std::string>{"VIISubmarine", "1", "Zeppelin"}));
    const auto& vii = container.ShardedVehicleConfigurationData[0];
    EXPECT_EQ(vii.UpgradeTypes, (std::vector<Type>{Type::TorpedoSpeed, Type::TorpedoDamage}));
    ASSERT_EQ(vii.LevelData.size(), 1u);
    EXPECT_EQ(vii.LevelData[0].UpgradePointsCost, 100u);
    // 3 is the block's own row, 4 the row that repeats Zeppelin's name and 5 the second
    // TorpedoSpeed row. Three counts stand against two types, so the lists cannot be paired by
    // index in such a block.
    EXPECT_EQ(vii.LevelData[0].IncrementCounts, (std::vector<uint32_t>{3, 4, 5}));
    const auto& byNumber = container.ShardedVehicleConfigurationData[1];
    EXPECT_EQ(byNumber.UpgradeTypes, (std::vector<Type>{Type::GunAccuracy, Type::TorpedoReload}))
        << "the closing row belongs to the last block";
    const auto& zeppelin = container.ShardedVehicleConfigurationData[2];
    EXPECT_EQ(zeppelin.UpgradeTypes, (std::vector<Type>{Type::GunDamage, Type::GunReload}));
    ASSERT_EQ(zeppelin.LevelData.size(), 1u);
    // Had the later Zeppelin row resumed this block, its 4 would follow here.
    EXPECT_EQ(zeppelin.LevelData[0].IncrementCounts, (std::vector<uint32_t>{1, 2}));
}

// Numbers that do not read end that vehicle's levels where they stand; the
// levels before stay, and so do the other vehicles.
TEST(VehicleUpgradeSheet, UnreadableNumbersEndOnlyThatVehiclesLevels) {
    struct Case {
        const char* name;
        CsvRow first;
        CsvRow second;
        size_t levels;
    };
    // The place of the bad cell decides the count. An empty cell 6 in the second row ends the
    // levels at level two, which leaves 1. The -1 and the word five sit in level one, which leaves
    // 0 although level two is readable. The 1.5 is level two's shard amount, which leaves 1: a
    // fraction is not rounded.
    const Case cases[] = {
        {"an empty increment", {"GatoSubmarine", "TorpedoDamage", "1", "", "", "5", "2", "", "", "6"},
         {"", "TorpedoSpeed", "1", "", "", "", "", "", "", ""}, 1},
        {"a negative increment", {"GatoSubmarine", "TorpedoDamage", "-1", "", "", "5", "2", "", "", "6"},
         {"", "TorpedoSpeed", "1", "", "", "", "1", "", "", ""}, 0},
        {"a points cost in words", {"GatoSubmarine", "TorpedoDamage", "1", "", "", "five", "2", "", "", "6"},
         {"", "TorpedoSpeed", "1", "", "", "", "1", "", "", ""}, 0},
        {"a shard amount that is no number", {"GatoSubmarine", "TorpedoDamage", "1", "", "", "5", "2", "S", "1.5", ""},
         {"", "TorpedoSpeed", "1", "", "", "", "1", "", "", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto container = Convert(Sheet({c.first, c.second, {"HipperCruiser", "GunDamage", "7", "", "", "9"}, End}));
        ASSERT_EQ(Vehicles(container), (std::vector<std::string>{"GatoSubmarine", "HipperCruiser"}));
        EXPECT_EQ(container.ShardedVehicleConfigurationData[0].LevelData.size(), c.levels);
        // Both types stay even in the cases where no level is left.
        EXPECT_EQ(container.ShardedVehicleConfigurationData[0].UpgradeTypes.size(), 2u);
        EXPECT_EQ(container.ShardedVehicleConfigurationData[1].LevelData.size(), 1u);
    }
}

TEST(VehicleUpgradeSheet, ABadUpgradeTypeOrALevelCutShortFailsTheWholeSheet) {
    struct Case {
        const char* name;
        CsvSheet sheet;
    };
    // In the case cut short, the 0 in cell 6 of End makes level two's increments readable for both
    // rows, so the level is not ended quietly before its cost is needed; the points cell 9 is then
    // beyond the eight cells of the widest data row.
    const Case cases[] = {
        {"an empty upgrade type", Sheet({{"GatoSubmarine", "TorpedoDamage", "1", "", "", "5"}, {"", "", "1"}, End})},
        {"an upgrade type in the wrong case",
         Sheet({{"GatoSubmarine", "torpedodamage", "1", "", "", "5"}, {"", "TorpedoSpeed", "1"}, End})},
        {"an upgrade type that is no type", Sheet({{"GatoSubmarine", "Torpedoes", "1", "", "", "5"}, End})},
        // Its increments read, the columns after them are not there.
        {"a level cut short", Sheet({{"GatoSubmarine", "TorpedoDamage", "1", "", "", "5", "1", ""}, End})},
        {"no upgrade-type column", CsvSheet{{"h"}, {"h"}, {"GatoSubmarine"}, {""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Convert(c.sheet), std::runtime_error);
    }
    // The sheet converts into the container only.
    VehicleUpgradeConfigCsvConverter converter;
    // Asks for the list that the container holds instead of the container itself.
    EXPECT_THROW(converter.Convert<std::vector<VehicleUpgradeConfigurationData>>(Sheet({End})), std::runtime_error);
}

TEST(VehicleUpgradeSheet, VehicleNamesAreCaseSensitiveAndAVehicleWhoseFirstLevelFailsKeepsItsEntry) {
    const auto container = Convert(Sheet({
        {"gatosubmarine", "TorpedoDamage", "1", "", "", "5"},
        {"HipperCruiser", "GunDamage", "x", "", "", "9"},
        End,
    }));
    // The lower-case name is no vehicle: its row lies above the first block
    // and is not read.
    ASSERT_EQ(Vehicles(container), (std::vector<std::string>{"HipperCruiser"}));
    // The x spoils the increment of level one, so no level is left, but the vehicle is still
    // listed. Readers of the container must be ready for an empty LevelData.
    EXPECT_TRUE(container.ShardedVehicleConfigurationData[0].LevelData.empty());
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion::VehicleUpgradeConfigCsvConverter_test
