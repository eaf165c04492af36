/*
 * Checks the bonus-level settings, from single JSON entries up to the whole configuration section.
 * The first tests feed JSON to the codec and inspect which record class an entry becomes, how
 * records are written back and how the lookup by kind answers. Parameterised cases then settle
 * forced bonus levels, and a table test covers the mapping between bonus kinds and level kinds.
 * The last two tests start a configuration test bed, once with the shipped defaults and once with
 * overriding variables and a served file. Where log messages are expected, the capture is opened
 * before the calls it has to observe.
 */
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/levels/CargoShipHuntConfiguration.h"
#include "game/data/config/sections/levels/ParatrooperHuntConfiguration.h"
#include "game/data/config/sections/levels/PlaneHuntConfiguration.h"
#include "game/battle/flow/types/BonusLevelUtility.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration_test {
namespace {

using Game::LevelType;

// The kind of each entry, or -1 for an entry read as nothing.
std::vector<int> Kinds(const BonusLevelsConfigurationDeserialized& typed) {
    std::vector<int> kinds;
    for (const auto& record : typed.BonusLevelConfigurations) {
        // The numbers are the enumeration's own values: 1 is TimeLimitedPlaneHunt, 3
        // ParatrooperHunt and 4 CargoShipHunt. Pushing -1 instead of skipping keeps a null
        // record's position visible.
        kinds.push_back(record ? static_cast<int>(record->BonusLevelType()) : -1);
    }
    return kinds;
}

// A kind may be given as a name, in exact or other letter case, as a number, or as a number inside
// a string. An entry that gives no record still leaves a null in the list, so ten entries in mean
// ten kinds out.
TEST(BonusLevelConfigurationConverter, ReadsEachEntryAsTheClassOfItsKind) {
    BonusLevelsConfigurationDeserialized typed;
    kit::LogCapture log;
    kit::Json::Populate(R"({"BonusLevelConfigurations": [
        {"bonus_level_type": "TimeLimitedPlaneHunt", "calculation_type": "Discrete", "pool": [1, 2],
         "scale_points": [{"level": 1, "squad_size": 3, "duration": 30.5}]},
        {"bonus_level_type": 3},
        {"bonus_level_type": "4"},
        {"bonus_level_type": "cargoshiphunt"},
        {"bonus_level_type": "HtmlGame"},
        {"bonus_level_type": "LegacyPlaneHunt"},
        {"squad_size": 3},
        {"bonus_level_type": "Submarine"},
        {"bonus_level_type": 300},
        null
    ]})",
                        typed);
    EXPECT_EQ(Kinds(typed), (std::vector<int>{1, 3, 4, 4, -1, -1, -1, -1, -1, -1}));

    const auto* hunt = dynamic_cast<const PlaneHuntConfiguration*>(typed.BonusLevelConfigurations[0].get());
    // ASSERT ends the test here if the first record has another class, before hunt is
    // dereferenced.
    ASSERT_NE(hunt, nullptr);
    EXPECT_EQ(hunt->DataCalculationType, DataCalculationType::Discrete);
    EXPECT_EQ(hunt->pool, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(hunt->LevelScalingPoints.size(), 1u) << "the file's points replace the built-in one";
    EXPECT_EQ(hunt->LevelScalingPoints[0].SquadSize, 3u);
    EXPECT_FLOAT_EQ(hunt->LevelScalingPoints[0].LevelDuration, 30.5f);
    EXPECT_NE(dynamic_cast<const ParatrooperHuntConfiguration*>(typed.BonusLevelConfigurations[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const CargoShipHuntConfiguration*>(typed.BonusLevelConfigurations[2].get()), nullptr);

    // Of the six entries read as nothing, the one without a kind, "Submarine" and 300 are counted.
    // "HtmlGame", "LegacyPlaneHunt" and the literal null give a null record without this message.
    EXPECT_EQ(log.CountContaining("without a known \"bonus_level_type\" is skipped"), 3u)
        << "missing, unknown and out-of-range kinds are reported; kinds without settings are not";
}

// The list holds pointers to the base class, yet a record has to be written with the fields of its
// real class, together with the kind from which reading picks that class again.
TEST(BonusLevelConfigurationConverter, RecordsAreWrittenAsTheirOwnClass) {
    BonusLevelsConfigurationDeserialized typed;
    auto hunt = std::make_shared<PlaneHuntConfiguration>();
    // The values go by position: level 2, squad size 3, duration 4, initial planes 5, maximum
    // planes 6, respawn delay 7, time reduction 0.5. They all differ, so two swapped fields would
    // show in the text.
    hunt->LevelScalingPoints = {PlaneHuntScalePoint{2, 3, 4.0f, 5, 6, 7.0f, 0.5f}};
    typed.BonusLevelConfigurations = {hunt, std::make_shared<CargoShipHuntConfiguration>(), nullptr};
    const std::string text = kit::Json::Serialize(typed.BonusLevelConfigurations);
    EXPECT_EQ(text, R"([{"bonus_level_type":"TimeLimitedPlaneHunt","scale_points":[{"level":2,"squad_size":3,)"
                    R"("duration":4.0,"init_plane_count":5,"max_plane_count":6,"respawn_delay":7.0,)"
                    R"("time_reduction":0.5}],"calculation_type":"Interpolation"},)"
                    R"({"bonus_level_type":"CargoShipHunt"},null])");

    BonusLevelsConfigurationDeserialized back;
    // The serialized text is a bare array, so it is wrapped in an object under the member's name
    // before it can fill the configuration.
    kit::Json::Populate("{\"BonusLevelConfigurations\": " + text + "}", back);
    EXPECT_EQ(Kinds(back), (std::vector<int>{1, 4, -1}));
    EXPECT_EQ(dynamic_cast<const PlaneHuntConfiguration&>(*back.BonusLevelConfigurations[0]).LevelScalingPoints,
              hunt->LevelScalingPoints);
}

TEST(BonusLevelsConfigurationDeserialized, LookupKeepsTheFirstOfAKindAndReportsDuplicatesOnce) {
    BonusLevelsConfigurationDeserialized typed;
    auto first = std::make_shared<PlaneHuntConfiguration>();
    auto second = std::make_shared<PlaneHuntConfiguration>();
    auto paratroopers = std::make_shared<ParatrooperHuntConfiguration>();
    // With a null in front and the second plane hunt last, the lookup has to step over a null
    // record and then prefer list order.
    typed.BonusLevelConfigurations = {nullptr, first, paratroopers, second};

    kit::LogCapture log;
    std::shared_ptr<BonusLevelConfigurationBase> record;
    EXPECT_TRUE(typed.TryGetConfiguration(BonusLevelType::TimeLimitedPlaneHunt, record));
    EXPECT_EQ(record, first);
    EXPECT_TRUE(typed.TryGetConfiguration(BonusLevelType::ParatrooperHunt, record));
    EXPECT_EQ(record, paratroopers);
    // record still holds the paratrooper entry here. A miss has to clear it, or a caller that
    // ignores the result would go on with the settings of the previous kind.
    EXPECT_FALSE(typed.TryGetConfiguration(BonusLevelType::CargoShipHunt, record));
    EXPECT_EQ(record, nullptr);
    EXPECT_FALSE(typed.TryGetConfiguration(BonusLevelType::LegacyPlaneHunt, record));
    EXPECT_EQ(log.CountContaining("There are duplicates of TimeLimitedPlaneHunt configuration data!"), 1u)
        << "the lookup is built once, on the first call";

    // Emptying the list does not touch the lookup built above, so changes to the list after the
    // first question go unseen.
    typed.BonusLevelConfigurations.clear();
    EXPECT_TRUE(typed.TryGetConfiguration(BonusLevelType::TimeLimitedPlaneHunt, record)) << "kept for the run";
}

// One row of the table: read is the JSON input, useRandom and forcedId are the settled state
// expected from it, and written is the exact text that state serializes to. Rows are filled by
// position, so the field order matters.
struct ForcedCase {
    const char* name;
    const char* read;
    bool useRandom;
    Game::LevelIdentifier forcedId;
    const char* written;
};

class ForcedBonusLevels : public ::testing::TestWithParam<ForcedCase> {};

TEST_P(ForcedBonusLevels, NameEitherARandomDesignOrOneDesign) {
    const ForcedCase& c = GetParam();
    ForcedBonusLevelData data;
    // Populate already settles the entry through the type's after-read hook, which is why the
    // fields can be compared without a call to SettleLevelChoice.
    ASSERT_TRUE(kit::Json::Populate(c.read, data));
    EXPECT_EQ(data.UseRandomLevel, c.useRandom);
    EXPECT_EQ(data.ForcedId.FileName(), c.forcedId.FileName());
    // The text is compared whole, so this also checks that forced_level is absent for a random
    // design.
    EXPECT_EQ(kit::Json::Serialize(data), c.written);
}

// The outer level_type is a BonusLevelType and the one inside forced_level a LevelType: in the
// OneDesign row, 3 and 32 both stand for the paratrooper hunt. The outer one is written back as a
// name, the inner one as a number. The lambda makes each row's name part of the test name, so
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, ForcedBonusLevels,
    ::testing::Values(
        ForcedCase{"RandomDropsTheIdentifier",
                   R"({"level": 12, "level_type": "CargoShipHunt", "use_random": true,
                       "forced_level": {"design_id": 3, "level_type": 16}})",
                   true, Game::LevelIdentifier(), R"({"level":12,"level_type":"CargoShipHunt","use_random":true})"},
        ForcedCase{"NoIdentifierMeansRandom", R"({"level": 4, "level_type": 1})", true, Game::LevelIdentifier(),
                   R"({"level":4,"level_type":"TimeLimitedPlaneHunt","use_random":true})"},
        ForcedCase{"OneDesign", R"({"level": 7, "level_type": 3, "forced_level": {"design_id": 2, "level_type": 32}})",
                   false, Game::LevelIdentifier(2, LevelType::BonusParatrooperHunt),
                   R"({"level":7,"level_type":"ParatrooperHunt","use_random":false,)"
                   R"("forced_level":{"design_id":2,"level_type":32}})"}),
    [](const ::testing::TestParamInfo<ForcedCase>& info) { return std::string(info.param.name); });

