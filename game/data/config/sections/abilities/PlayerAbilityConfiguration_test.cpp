#include "game/data/config/sections/abilities/PlayerAbilityConfiguration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/data/config/sections/abilities/CharmAbilityConfigData.h"
#include "game/data/config/sections/abilities/DivingAbilityConfigData.h"
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfiguration_test {
namespace {

using Game::AbilityType;
using Game::LevelEnvironmentType;
using Game::LevelType;

// Builds a level whose type and environment are the only things that vary between calls; the level
// number stays 3.
Game::LevelRuntimeConfig Level(LevelType type, LevelEnvironmentType environment) {
    Game::LevelConfig file;
    file.EnvironmentType = environment;
    return Game::LevelRuntimeConfig(Game::LevelIdentifier(3, type), file);
}

// Ram twice (the first counts), Charm without availability data, Diving
// switched off, Zeppelin behind level 20.
const char* Abilities = R"({"DataContainer": {"config_data": [
    {"type": "Ram", "enabled": true, "activation_type": "Manual", "cooldown": 30,
     "availability_data": {"available_level_types": "Regular", "available_environments": "Regular"},
     "unlock_config": {"unlock_type": "Level", "unlock_level": 2}},
    {"type": "Ram", "enabled": false, "activation_type": "OnLevelStart", "cooldown": 99},
    {"type": "Charm", "enabled": true, "activation_type": "Manual",
     "unlock_config": {"unlock_type": "Level", "unlock_level": 0}},
    {"type": "Diving", "enabled": false, "activation_type": "Manual",
     "availability_data": {"available_level_types": "Regular", "available_environments": "Regular"}},
    {"type": "Zeppelin", "enabled": true, "unlock_config": {"unlock_type": "Level", "unlock_level": 20},
     "availability_data": {"available_level_types": "Regular", "available_environments": "Regular"}}]}})";

// Runs every question against five kinds, each of which stops at a different point: Ram passes in
// the regular level, Charm fails for want of availability data, Diving is disabled, Zeppelin is
// still locked and RocketBarrage has no record.
TEST(PlayerAbilityConfigurationDeserialized, LooksAbilitiesUpByKindTheFirstEntryWinning) {
    PlayerAbilityConfigurationDeserialized abilities;
    ASSERT_TRUE(kit::Json::Populate(Abilities, abilities));
    testing::ProgressStandIn progress;
    // Level 5 lies between Ram's requirement of 2 and Zeppelin's of 20, so one is unlocked and the
    // other is not.
    progress.Level = 5;
    kit::Disposable installed = UnlockProgress::Install(progress);
    const auto regular = Level(LevelType::Regular, LevelEnvironmentType::Regular);
    // Same level type as the regular one, so a refusal here is down to the environment alone.
    const auto night = Level(LevelType::Regular, LevelEnvironmentType::NightVision);
    const struct {
        AbilityType type;
        bool enabled;
        bool available;
        bool inRegular;
        bool inNight;
        AbilityActivationType activation;
    } cases[] = {
        {AbilityType::Ram, true, true, true, false, AbilityActivationType::Manual},
        // Without availability data an ability is usable nowhere.
        {AbilityType::Charm, true, true, false, false, AbilityActivationType::Manual},
        {AbilityType::Diving, false, false, false, false, AbilityActivationType::Manual},
        {AbilityType::Zeppelin, true, false, false, false, AbilityActivationType::OnLevelStart},
        {AbilityType::RocketBarrage, false, false, false, false, AbilityActivationType::OnLevelStart},
    };
    // The kind's number is added to failure messages, since the same five checks run for each row.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(abilities.IsEnabled(c.type), c.enabled);
        EXPECT_EQ(abilities.IsAvailable(c.type), c.available);
        EXPECT_EQ(abilities.CanBeUsedInLevel(c.type, regular), c.inRegular);
        EXPECT_EQ(abilities.CanBeUsedInLevel(c.type, night), c.inNight);
        EXPECT_EQ(abilities.GetActivationType(c.type), c.activation);
    }
    const PlayerAbilityConfigurationData* ram = nullptr;
    ASSERT_TRUE(abilities.TryGetAbilityConfigurationData(AbilityType::Ram, ram));
    // The first Ram record has a cooldown of 30, the second 99, so 30 proves the first one won.
    EXPECT_FLOAT_EQ(ram->CooldownDuration, 30.0f);
    // Starts out pointing at a real record, so the null below shows that a failed lookup
    // overwrites the caller's pointer.
    const PlayerAbilityConfigurationData* rocket = ram;
    EXPECT_FALSE(abilities.TryGetAbilityConfigurationData(AbilityType::RocketBarrage, rocket));
    EXPECT_EQ(rocket, nullptr);

    // Exactly 20 is enough for a requirement of 20. The table of records is already built by now,
    // but the player's level is no part of it.
    progress.Level = 20;
    EXPECT_TRUE(abilities.CanBeUsedInLevel(AbilityType::Zeppelin, regular)) << "the unlock is asked each time";
}

