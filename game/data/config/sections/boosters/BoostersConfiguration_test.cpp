/*
 * Checks the booster offer from the inside out: first the re-roll table alone, then the booster
 * list, then the whole section in a started configuration. The table tests fill a
 * BoostersRollConfig from literal JSON and compare prices and weights at and beyond the ends of
 * the lists. The section tests ship a default, start a testbed and read through
 * BoostersConfiguration. Log captures are part of the expectations, because some fallbacks must
 * report an error and others must stay silent.
 */
#include "game/data/config/sections/boosters/BoostersConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::BoostersConfiguration_test {
namespace {

using Game::BoosterType;

// Uses EXPECT because GoogleTest's ASSERT macros need a function returning void; after a failed
// read the test goes on with whatever was filled in.
BoostersRollConfig ReadRoll(const std::string& json) {
    BoostersRollConfig roll;
    EXPECT_TRUE(kit::Json::Populate(json, roll));
    return roll;
}

TEST(BoostersRollConfig, RerollPricesAreClampedToTheList) {
    const BoostersRollConfig roll = ReadRoll(R"({"prices": [100, 200, 400]})");
    // The list has indices 0 to 2, so a count of -3 is read at 0 and costs 100, and a count of 5
    // is read at 2 and costs 400.
    const struct {
        int32_t rollCount;
        int32_t price;
    } cases[] = {{-3, 100}, {0, 100}, {1, 200}, {2, 400}, {5, 400}};
    for (const auto& c : cases) {
        EXPECT_EQ(roll.GetRerollPrice(c.rollCount), c.price) << c.rollCount;
    }
}

TEST(BoostersRollConfig, WeightsAreClampedAndAMissingBoosterWeighsNothing) {
    // Capturing starts before the table is read, so an error logged while reading would count as
    // well.
    kit::LogCapture log;
    const BoostersRollConfig roll = ReadRoll(R"({"prices": [10], "weights": [
        {"type": "AirSupport", "weights": [1.0, 0.5]},
        {"type": "Armor", "weights": [0.25]},
        {"type": "AirSupport", "weights": [9.0]}]})");
    // Armor has a single weight, so re-roll 4 still gives 0.25. The 9.0 of the second AirSupport
    // record must never appear. ThermalVision has no record at all and weighs 0 at any count.
    const struct {
        BoosterType type;
        int32_t rollCount;
        float weight;
    } cases[] = {
        {BoosterType::AirSupport, -1, 1.0f}, {BoosterType::AirSupport, 0, 1.0f}, {BoosterType::AirSupport, 1, 0.5f},
        {BoosterType::AirSupport, 7, 0.5f},  {BoosterType::Armor, 4, 0.25f},     {BoosterType::ThermalVision, 0, 0.0f},
        {BoosterType::ThermalVision, 3, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(roll.GetRandomWeight(c.type, c.rollCount), c.weight)
            << static_cast<int>(c.type) << " at " << c.rollCount;
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "a repeated booster is no error: the first record counts";
}

TEST(BoostersRollConfig, EmptyListsAreLoggedAndAnswerZero) {
    kit::LogCapture log;
    const BoostersRollConfig roll = ReadRoll(R"({"prices": [], "weights": [{"type": "Armor", "weights": []}]})");
    EXPECT_EQ(roll.GetRerollPrice(2), 0);
    EXPECT_EQ(roll.GetRandomWeight(BoosterType::Armor, 0), 0.0f);
    // One error comes from the price query and one from the weight query. The Armor record exists
    // but has an empty list, which is reported, whereas a booster without a record is not.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("re-roll prices are empty"));
    EXPECT_TRUE(log.Contains("booster Armor are empty"));
}

// The list repeats Armor and contains an inactive AirSupport, which separates the two queries: the
// offer keeps repeats and drops inactive records, while the lookup takes the first match, active
// or not.
TEST(BoostersConfigDeserialized, OffersTheActiveBoostersAndFindsTheFirstOfAType) {
    BoostersConfigDeserialized boosters;
    ASSERT_TRUE(kit::Json::Populate(R"({"Boosters": [
        {"type": "Armor", "is_active": true, "price": 700},
        {"type": "AirSupport", "is_active": false, "price": 400},
        {"type": "Armor", "is_active": true, "price": 1},
        {"type": "ThermalVision", "is_active": true, "price": 300}]})",
                                    boosters));
    // Going through the interface checks the overrides as users of a provider call them.
    const IBoosterConfigProvider& provider = boosters;
    std::vector<BoosterType> available;
    for (const BoosterConfig* booster : provider.GetAvailableBoosterTypes()) {
        available.push_back(booster->Type);
    }
    EXPECT_EQ(available, (std::vector<BoosterType>{BoosterType::Armor, BoosterType::Armor, BoosterType::ThermalVision}));
    ASSERT_NE(provider.GetConfigFor(BoosterType::Armor), nullptr);
    // The second Armor record costs 1, so 700 proves that the first one was found.
    EXPECT_EQ(provider.GetConfigFor(BoosterType::Armor)->PointsPrice, 700);
    ASSERT_NE(provider.GetConfigFor(BoosterType::AirSupport), nullptr) << "inactive, but configured";
    EXPECT_EQ(provider.GetConfigFor(BoosterType::DoubleTorpedoes), nullptr);
}

