// The vehicle, weapon and upgrade sections: their records, lookups and
// written forms, and the defaults the game ships.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/battle/player/types/UpgradeTypes.h"
#include "game/battle/player/types/VehicleBlueprintContainer.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::VehicleSections_test {
namespace {

using Game::Data::CurrencyType;
using RemoteConfig::testing::ConfigTestbed;

// A purchase record as text, and the options it must offer in their exact order.
struct PurchaseCase {
    const char* json;
    std::vector<PurchaseOption> options;
};

// The second case leaves out currency_type and so gets UpgradePoints, while its stray shard_id
// adds no option. The third gives the type as the number 2 instead of a name. The last has a cost
// but no purchase_type, so nothing is offered.
TEST(VehiclePurchaseConfigurationData, OffersEachWayItIsBoughtCurrencyFirst) {
    const PurchaseCase cases[] = {
        {R"({"purchase_type": "Currency, Shard", "currency_type": "GoldHammers", "currency_cost": 900,
             "shard_id": "GatoSubmarine", "shard_cost": 30})",
         {{PurchaseType::Currency, "GoldHammers", 900}, {PurchaseType::Shard, "GatoSubmarine", 30}}},
        {R"({"purchase_type": "Currency", "currency_cost": 50, "shard_id": "stray"})",
         {{PurchaseType::Currency, "UpgradePoints", 50}}},
        {R"({"purchase_type": 2, "shard_id": "Zeppelin", "shard_cost": 5})", {{PurchaseType::Shard, "Zeppelin", 5}}},
        {R"({"currency_cost": 50})", {}},
    };
    for (const PurchaseCase& c : cases) {
        // A new record for each case keeps one case's values from leaking into the next, since
        // keys absent from the text leave the members at their defaults.
        VehiclePurchaseConfigurationData data;
        ASSERT_TRUE(kit::Json::Populate(c.json, data)) << c.json;
        EXPECT_EQ(data.PurchaseOptions(), c.options) << c.json;
        // Currency comes first whenever it is offered, so looking at the front option is enough.
        // The empty check has to come first, as front() on an empty list is undefined.
        EXPECT_EQ(data.HasCurrency(), !c.options.empty() && c.options.front().PurchaseType == PurchaseType::Currency);
    }
}

// Text to read and the exact text to be written back, including key order and the lack of spaces.
struct WrittenCase {
    const char* read;
    const char* written;
};

// An ASSERT leaves only this helper, so after a record that cannot be read the calling test goes
// on with its next case.
template <class T> void ExpectWritten(const WrittenCase& c) {
    T data;
    ASSERT_TRUE(kit::Json::Populate(c.read, data)) << c.read;
    EXPECT_EQ(kit::Json::Serialize(data), c.written) << c.read;
}