// Covers the choice of class from type_name. Only a registered subclass of the ability settings is
// built; the other three rows fall back to the base class with one logged error each.
TEST(PlayerAbilityConfigurationData, ReadsTheKindsSettingsAsTheClassItsNameGives) {
    const struct {
        const char* name;
        const char* json;
        bool skipBombing;
        size_t errors;
    } cases[] = {
        {"registered subclass",
         R"({"type_name": "Pellan.PellanKeltaIntegration.Load.SkipBombingConfigData",
             "unit_selection_type": "Aim", "replace_air_strike_booster": true})",
         true, 0},
        // A class that exists but is no ability setting is not built.
        {"unrelated class", R"({"type_name": "Pellan.PellanKeltaIntegration.Load.ScoreData", "fill_ratio": 1})",
         false, 1},
        {"unknown name", R"({"type_name": "Nowhere.Ability"})", false, 1},
        {"no name", R"({"unit_selection_type": "Aim"})", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so the expected count of errors belongs to that row alone.
        kit::LogCapture log;
        PlayerAbilityConfigurationData data;
        // A refused name is reported in the result too; the record reads anyway.
        kit::Json::Populate(std::string(R"({"type": "SkipBombPlanes", "ability_config_data": )") + c.json + "}", data);
        // Refused names still leave an object behind, the plain base, so the pointer is set in
        // every row.
        ASSERT_NE(data.AbilityConfigData, nullptr);
        // The cast gives null for the plain base, which tells a fallback from a real
        // SkipBombingConfigData.
        const auto* skip = dynamic_cast<const SkipBombingConfigData*>(data.AbilityConfigData.get());
        EXPECT_EQ(skip != nullptr, c.skipBombing);
        if (skip) {
            EXPECT_EQ(skip->UnitSelectionType, SkipBombingUnitSelectionType::Aim);
            EXPECT_TRUE(skip->ShouldReplaceAirStrikeBooster);
            // Written back, the record names its class again.
            const std::string written = kit::Json::Serialize(data);
            // The name has to be in the output, or the written record could not be read back as
            // the same class.
            EXPECT_NE(written.find(R"("type_name":"Pellan.PellanKeltaIntegration.Load.SkipBombingConfigData")"),
                      std::string::npos)
                << written;
        }
        EXPECT_EQ(log.Count(kit::LogLevel::Error), c.errors);
    }
}

// The charm wave's settings read their defaults and are written out
// normalised; the dive's read their defaults too.
TEST(PlayerAbilityConfigurationData, TheCharmAndDiveSettingsReadTheirDefaultsAndTheCharmsWriteNormalised) {
    // Only type_name is given, so the values checked below are the class's own defaults.
    PlayerAbilityConfigurationData charm;
    ASSERT_TRUE(kit::Json::Populate(
        R"({"type": "Charm", "ability_config_data": {"type_name": "Pellan.PellanKeltaIntegration.Load.CharmAbilityConfigData"}})",
        charm));
    const auto* read = dynamic_cast<const CharmAbilityConfigData*>(charm.AbilityConfigData.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->LimitCharmCount);
    EXPECT_EQ(read->CharmLimit, 1);
    EXPECT_EQ(read->MovementSpeed, 80u);

    // The rows cover each correction and each value left alone: limited with 0 becomes 1, speed 0
    // becomes 80, unlimited with 5 becomes 0, and settings that already agree go out unchanged.
    const struct {
        bool limited;
        uint8_t count;
        uint32_t speed;
        const char* written;
    } cases[] = {
        {true, 0, 0, R"("limit_charm":true,"charm_count":1,"movement_speed":80)"},
        {true, 3, 40, R"("limit_charm":true,"charm_count":3,"movement_speed":40)"},
        {false, 5, 120, R"("limit_charm":false,"charm_count":0,"movement_speed":120)"},
        {false, 0, 80, R"("limit_charm":false,"charm_count":0,"movement_speed":80)"},
    };
    for (const auto& c : cases) {
        CharmAbilityConfigData config;
        config.LimitCharmCount = c.limited;
        config.CharmLimit = c.count;
        config.MovementSpeed = c.speed;
        const std::string written = kit::Json::Serialize(config);
        // The expected text spans three neighbouring keys, so the check covers their order as well
        // as their values.
        EXPECT_NE(written.find(c.written), std::string::npos) << written;
    }

    PlayerAbilityConfigurationData dive;
    ASSERT_TRUE(kit::Json::Populate(
        R"({"type": "Diving", "ability_config_data": {"type_name": "Pellan.PellanKeltaIntegration.Load.DivingAbilityConfigData", "dive_duration": 6}})",
        dive));
    const auto* diving = dynamic_cast<const DivingAbilityConfigData*>(dive.AbilityConfigData.get());
    ASSERT_NE(diving, nullptr);
    // The file's 6 replaces the default of 10, while the key it leaves out keeps 1.25; the last
    // line confirms what the default was.
    EXPECT_FLOAT_EQ(diving->DiveDuration, 6.0f);
    EXPECT_FLOAT_EQ(diving->TransitionDuration, 1.25f);
    EXPECT_FLOAT_EQ(DivingAbilityConfigData{}.DiveDuration, 10.0f);
}

