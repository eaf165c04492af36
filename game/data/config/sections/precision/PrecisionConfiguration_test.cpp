/*
 * Covers the precision data from single zones up to the whole section. The zone tests send values
 * through JSON and check the size normalisation, the optional damage ratio and the handling of
 * unknown multiplier kinds. The section test starts a testbed with the shipped zones and an A/B
 * text for the markers. The last test checks the limits on concurrent markers.
 */
#include "game/data/config/sections/precision/PrecisionConfiguration.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration_test {
namespace {

using Vec = PrecisionZoneData::NormalizedVector3;

// One zone as set and the size expected after writing; the position has no expected value of its
// own because it must not change.
struct ZoneCase {
    const char* name;
    Vec position;
    Vec size;
    Vec written;
};

class ZoneNormalisation : public ::testing::TestWithParam<ZoneCase> {};

// The written form is judged by a round trip: the zone is serialised, read into a second zone, and
// that one is compared.
TEST_P(ZoneNormalisation, RunsBeforeTheZoneIsWritten) {
    const ZoneCase& c = GetParam();
    PrecisionZoneData zone;
    zone.positionPercentage = c.position;
    zone.sizePercentage = c.size;
    PrecisionZoneData read;
    // Asserted, since after a failed read the checks below would only compare a default zone.
    ASSERT_TRUE(kit::Json::Populate(kit::Json::Serialize(zone), read));
    for (int axis = 0; axis < 3; ++axis) {
        // The size goes through float sums and gets a tolerance; the position is compared exactly.
        EXPECT_NEAR(read.sizePercentage[axis], c.written[axis], 1e-6f) << "axis " << axis;
        EXPECT_EQ(read.positionPercentage[axis], c.position[axis]) << "the centre stays";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneNormalisation,
    ::testing::Values(
        // Touching two faces of the box: written as it is.
        ZoneCase{"FullLengthBandIsUnchanged", {0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 0.25f}, {1.0f, 1.0f, 0.25f}},
        // Every margin 0.25: x, the first axis, grows to the faces.
        ZoneCase{"InnerCubeGrowsAlongX", {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {1.0f, 0.5f, 0.5f}},
        ZoneCase{"NearestFaceDecidesTheAxis", {0.5f, 0.3f, 0.5f}, {0.5f, 0.4f, 0.5f}, {0.5f, 0.6f, 0.5f}},
        ZoneCase{"TouchingTheTopFaceStays", {0.5f, 0.5f, 0.75f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        ZoneCase{"TouchingTheBottomFaceStays", {0.25f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        // Sticking out is cut back symmetrically about the centre.
        ZoneCase{"OverTheTopShrinks", {0.5f, 0.5f, 0.9f}, {1.0f, 1.0f, 0.4f}, {1.0f, 1.0f, 0.2f}},
        ZoneCase{"UnderTheBottomShrinks", {0.5f, 0.5f, 0.1f}, {1.0f, 1.0f, 0.4f}, {1.0f, 1.0f, 0.2f}},
        // The face test and the margins read the edges as the zone came: a
        // zone that stuck out below is never taken as touching a face, its
        // overhang is the smallest margin, and it is cut once more (by the
        // larger overhang, 0.2, then by twice that margin).
        ZoneCase{"OverBothIsCutTwice", {0.5f, 0.5f, 0.45f}, {1.0f, 1.0f, 1.3f}, {1.0f, 1.0f, 0.5f}},
        ZoneCase{"OverhangWithoutATouchingFace", {0.8f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f}, {0.2f, 0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// A ratio of 0 counts as having none, even when the zone is made with the flag set. The later
// checks cover a ratio that came from JSON and the values of a default zone.
TEST(PrecisionZoneData, WritesItsOwnRatioOnlyWhenItKeepsOne) {
    const struct {
        const char* name;
        PrecisionZoneData zone;
        bool writesRatio;
    } cases[] = {
        {"made without its own ratio", PrecisionZoneData(false, 0.4f), false},
        {"made with its own ratio", PrecisionZoneData(true, 0.4f), true},
        {"made with a zero ratio", PrecisionZoneData(true, 0.0f), false},
    };
    for (const auto& c : cases) {
        PrecisionZoneData zone = c.zone;
        const std::string written = kit::Json::Serialize(zone);
        EXPECT_EQ(written.find("\"damage_ratio_override\":0.4") != std::string::npos, c.writesRatio)
            << c.name << ": " << written;
        // Looks for the key alone, as the check above would also miss a ratio written with another
        // value, such as 0.
        EXPECT_EQ(written.find("damage_ratio_override") != std::string::npos, c.writesRatio) << c.name;
    }
    // A zone read with its own ratio writes it back.
    PrecisionZoneData read;
    ASSERT_TRUE(kit::Json::Populate(R"({"damage_ratio_override": 0.4, "multiplier_type": "TorpedoDamage"})", read));
    EXPECT_TRUE(read.OverridesDamageRatio());
    EXPECT_NE(kit::Json::Serialize(read).find("\"damage_ratio_override\":0.4"), std::string::npos);

    PrecisionZoneData zone;
    // The axes are 0 to 2; an index just outside either end throws.
    EXPECT_THROW(zone.sizePercentage[3], std::out_of_range);
    EXPECT_THROW(zone.positionPercentage[-1], std::out_of_range);
    // The default zone fills x and y and is a band of 0.25 around the middle of z: 0.5 - 0.125 =
    // 0.375 to 0.625.
    EXPECT_EQ(zone.Bounds().min(), engine::Vector3(0.0f, 0.0f, 0.375f));
    EXPECT_EQ(zone.Bounds().max(), engine::Vector3(1.0f, 1.0f, 0.625f));
    EXPECT_EQ(zone.EffectiveProjectileTypes.size(), 5u);
}

// The kind may come as a name or a number. An unknown number does not fail the read: Populate
// still returns true, the kind becomes EnemyBaseHp and one error is logged.
TEST(PrecisionZoneData, AKindOutsideTheTwoIsReadAsTheDefaultWithOneError) {
    const struct {
        const char* json;
        PrecisionZoneDamageMultiplierType read;
        size_t errors;
    } cases[] = {
        {R"({"multiplier_type": "TorpedoDamage"})", PrecisionZoneDamageMultiplierType::TorpedoDamage, 0},
        {R"({"multiplier_type": 1})", PrecisionZoneDamageMultiplierType::TorpedoDamage, 0},
        {R"({"multiplier_type": 0})", PrecisionZoneDamageMultiplierType::EnemyBaseHp, 0},
        // A number of the enum's byte that names no kind.
        {R"({"multiplier_type": 7, "damage_ratio_override": 0.5})", PrecisionZoneDamageMultiplierType::EnemyBaseHp,
         1},
        {R"({"multiplier_type": 255})", PrecisionZoneDamageMultiplierType::EnemyBaseHp, 1},
    };
    for (const auto& c : cases) {
        kit::LogCapture log;
        PrecisionZoneData zone;
        // Starts from the kind that is not the default, so finding EnemyBaseHp afterwards proves
        // that the read set it.
        zone.DamageMultiplierType = PrecisionZoneDamageMultiplierType::TorpedoDamage;
        EXPECT_TRUE(kit::Json::Populate(c.json, zone)) << c.json;
        EXPECT_EQ(zone.DamageMultiplierType, c.read) << c.json;
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errors) << c.json;
        if (c.errors > 0) {
            EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "is neither EnemyBaseHp nor TorpedoDamage")) << c.json;
        }
    }
}

TEST(PrecisionConfiguration, ShipsZonesPerUnitAndReadsTheMarkersFromTheirAbText) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<PrecisionConfigDeserialized>(bed);
    // Set before Start, with min_distance left out on purpose of the check further down.
    bed.SetText("PrecisionConfiguration", "VisualConfigJson",
                R"({"enabled": true, "max_distance": 800, "max_angle": {"x": 6, "y": 3}, "concurrent_draw_count": 3})");
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;
    PrecisionConfiguration& section = bed.Config().Get<PrecisionConfiguration>();
    EXPECT_TRUE(section.PrecisionHitActive);
    EXPECT_FLOAT_EQ(section.DamageRatio, 0.75f);

    const UnitPrecisionZoneConfigurationData* battleship = nullptr;
    ASSERT_TRUE(section.TryGetZoneConfig(Game::UnitType::Battleship, battleship));
    // Asserted because both zones are indexed below.
    ASSERT_EQ(battleship->ZoneData.size(), 2u);
    // The first zone takes the section's ratio, the second its own.
    EXPECT_FLOAT_EQ(battleship->ZoneData[0].DamageRatioOverride, 0.0f);
    EXPECT_EQ(battleship->ZoneData[1].DamageMultiplierType, PrecisionZoneDamageMultiplierType::TorpedoDamage);
    EXPECT_FLOAT_EQ(battleship->ZoneData[1].DamageRatioOverride, 0.4f);
    // Starts as a valid pointer, so the null check shows that a miss overwrites it.
    const UnitPrecisionZoneConfigurationData* none = battleship;
    EXPECT_FALSE(section.TryGetZoneConfig(Game::UnitType::None, none));
    EXPECT_EQ(none, nullptr);

    // The maximum distance, angles and draw count below are those of the A/B text; the minimum
    // distance is not in that text.
    const PrecisionMechanicVisualConfiguration& markers = section.GetDeserialized().VisualConfiguration;
    EXPECT_TRUE(markers.IsEnabled);
    EXPECT_EQ(markers.MinimumDistanceToDraw, 100u) << "the A/B text replaces the record";
    EXPECT_EQ(markers.MaximumDistanceToDraw, 800u);
    EXPECT_EQ(markers.MaximumAngleToDraw, engine::Vector2(6.0f, 3.0f));
    EXPECT_EQ(markers.MaximumConcurrentDraws, 3u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Both limits, 1 and 25, are accepted silently; 0 is raised to 1 and 26 lowered to 25, each with
// one error.
TEST(PrecisionMechanicVisualConfiguration, ConcurrentMarkersAreHeldBetweenOneAndTwentyFive) {
    const struct {
        const char* json;
        uint32_t held;
        size_t errors;
    } cases[] = {{"0", 1, 1}, {"1", 1, 0}, {"25", 25, 0}, {"26", 25, 1}, {"4000", 25, 1}};
    for (const auto& c : cases) {
        // A new capture for each case, so the errors of one case are not counted in the next.
        kit::LogCapture log;
        PrecisionMechanicVisualConfiguration markers;
        ASSERT_TRUE(kit::Json::Populate(std::string(R"({"concurrent_draw_count": )") + c.json + "}", markers));
        EXPECT_EQ(markers.MaximumConcurrentDraws, c.held) << c.json;
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errors) << c.json;
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration_test