TEST(BoostersConfiguration, ARaidMissionGetsThisSectionsBoostersWithOneWarning) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<BoostersConfigDeserialized>(bed);
    ASSERT_TRUE(bed.Start());
    // Created after start-up, so only what the lookups below log is counted.
    kit::LogCapture log;
    BoostersConfiguration& section = bed.Config().Get<BoostersConfiguration>();
    using Game::Core::MissionProgressType;
    for (MissionProgressType type : {MissionProgressType::Regular, MissionProgressType::RaidEvent,
                                     MissionProgressType::RaidEvent, MissionProgressType::FourXMap}) {
        // Compares addresses, not contents: each progression type in the loop must yield the
        // section's own typed part. The cast gives both sides the same pointer type.
        EXPECT_EQ(&BoostersConfiguration::GetBoosterConfigProvider(type, bed.Config()),
                  static_cast<IBoosterConfigProvider*>(&section.GetDeserialized()));
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 1u) << "the stand-in says so once";
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Runs the same section twice, once from the shipped default alone and once with a content-server
// file and an overridden setting, so the second run shows what the server data replaces.
TEST(BoostersConfiguration, ShipsAnOfferAndTakesTheContentServersTable) {
    for (const bool served : {false, true}) {
        SCOPED_TRACE(served ? "served" : "shipped");
        RemoteConfig::testing::ConfigTestbed bed;
        testing::ShipDefault<BoostersConfigDeserialized>(bed);
        if (served) {
            bed.PointAtServer();
            // The file name set here must match the name of the file written below, without its
            // extension.
            bed.SetText("BoostersConfiguration", "CdnFileName", "boosters_v2");
            bed.SetVariable("BoostersConfiguration", "PreLevelBoostersAmount", "2");
            // The served file uses the lower-case keys given in the CdnJsonProviderAttribute
            // entries, not the "Boosters" and "RollConfig" of the shipped text.
            bed.WriteServed("morsk_config/prod/boosters_v2.json", R"({
                "boosters": [{"type": "InstantReload", "is_active": true, "unlock_level": 2, "price": 90}],
                "roll_config": {"weights": [{"type": "InstantReload", "weights": [0.5]}], "prices": [50, 75]}})");
        }
        ASSERT_TRUE(bed.Start());
        kit::LogCapture log;
        BoostersConfiguration& section = bed.Config().Get<BoostersConfiguration>();
        EXPECT_EQ(section.PreLevelBoostersAmount, served ? 2 : 3);
        const auto available = section.GetDeserialized().GetAvailableBoosterTypes();
        if (served) {
            ASSERT_EQ(available.size(), 1u);
            EXPECT_EQ(available[0]->PointsPrice, 90);
            // Two prices are served, so a count of 9 is clamped to index 1 and costs 75.
            EXPECT_EQ(section.GetRerollPrice(9), 75);
            EXPECT_FLOAT_EQ(section.GetRandomWeight(BoosterType::InstantReload, 3), 0.5f);
        } else {
            // The shipped list needs at least as many active boosters as one offer shows, or the
            // offer could not be filled.
            EXPECT_GE(available.size(), static_cast<size_t>(section.PreLevelBoostersAmount));
            EXPECT_GT(section.GetRerollPrice(0), 0);
            for (const BoosterConfig* booster : available) {
                EXPECT_GE(booster->UnlockLevel, section.StartLevel);
            }
        }
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::BoostersConfiguration_test