// Reads the same record, with both a cooldown and refill rules, under each cooldown type and
// checks which half is written.
TEST(PlayerAbilityConfigurationData, WritingKeepsOnlyWhatTheCooldownTypeUses) {
    // The rules differ in what should become of their overrides: RoundFired keeps its one,
    // DamageDealt loses an empty list, and DamageReceived and PerSecond lose filled ones because
    // those score types show no ammunition.
    const char* scoreRules = R"("score_data": [
        {"score_type": "RoundFired", "fill_ratio": 0.1, "ammunition_overrides": [{"ammo_id": "HeavyTorpedoHead", "fill_ratio": 0.2}]},
        {"score_type": "DamageDealt", "fill_ratio": 0.2, "ammunition_overrides": []},
        {"score_type": "DamageReceived", "fill_ratio": 0.3, "ammunition_overrides": [{"ammo_id": "A", "fill_ratio": 1}]},
        {"score_type": "PerSecond", "fill_ratio": 0.01, "ammunition_overrides": [{"ammo_id": "B", "fill_ratio": 1}]}])";
    // Both expected texts run to the closing brace, so anything written after them would fail the
    // match. The Timer text thus proves that score_data is gone, and the ScoreBased one has no
    // cooldown between fill_type and the settings.
    const struct {
        const char* name;
        const char* fillType;
        std::string written;
    } cases[] = {
        {"timer loses its score rules", "Timer",
         R"("fill_type":"Timer","cooldown":45.0,"ability_config_data":null})"},
        {"score-based writes no cooldown", "ScoreBased",
         R"("fill_type":"ScoreBased","ability_config_data":null,"score_data":[)"
         R"({"score_type":"RoundFired","fill_ratio":0.1,"ammunition_overrides":[{"ammo_id":"HeavyTorpedoHead","fill_ratio":0.2}]},)"
         R"({"score_type":"DamageDealt","fill_ratio":0.2},)"
         R"({"score_type":"DamageReceived","fill_ratio":0.3},)"
         R"({"score_type":"PerSecond","fill_ratio":0.01}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAbilityConfigurationData data;
        ASSERT_TRUE(kit::Json::Populate(std::string(R"({"type": "Diving", "fill_type": ")") + c.fillType +
                                            R"(", "cooldown": 45, )" + scoreRules + "}",
                                        data));
        const std::string written = kit::Json::Serialize(data);
        EXPECT_NE(written.find(c.written), std::string::npos) << written;
    }

    PlayerAbilityConfigurationData broken;
    // The enum has a fixed underlying type, so holding 7 is well defined even though no enumerator
    // has that value.
    broken.CooldownType = static_cast<CooldownType>(7);
    // The exception from OnBeforeSerialize must reach whoever asked for the writing, not be
    // swallowed by the codec.
    EXPECT_THROW(kit::Json::Serialize(broken), std::out_of_range);
}