TEST(ForcedBonusLevelData, IsSettledBeforeWritingToo) {
    ForcedBonusLevelData data;
    data.Level = 5;
    data.UseRandomLevel = true;
    // This contradicts UseRandomLevel. The state is built in memory, so no after-read hook has run
    // and only the before-write hook can settle it.
    data.ForcedId = Game::LevelIdentifier(9, LevelType::BonusAirplane);
    EXPECT_EQ(kit::Json::Serialize(data), R"({"level":5,"level_type":"LegacyPlaneHunt","use_random":true})");
    // The hook works on the object handed to Serialize, not on a copy, so the identifier is gone
    // from data afterwards.
    EXPECT_TRUE(data.ForcedId.IsEmpty());
}

TEST(BonusLevelUtility, MapsBonusKindsToLevelKindsAndBack) {
    const struct {
        LevelType level;
        BonusLevelType bonus;
        bool isBonus;
    } fromLevel[] = {
        {LevelType::Regular, BonusLevelType::LegacyPlaneHunt, false},
        {LevelType::Tutorial, BonusLevelType::LegacyPlaneHunt, false},
        {LevelType::BonusAirplane, BonusLevelType::LegacyPlaneHunt, true},
        {LevelType::BonusPlaneHunt, BonusLevelType::TimeLimitedPlaneHunt, true},
        {LevelType::BonusCargoHunt, BonusLevelType::CargoShipHunt, true},
        {LevelType::BonusParatrooperHunt, BonusLevelType::ParatrooperHunt, true},
        {static_cast<LevelType>(0), BonusLevelType::LegacyPlaneHunt, true},
        {static_cast<LevelType>(64), BonusLevelType::LegacyPlaneHunt, true},
    };
    // IsBonusLevel is needed besides the mapping: Regular and Tutorial also map to
    // LegacyPlaneHunt, so the kind alone cannot tell them from a BonusAirplane level.
    for (const auto& c : fromLevel) {
        EXPECT_EQ(BonusLevelUtility::ToBonusLevelType(c.level), c.bonus) << static_cast<int>(c.level);
        EXPECT_EQ(BonusLevelUtility::IsBonusLevel(c.level), c.isBonus) << static_cast<int>(c.level);
    }
    const struct {
        BonusLevelType bonus;
        LevelType level;
    } toLevel[] = {
        {BonusLevelType::LegacyPlaneHunt, LevelType::BonusAirplane},
        {BonusLevelType::TimeLimitedPlaneHunt, LevelType::BonusPlaneHunt},
        {BonusLevelType::HtmlGame, LevelType::BonusAirplane},
        {BonusLevelType::ParatrooperHunt, LevelType::BonusParatrooperHunt},
        {BonusLevelType::CargoShipHunt, LevelType::BonusCargoHunt},
        {static_cast<BonusLevelType>(9), LevelType::BonusAirplane},
    };
    // The way back is not one-to-one. HtmlGame becomes BonusAirplane, which maps to
    // LegacyPlaneHunt, so HtmlGame does not survive a round trip.
    for (const auto& c : toLevel) {
        EXPECT_EQ(BonusLevelUtility::ToLevelType(c.bonus), c.level) << static_cast<int>(c.bonus);
    }
}