// Reads records that carry values their kind has no use for and expects those values to be gone
// from the written text. The records come from three sections, and each has its own rule for what
// is left out.
TEST(VehicleSectionRecords, AreWrittenWithOnlyWhatTheirKindUses) {
    // A is sold for shards only, so its Zeradov price of 7 disappears; B is the reverse. C has no
    // purchase type and keeps just its id. The last keeps both prices but writes no currency_type,
    // because UpgradePoints is the default.
    const WrittenCase purchases[] = {
        {R"({"vehicle_id": "A", "purchase_type": "Shard", "currency_type": "Zeradov", "currency_cost": 7,
             "shard_id": "A", "shard_cost": 3})",
         R"({"vehicle_id":"A","purchase_type":"Shard","shard_id":"A","shard_cost":3})"},
        {R"({"vehicle_id": "B", "purchase_type": "Currency", "currency_type": "Key", "currency_cost": 2,
             "shard_id": "B", "shard_cost": 3})",
         R"({"vehicle_id":"B","purchase_type":"Currency","currency_type":"Key","currency_cost":2})"},
        {R"({"vehicle_id": "C", "currency_cost": 5})", R"({"vehicle_id":"C"})"},
        {R"({"purchase_type": "Currency, Shard", "currency_cost": 1, "shard_id": "D", "shard_cost": 1})",
         R"({"purchase_type":"Currency, Shard","shard_id":"D","currency_cost":1,"shard_cost":1})"},
    };
    for (const WrittenCase& c : purchases) {
        ExpectWritten<VehiclePurchaseConfigurationData>(c);
    }
    // Access keeps neither id, and the other two kinds keep the one that belongs to them. C gives
    // its ids as numbers, and the offer's 1 is written back by name as "veterans_day". D shows
    // that Regular is not written at all.
    const WrittenCase unlocks[] = {
        {R"({"vehicle_id": "A", "unlock_type": "Access", "calendar_id": "may_2024", "infinite_offer_id": "veterans_day"})",
         R"({"vehicle_id":"A","unlock_type":"Access"})"},
        {R"({"vehicle_id": "B", "unlock_type": "RewardsCalendar", "calendar_id": "may_2024",
             "infinite_offer_id": "veterans_day"})",
         R"({"vehicle_id":"B","unlock_type":"RewardsCalendar","calendar_id":"may_2024"})"},
        {R"({"vehicle_id": "C", "unlock_type": "InfiniteOffer", "calendar_id": 3, "infinite_offer_id": 1})",
         R"({"vehicle_id":"C","unlock_type":"InfiniteOffer","infinite_offer_id":"veterans_day"})"},
        {R"({"vehicle_id": "D", "unlock_type": "Regular"})", R"({"vehicle_id":"D"})"},
    };
    for (const WrittenCase& c : unlocks) {
        ExpectWritten<VehicleUnlockConfigurationData>(c);
    }
    // The sharded level loses its points cost, and its shard amount of 0 is written as 1. The
    // points level loses both shard members. Unlike the purchase records, false and an empty
    // upgrades list are still written.
    const WrittenCase levels[] = {
        {R"({"is_sharded": true, "shard_id": "S", "shard_amount": 0, "points_cost": 500, "upgrades": [1]})",
         R"({"is_sharded":true,"shard_id":"S","shard_amount":1,"upgrades":[1]})"},
        {R"({"is_sharded": false, "points_cost": 500, "shard_id": "S", "shard_amount": 9})",
         R"({"is_sharded":false,"points_cost":500,"upgrades":[]})"},
    };
    for (const WrittenCase& c : levels) {
        ExpectWritten<Game::Player::VehicleLevelData>(c);
    }
}

// A level that names no price gets 100000 points or 5 shards, depending on its kind. The second
// half looks vehicles up in a container that holds the same vehicle twice.
TEST(VehicleSectionRecords, VehicleLevelsWithoutPricesTakeTheDefaultPrices) {
    Game::Player::VehicleLevelData points;
    ASSERT_TRUE(kit::Json::Populate(R"({"is_sharded": false, "upgrades": [0, 1]})", points));
    EXPECT_EQ(points.UpgradePointsCost, 100000u);
    Game::Player::VehicleLevelData sharded;
    ASSERT_TRUE(kit::Json::Populate(R"({"is_sharded": true, "shard_id": "S"})", sharded));
    EXPECT_EQ(sharded.RequiredShardAmount, 5u);
    EXPECT_TRUE(sharded.IncrementCounts.empty());

    // The first GatoSubmarine entry has two sharded levels out of four and the second has one, so
    // a result of 2 shows that the entries are neither added up nor overridden.
    Game::Player::VehicleUpgradeConfigurationDataContainer container;
    ASSERT_TRUE(kit::Json::Populate(R"({"config_data": [
        {"vehicle_id": "GatoSubmarine", "upgrade_types": [2, 1], "level_data": [
            {"is_sharded": false}, {"is_sharded": true}, {"is_sharded": false}, {"is_sharded": true}]},
        {"vehicle_id": "GatoSubmarine", "level_data": [{"is_sharded": true}]}]})",
                                    container));
    EXPECT_EQ(container.GetMaximumQualityLevel("GatoSubmarine"), 2u) << "the first entry of a vehicle wins";
    // A vehicle without an entry has zero stars, which is an ordinary answer and not a failure.
    EXPECT_EQ(container.GetMaximumQualityLevel("Zeppelin"), 0u);
    const Game::Player::VehicleUpgradeConfigurationData* data = nullptr;
    ASSERT_TRUE(container.TryGetConfigurationData("GatoSubmarine", data));
    // The types are given as the numbers 2 and 1, and their order has to survive because
    // increments are paired with them by position.
    EXPECT_EQ(data->UpgradeTypes,
              (std::vector<EAdsPlacementType>{EAdsPlacementType::TorpedoDamage, EAdsPlacementType::TorpedoSpeed}));
    // data still points at GatoSubmarine's entry from the lookup above, so the null check that
    // follows shows that a miss clears it.
    EXPECT_FALSE(container.TryGetConfigurationData("Zeppelin", data));
    EXPECT_EQ(data, nullptr);
}