// Scales the rules first and looks them up after, with PerfectShot present twice to show which
// rule a query finds.
TEST(PlayerAbilityConfigurationData, ScoreRulesAreFoundByTypeAndScaledTogether) {
    PlayerAbilityConfigurationData data;
    ASSERT_TRUE(kit::Json::Populate(R"({"type": "Diving", "fill_type": "ScoreBased", "score_data": [
        {"score_type": "PerfectShot", "fill_ratio": 0.5, "ammunition_overrides": [{"ammo_id": "A", "fill_ratio": 0.25}]},
        {"score_type": "PerSecond", "fill_ratio": 0.1},
        {"score_type": "PerfectShot", "fill_ratio": 0.9}]})",
                                    data));
    data.MultiplyAllRatios(2.0f);
    ASSERT_NE(data.ScoreData(ScoreType::PerfectShot), nullptr);
    // The first rule's 0.5 doubles to 1.0; the later PerfectShot rule would have given 1.8.
    EXPECT_FLOAT_EQ(data.ScoreData(ScoreType::PerfectShot)->FillRatio, 1.0f) << "the first rule of a type";
    // Overrides are scaled along with their rule, 0.25 to 0.5, so the proportion between them
    // stays the same.
    EXPECT_FLOAT_EQ((*data.ScoreData(ScoreType::PerfectShot)->AmmunitionOverrides)[0].FillRatio, 0.5f);
    EXPECT_FLOAT_EQ(data.ScoreData(ScoreType::PerSecond)->FillRatio, 0.2f);
    EXPECT_EQ(data.ScoreData(ScoreType::DamageDealt), nullptr);
    // A record without any rules answers null as well, so callers need not check scoreData first.
    EXPECT_EQ(PlayerAbilityConfigurationData().ScoreData(ScoreType::PerSecond), nullptr) << "no rules at all";

    // Each score type with whether its rule shows ammunition types; the two that do not are those
    // whose overrides were left out of the writing test's JSON.
    const struct {
        ScoreType type;
        bool rendersAmmo;
    } kinds[] = {{ScoreType::RoundFired, true},
                 {ScoreType::DamageDealt, true},
                 {ScoreType::DamageReceived, false},
                 {ScoreType::PerfectShot, true},
                 {ScoreType::PerSecond, false}};
    for (const auto& k : kinds) {
        ScoreData rule;
        rule.ScoreType = k.type;
        EXPECT_EQ(rule.ShouldRenderAmmoTypes(), k.rendersAmmo) << static_cast<int>(k.type);
    }
}

// Runs the same start-up twice and compares which abilities are enabled, to show that a served
// list takes the place of the shipped one.
TEST(PlayerAbilityConfiguration, ShipsTheAbilitiesAndTakesTheContentServersList) {
    for (const bool served : {false, true}) {
        SCOPED_TRACE(served ? "served" : "shipped");
        // Each pass has a bed of its own, so nothing served or cached in one can reach the other.
        RemoteConfig::testing::ConfigTestbed bed;
        // The shipped file is present in both passes; otherwise the served pass could not show
        // that its list wins over it.
        testing::ShipDefault<PlayerAbilityConfigurationDeserialized>(bed);
        if (served) {
            bed.PointAtServer();
            // As with the other typed sections, the name and the served file must be set before
            // Start().
            bed.SetText("PlayerAbilityConfiguration", "CdnFileName", "abilities_v2");
            bed.WriteServed("morsk_config/prod/abilities_v2.json", R"({"ability_config_data_container":
                {"config_data": [{"type": "Charm", "enabled": true, "activation_type": "Manual"}]}})");
        }
        ASSERT_TRUE(bed.Start());
        kit::LogCapture log;
        const PlayerAbilityConfigurationDeserialized& abilities =
            bed.Config().Get<PlayerAbilityConfiguration>().GetDeserialized();
        EXPECT_TRUE(bed.Config().Get<PlayerAbilityConfiguration>().IsEnabled);
        // Charm is enabled only in the served list and SkipBombPlanes only in the shipped one, so
        // the two answers swap. A merge of both lists would leave the two enabled together.
        EXPECT_EQ(abilities.IsEnabled(AbilityType::Charm), served);
        EXPECT_EQ(abilities.IsEnabled(AbilityType::SkipBombPlanes), !served);
        if (!served) {
            const PlayerAbilityConfigurationData* skip = nullptr;
            ASSERT_TRUE(abilities.TryGetAbilityConfigurationData(AbilityType::SkipBombPlanes, skip));
            // The shipped record must name its settings class correctly; a wrong type_name would
            // leave the plain base here and this cast would give null.
            EXPECT_NE(dynamic_cast<const SkipBombingConfigData*>(skip->AbilityConfigData.get()), nullptr);
            const PlayerAbilityConfigurationData* diving = nullptr;
            ASSERT_TRUE(abilities.TryGetAbilityConfigurationData(AbilityType::Diving, diving));
            // The shipped dive refills by score, so it needs a rule to refill from, and firing
            // rounds is one.
            EXPECT_EQ(diving->CooldownType, CooldownType::ScoreBased);
            EXPECT_NE(diving->ScoreData(ScoreType::RoundFired), nullptr);
            const auto* dive = dynamic_cast<const DivingAbilityConfigData*>(diving->AbilityConfigData.get());
            ASSERT_NE(dive, nullptr) << "the dive ships with its settings";
            EXPECT_FLOAT_EQ(dive->DiveDuration, 10.0f);
        }
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfiguration_test