// Gives each test its own test bed with the shipped defaults in place. A test can still add
// variables or served files before it calls Start, and asks for Section only afterwards.
class BonusLevelsSection : public ::testing::Test {
protected:
    void SetUp() override { testing::ShipDefault<BonusLevelsConfigurationDeserialized>(bed); }
    BonusLevelsConfiguration& Section() { return bed.Config().Get<BonusLevelsConfiguration>(); }

    RemoteConfig::testing::ConfigTestbed bed;
};

TEST_F(BonusLevelsSection, ShipsEveryHuntWithItsSettings) {
    // Opened before Start, so that errors logged while the section loads are part of the count at
    // the end.
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    BonusLevelsConfiguration& section = Section();
    EXPECT_TRUE(section.IsActive);
    EXPECT_FALSE(section.UseLimitedAmmunitionOnBonusLevels);
    EXPECT_EQ(section.BonusCalculationChangeRank, 5);
    EXPECT_EQ(section.FrequencyInLevels, 10);
    EXPECT_EQ(section.UnlockLevel, 0);

    BonusLevelsConfigurationDeserialized& typed = section.GetDeserialized();
    // Walking the enabled list instead of a fixed set makes a kind that is enabled without a
    // matching entry fail here.
    for (BonusLevelType kind : typed.EnabledTypes) {
        // The legacy plane hunt has no settings of its own to ship.
        if (kind == BonusLevelType::LegacyPlaneHunt) {
            continue;
        }
        std::shared_ptr<BonusLevelConfigurationBase> record;
        EXPECT_TRUE(typed.TryGetConfiguration(kind, record)) << "every enabled kind with settings is configured";
    }
    std::shared_ptr<BonusLevelConfigurationBase> record;
    ASSERT_TRUE(typed.TryGetConfiguration(BonusLevelType::TimeLimitedPlaneHunt, record));
    // The reference form of dynamic_cast throws std::bad_cast for another class, so a wrong record
    // fails the test instead of being read.
    auto& hunt = dynamic_cast<PlaneHuntConfiguration&>(*record);
    EXPECT_GT(hunt.LevelScalingPoints.size(), 1u);
    EXPECT_GE(hunt.GetScaledData(1).LevelDuration, 1.0f);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Two sources are layered over the shipped values: variables set single fields, and the served
// file, found under the name given as CdnFileName, supplies the deserialized part. Both are set up
// before Start.
TEST_F(BonusLevelsSection, AbValuesAndTheContentServerOverrideTheDefaults) {
    bed.SetVariable("BonusLevelsConfiguration", "IsActive", "false");
    bed.SetVariable("BonusLevelsConfiguration", "FrequencyInLevels", "4");
    bed.PointAtServer();
    bed.SetText("BonusLevelsConfiguration", "CdnFileName", "bonus_levels");
    // The file leaves out forced_levels and lists the cargo hunt twice; the checks below expect an
    // error for the former and one duplicate report for the latter.
    bed.WriteServed("morsk_config/prod/bonus_levels.json", R"({
        "enabled_types": ["CargoShipHunt"],
        "level_configurations": [{"bonus_level_type": "CargoShipHunt"}, {"bonus_level_type": "CargoShipHunt"}]})");
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());

    BonusLevelsConfiguration& section = Section();
    EXPECT_FALSE(section.IsActive);
    EXPECT_EQ(section.FrequencyInLevels, 4);
    EXPECT_EQ(section.BonusCalculationChangeRank, 5) << "untouched values keep their defaults";
    BonusLevelsConfigurationDeserialized& typed = section.GetDeserialized();
    EXPECT_EQ(typed.EnabledTypes, std::vector<BonusLevelType>{BonusLevelType::CargoShipHunt});
    EXPECT_EQ(Kinds(typed), (std::vector<int>{4, 4})) << "the file's list replaces the shipped one";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "forced_levels is not present in bonus_levels"));

    std::shared_ptr<BonusLevelConfigurationBase> record;
    // The plane hunt is configured in the shipped defaults but not in the served file, so the miss
    // shows that nothing of the shipped list remains. This call also builds the lookup, which is
    // why two calls report the duplicate once.
    EXPECT_FALSE(typed.TryGetConfiguration(BonusLevelType::TimeLimitedPlaneHunt, record));
    EXPECT_TRUE(typed.TryGetConfiguration(BonusLevelType::CargoShipHunt, record));
    EXPECT_EQ(log.CountContaining("There are duplicates of CargoShipHunt configuration data!"), 1u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration_test