// A vehicle over the limit of sharded levels counts as having no stars, while its level data stays
// available and other vehicles are not affected.
TEST(VehicleSectionRecords, TooManyShardedLevelsCostOnlyThatVehicleItsStars) {
    using Game::Player::VehicleLevelData;
    using Game::Player::VehicleUpgradeConfigurationData;
    // The limit is 512, so this is 513, the smallest count that is refused.
    const size_t tooMany = Game::Player::VehicleUpgradeConfigurationDataContainer::MaxShardedLevels + 1;
    std::vector<VehicleLevelData> many(tooMany, VehicleLevelData("S", 1, {1}));
    // The points level in front makes 514 levels in all, yet the message must say 513: only
    // sharded levels count toward the limit.
    many.insert(many.begin(), VehicleLevelData(100, {1}));
    // Exactly 512 sharded levels, the largest count still accepted.
    const std::vector<VehicleLevelData> most(tooMany - 1, VehicleLevelData("S", 1, {1}));
    Game::Player::VehicleUpgradeConfigurationDataContainer container({
        VehicleUpgradeConfigurationData("GatoSubmarine", {}, many),
        VehicleUpgradeConfigurationData("Zeppelin", {}, most),
        // A later entry of the refused vehicle does not stand in for it.
        VehicleUpgradeConfigurationData("GatoSubmarine", {}, {VehicleLevelData("S", 1, {1})}),
    });
    // The capture opens after the container is built, so the single error below has to come from
    // counting the stars.
    kit::LogCapture log;
    EXPECT_EQ(container.GetMaximumQualityLevel("GatoSubmarine"), 0u);
    EXPECT_EQ(container.GetMaximumQualityLevel("Zeppelin"), tooMany - 1) << "as many as allowed";
    // Asking again must give the same 0 without a second error, which the count on the next line
    // confirms.
    EXPECT_EQ(container.GetMaximumQualityLevel("GatoSubmarine"), 0u);
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u) << "once, when the stars are first counted";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "\"GatoSubmarine\" has 513 sharded levels, more than 512"));
    const VehicleUpgradeConfigurationData* data = nullptr;
    ASSERT_TRUE(container.TryGetConfigurationData("GatoSubmarine", data)) << "its levels are still sold";
    // 513 + 1 = 514 levels: nothing was cut from the refused vehicle's list.
    EXPECT_EQ(data->LevelData.size(), tooMany + 1);
}

// The shipped files of the six sections.
void ShipTheDefaults(ConfigTestbed& bed) {
    // Has to run before the bed starts, since the start is what reads these files.
    testing::ShipDefault<VehicleConfigurationDeserialized>(bed);
    testing::ShipDefault<WeaponConfigurationDeserialized>(bed);
    testing::ShipDefault<UpgradesConfigDeserialized>(bed);
    testing::ShipDefault<VehiclePurchaseConfigurationDeserialized>(bed);
    testing::ShipDefault<VehicleUnlockConfigurationDeserialized>(bed);
    testing::ShipDefault<VehicleUpgradeConfigurationDeserialized>(bed);
    // The shipped vehicle list and its blueprints.
    for (const std::string file : {"VehicleBlueprintContainer.json", "Blueprints/Vehicles/VIISubmarine.json"}) {
        // Binary mode hands the bytes over unchanged, with no line-end translation on Windows.
        std::ifstream shipped(std::filesystem::path(PK_ASSETS_DIR) / file, std::ios::binary);
        bed.WriteAsset(file, std::string(std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()));
    }
}

// Loads the real shipped files together and checks that they refer to each other correctly: the
// default vehicle to its guns, and the upgrade types to their tables. It fails when someone edits
// one shipped file without the others.
TEST(VehicleSections, TheShippedDefaultsReadCleanlyAndFitEachOther) {
    ConfigTestbed bed;
    ShipTheDefaults(bed);
    // Opened before the start so that the check at the end also covers errors logged while
    // loading.
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    RemoteConfig::ConfigManager& config = bed.Config();
    // The vehicle upgrade section ships switched off, but its data is loaded all the same and is
    // asked for stars further down.
    EXPECT_FALSE(config.Get<VehicleUpgradeConfiguration>().IsActive);
    const auto& vehicles = config.Get<VehicleConfiguration>().GetDeserialized();
    const auto& weapons = config.Get<WeaponConfiguration>().GetDeserialized();
    EXPECT_NO_THROW(config.Get<VehiclePurchaseConfiguration>().GetDeserialized());
    EXPECT_NO_THROW(config.Get<VehicleUnlockConfiguration>().GetDeserialized());

    // The shipped vehicle list's default vehicle is switched on, with guns
    // that exist.
    const auto blueprints = Game::Player::VehicleBlueprintContainer::GetInstance();
    ASSERT_NE(blueprints, nullptr);
    const VehicleConfigurationData* vehicle = nullptr;
    ASSERT_TRUE(vehicles.TryGetConfigData(blueprints->DefaultId(), vehicle));
    EXPECT_TRUE(vehicle->Enabled);
    // Without this, an empty gun list would skip the loop and pass unnoticed.
    ASSERT_FALSE(vehicle->EnabledGuns.empty());
    for (const std::string& gun : vehicle->EnabledGuns) {
        const WeaponConfigurationData* weapon = nullptr;
        // The && keeps a gun that was not found from being read through a null pointer.
        EXPECT_TRUE(weapons.TryGetConfigData(gun, weapon) && weapon->Enabled) << gun;
    }
    // Every upgrade type has a price and a value at every level, and a
    // maximum level that the vehicle levels can be measured by.
    UpgradesConfigurationV2& upgrades = config.Get<UpgradesConfigurationV2>();
    // value_or(0) turns a missing answer into a failed comparison. A maximum level above 0 needs
    // at least two values in the table, as one value gives 1 - 1 = 0. The price is asked at
    // UpgradeMaxLevel, where a shorter table answers with its last entry.
    for (EAdsPlacementType type : UpgradeTypes) {
        EXPECT_GT(upgrades.GetMaxUpgradeLevel(type).value_or(0), 0) << static_cast<int>(type);
        EXPECT_GT(upgrades.GetUpgradePrice(type, upgrades.UpgradeMaxLevel).value_or(0), 0);
    }
    EXPECT_GT(config.Get<VehicleUpgradeConfiguration>().GetDeserialized().GetMaximumQualityLevel("VIISubmarine"), 0u);
    // Lookups log an error for a missing table, so this covers the calls above as well as the
    // load.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Every vehicle, level, price and increment of the shipped tables comes
// through the configuration and is written back as shipped.
TEST(VehicleSections, TheShippedUpgradeTablesReadBackWhole) {
    // Compares the loaded tables with the shipped text in both directions: entry by entry on the
    // way in, and as a whole once written again.
    ConfigTestbed bed;
    ShipTheDefaults(bed);
    ASSERT_TRUE(bed.Start());
    const auto& upgrades = bed.Config().Get<VehicleUpgradeConfiguration>().GetDeserialized().VehicleUpgradeData;
    // The shipped text is parsed here on its own, without the record types, so a key that the
    // types fail to read still shows up as a difference.
    const nlohmann::json shipped =
        nlohmann::json::parse(testing::ShippedDefaultText<VehicleUpgradeConfigurationDeserialized>())["VehicleUpgradeData"];
    ASSERT_TRUE(shipped["config_data"].is_array());
    // Equal sizes rule out entries dropped while reading, which the loop over the loaded entries
    // alone would not notice.
    ASSERT_EQ(upgrades.ShardedVehicleConfigurationData.size(), shipped["config_data"].size());
    size_t sharded = 0;
    for (const auto& entry : upgrades.ShardedVehicleConfigurationData) {
        SCOPED_TRACE(entry.VehicleId);
        ASSERT_FALSE(entry.LevelData.empty());
        for (const auto& level : entry.LevelData) {
            // Increments pair with the types by position.
            EXPECT_EQ(level.IncrementCounts.size(), entry.UpgradeTypes.size());
            sharded += level.IsSharded ? 1 : 0;
        }
        // The stars of a vehicle are its sharded levels, counted again here by hand. This works
        // because each shipped vehicle is expected to appear once; a second entry would be ignored
        // by the lookup.
        EXPECT_EQ(upgrades.GetMaximumQualityLevel(entry.VehicleId),
                  std::count_if(entry.LevelData.begin(), entry.LevelData.end(), [](const auto& l) { return l.IsSharded; }));
    }
    // Guards against tables without a single sharded level, for which the star counts would match
    // trivially at 0.
    EXPECT_GT(sharded, 0u);
    // The configuration is held through a const reference; the copy gives the writer a record that
    // may be changed before writing.
    auto copy = upgrades;
    // Both sides are compared as parsed JSON, so spacing and the order of keys do not matter, but
    // the order within lists does.
    EXPECT_EQ(nlohmann::json::parse(kit::Json::Serialize(copy)), shipped);
}

// Replaces three shipped lists from outside, one through an A/B text and two through served files,
// and checks that the new content stands alone without errors.
TEST(VehicleSections, AbAndContentServerValuesReplaceTheShippedLists) {
    ConfigTestbed bed;
    ShipTheDefaults(bed);
    // The server, the texts and the served files are all set up before the start, which is when
    // they are read.
    bed.PointAtServer();
    // The list holds a vehicle twice and an entry with an empty id, and neither may stop the load
    // or log an error.
    bed.SetText("VehicleConfiguration", "VehicleConfigurationDataJson",
                R"([{"id": "GatoSubmarine", "is_enabled": true, "vehicle_data": {"attributes": []}},
                    {"id": "GatoSubmarine", "is_enabled": false}, {"id": "", "is_enabled": true}])");
    // The value is a bare file name; the folder and the ".json" ending appear only in the path of
    // the served file.
    bed.SetText("VehicleUnlockConfiguration", "CdnFileName", "vehicle_unlocks");
    bed.WriteServed("morsk_config/prod/vehicle_unlocks.json",
                    R"({"unlock_config_data": [{"vehicle_id": "Zeppelin", "unlock_type": "RewardsCalendar",
                                                "calendar_id": "march_2024"}]})");
    bed.SetText("VehiclePurchaseConfiguration", "CdnFileName", "vehicle_purchases");
    // The outer key is the one named in the provider attribute, and "config_data" inside it
    // belongs to the container.
    bed.WriteServed("morsk_config/prod/vehicle_purchases.json",
                    R"({"config_data_container": {"config_data": [{"vehicle_id": "Zeppelin", "purchase_type": "Shard",
                                                                   "shard_id": "Zeppelin", "shard_cost": 40}]}})");
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    RemoteConfig::ConfigManager& config = bed.Config();

    const auto& vehicles = config.Get<VehicleConfiguration>().GetDeserialized();
    const VehicleConfigurationData* vehicle = nullptr;
    ASSERT_TRUE(vehicles.TryGetConfigData("GatoSubmarine", vehicle));
    EXPECT_TRUE(vehicle->Enabled) << "the first entry of an id wins";
    // An object with an empty attributes list still counts as data, since only an absent value
    // leaves the optional empty.
    EXPECT_TRUE(vehicle->VehicleData.has_value());
    // The list does hold an enabled entry with an empty id, so the refusal comes from the lookup
    // and not from a lack of entries.
    EXPECT_FALSE(vehicles.TryGetConfigData("", vehicle)) << "an empty id finds nothing";
    EXPECT_EQ(vehicle, nullptr);
    // VIISubmarine stands for the shipped list, so finding it here would mean the two lists had
    // been merged.
    EXPECT_FALSE(vehicles.TryGetConfigData("VIISubmarine", vehicle)) << "the A/B list replaced the shipped one";

    const VehicleUnlockConfigurationData* unlock = nullptr;
    ASSERT_TRUE(config.Get<VehicleUnlockConfiguration>().GetDeserialized().TryGetConfig("Zeppelin", unlock));
    EXPECT_EQ(unlock->VehicleUnlockType, VehicleUnlockType::RewardsCalendar);
    // The calendar is given by name in the served text and must arrive as the matching enum value.
    EXPECT_EQ(unlock->RewardCalendarEventId, Game::Events::RewardCalendarEventId::march_2024);
    const VehiclePurchaseConfigurationData* purchase = nullptr;
    ASSERT_TRUE(config.Get<VehiclePurchaseConfiguration>().GetDeserialized().TryGetConfigData("Zeppelin", purchase));
    // Only the shard bit is set, so the list has one option and no currency entry with a cost of
    // 0.
    EXPECT_EQ(purchase->PurchaseOptions(), (std::vector<PurchaseOption>{{PurchaseType::Shard, "Zeppelin", 40}}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::VehicleSections_test
