/*
 * Covers mission hints from JSON text to lookup. The fixture tests read a small list and query it
 * by level and by run; the MissionHintConfig tests check what reading and writing drop or keep;
 * the HintConfiguration tests start a ConfigTestbed with the shipped or a served list.
 * ExpectShippedNames is shared by the last group and ties the hints to the text and level files
 * they name.
 */
#include "game/data/config/sections/gameplay/HintConfiguration.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::HintConfiguration_test {
namespace {

using Game::LevelIdentifier;
using Game::LevelType;
using Trigger = MissionHintConfig::HintTriggerType;

// Reduces hints to their text keys, keeping order, so that a failed comparison prints readable
// names in place of pointers.
std::vector<std::string> Keys(const std::vector<const MissionHintConfig*>& hints) {
    std::vector<std::string> keys;
    for (const MissionHintConfig* hint : hints) {
        keys.push_back(hint->LocKey);
    }
    return keys;
}

// Builds a run with just the values the hint lookup compares: the design, the player level and the
// chunk.
Game::LevelRuntimeConfig RunOf(LevelIdentifier level, int32_t playerLevel, int32_t chunk) {
    Game::LevelRuntimeConfig run(level, Game::LevelConfig(level));
    run.PlayerLevel = playerLevel;
    run.ChunkIndex = chunk;
    return run;
}

// The list is read through JSON and not filled in by hand, so the clean-up after reading has
// already run on each hint when a test begins.
class MissionHints : public ::testing::Test {
protected:
    void SetUp() override {
        // Triggers appear both by name and by number, 0 for level and chunk and 1 for the design.
        // The "by_design" hint also carries level 3 and chunk 1, the values of its neighbours, to
        // show that they are dropped on reading.
        ASSERT_TRUE(kit::Json::Populate(R"({"MissionHints": [
            {"trigger_type": "WithLevelAndChunkIndex", "loc_key": "first", "level": 3, "chunk": 1, "placement": 0},
            {"trigger_type": 1, "loc_key": "by_design", "level_id": {"design_id": 8, "level_type": 8},
             "level": 3, "chunk": 1},
            {"trigger_type": 0, "loc_key": "second", "level": 3, "chunk": 1, "prio": 2},
            {"trigger_type": 0, "loc_key": "other_chunk", "level": 3, "chunk": 2}
        ]})",
                                        hints));
    }
    HintConfigurationDeserialized hints;
};

TEST_F(MissionHints, TheLevelAndChunkLookupGivesTheFirstMatch) {
    // Both "first" and "second" fit level 3, chunk 1; the one earlier in the list wins.
    const MissionHintConfig* hint = hints.GetConfigFor(3, 1);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->LocKey, "first");
    EXPECT_EQ(hints.GetConfigFor(3, 2)->LocKey, "other_chunk");
    EXPECT_EQ(hints.GetConfigFor(4, 1), nullptr);
}

TEST_F(MissionHints, TheRunLookupGivesEveryMatchInListOrder) {
    // Although "second" has prio 2, it stays behind "first": the lookup does not sort. The hint
    // "by_design" is absent because it names design 8 and the run plays 17.
    EXPECT_EQ(Keys(hints.GetConfigFor(RunOf({17, LevelType::Regular}, 3, 1))),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Keys(hints.GetConfigFor(RunOf({17, LevelType::Regular}, 3, 2))),
              (std::vector<std::string>{"other_chunk"}));
    // A design hint matches by file name: every kind without files of its own
    // is the same kind.
    EXPECT_EQ(Keys(hints.GetConfigFor(RunOf({8, static_cast<LevelType>(3)}, 9, 0))),
              (std::vector<std::string>{"by_design"}));
    // The same design number under the Regular type is a different level, and player level 9 rules
    // out the other hints, so nothing is left.
    EXPECT_EQ(Keys(hints.GetConfigFor(RunOf({8, LevelType::Regular}, 9, 0))), std::vector<std::string>{});
}

TEST_F(MissionHints, ReadingClearsWhatTheTriggerDoesNotUse) {
    const MissionHintConfig& byDesign = hints.MissionHints[1];
    // The text gave level 3 and chunk 1; both were reset because the trigger is the design.
    EXPECT_EQ(byDesign.Level, 0) << "a design hint never matches by level";
    EXPECT_EQ(byDesign.ChunkIndex, 0);
    EXPECT_EQ(byDesign.LevelIdentifier.FileName(), "None_8");

    // The opposite case: a hint by level loses the design it was given. It also names a speaker
    // without setting the override, so the speaker is reset too.
    MissionHintConfig byLevel;
    ASSERT_TRUE(kit::Json::Populate(R"({"trigger_type": 0, "level": 2, "level_id": {"design_id": 4, "level_type": 1},
                                        "character_type": "Radio1"})",
                                    byLevel));
    EXPECT_TRUE(byLevel.LevelIdentifier.IsEmpty());
    EXPECT_EQ(byLevel.CharacterType, Game::CharacterType::None) << "no speaker of its own without the override";

    // The same speaker survives once the override flag is set.
    MissionHintConfig speaker;
    ASSERT_TRUE(kit::Json::Populate(R"({"has_character_override": true, "character_type": "Radio1"})", speaker));
    EXPECT_EQ(speaker.CharacterType, Game::CharacterType::Radio1);
}

TEST(MissionHintConfig, WritesOnlyWhatItUses) {
    // Level 5 and the speaker are set but do not appear in the expected text: the design trigger
    // resets the level to 0, the missing override resets the speaker to None, and members at their
    // default are left out.
    MissionHintConfig hint;
    hint.TriggerType = Trigger::WithLevelId;
    hint.LocKey = "dive";
    hint.Level = 5;
    hint.LevelIdentifier = LevelIdentifier(12, LevelType::BonusParatrooperHunt);
    hint.Placement = MissionHintConfig::PlacementType::Booster;
    hint.BoosterType = Game::BoosterType::Armor;
    hint.CharacterType = Game::CharacterType::OldMaleCaptain1;
    EXPECT_EQ(kit::Json::Serialize(hint), R"({"trigger_type":"WithLevelId","loc_key":"dive",)"
                                          R"("level_id":{"design_id":12,"level_type":32},"placement":"Booster",)"
                                          R"("booster_type":"Armor"})");

    // The reverse of the hint above: the level and the speaker are written, while chunk 0 and the
    // empty design are left out. The trigger is not set here, so the expected name also fixes its
    // default.
    MissionHintConfig unit;
    unit.LocKey = "tanker";
    unit.Level = 1;
    unit.Delay = 1.5f;
    unit.Placement = MissionHintConfig::PlacementType::GameUnit;
    unit.UnitType = Game::UnitType::Tanker;
    unit.OverrideCharacterType = true;
    unit.CharacterType = Game::CharacterType::Radio1;
    EXPECT_EQ(kit::Json::Serialize(unit), R"({"trigger_type":"WithLevelAndChunkIndex","loc_key":"tanker","level":1,)"
                                          R"("delay":1.5,"placement":"GameUnit","unit":"Tanker",)"
                                          R"("has_character_override":true,"character_type":"Radio1"})");
}

TEST(MissionHintConfig, ReadsItsRewardsAsRewardsOfTheirKindsAndWritesThemBack) {
    // The two rewards identify themselves in different ways, the currency by a "combined_id" and
    // the ammunition by an "identifier".
    const std::string text =
        R"({"trigger_type":"WithLevelAndChunkIndex","loc_key":"gift","placement":"LevelStart",)"
        R"("rewards":[{"reward_type":"Currency","combined_id":"Currency-GoldHammers","amount":100},)"
        R"({"reward_type":"Ammo","identifier":"Torpedo","amount":2}]})";
    MissionHintConfig hint;
    ASSERT_TRUE(kit::Json::Populate(text, hint));
    ASSERT_EQ(hint.Rewards.size(), 2u);
    // Rewards are held through pointers, so an entry must be known to be set before its members
    // are read.
    ASSERT_NE(hint.Rewards[0], nullptr);
    ASSERT_NE(hint.Rewards[1], nullptr);
    using Game::Meta::Shop::RewardIdentifier;
    using Game::Meta::Shop::RewardType;
    EXPECT_EQ(hint.Rewards[0]->RewardIdentifier(), RewardIdentifier(Game::Data::CurrencyType::GoldHammers));
    EXPECT_EQ(hint.Rewards[0]->Amount, 100);
    EXPECT_EQ(hint.Rewards[1]->RewardIdentifier(), RewardIdentifier(RewardType::Ammo, "Torpedo"));
    EXPECT_EQ(hint.Rewards[1]->Amount, 2);

    // Written in the plain form of each kind, which reads back the same.
    const std::string written = kit::Json::Serialize(hint);
    // Only the rewards part is searched for, so the rest of the hint's text is not fixed here. The
    // combined id has turned into a "currency_type".
    EXPECT_NE(written.find(R"("rewards":[{"reward_type":"Currency","amount":100,"currency_type":"GoldHammers"},)"
                           R"({"reward_type":"Ammo","amount":2,"identifier":"Torpedo"}])"),
              std::string::npos)
        << written;
    MissionHintConfig back;
    ASSERT_TRUE(kit::Json::Populate(written, back));
    ASSERT_EQ(back.Rewards.size(), 2u);
    // Compares position by position, so the order of the rewards must survive the round trip as
    // well.
    EXPECT_TRUE(back.Rewards[0]->IsSameType(*hint.Rewards[0]));
    EXPECT_TRUE(back.Rewards[1]->IsSameType(*hint.Rewards[1]));
}

TEST(MissionHintConfig, AnUnknownTriggerIsReportedAndNeverShows) {
    HintConfigurationDeserialized hints;
    // Opened before reading, because the error is logged while the hint is read and not when it is
    // looked up.
    kit::LogCapture log;
    kit::Json::Populate(R"({"MissionHints": [{"trigger_type": 7, "loc_key": "odd", "level": 1}]})", hints);
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Error, "The mission hint \"odd\" has the unknown trigger type 7; it never shows"));
    // The run has level 1 and chunk 0, just like the hint, so only its trigger 7 keeps it out of
    // the result.
    EXPECT_EQ(hints.GetConfigFor(RunOf({}, 1, 0)).size(), 0u);
}

TEST(HintConfiguration, ShippedHintsAreOffUntilTheAbConfigurationSwitchesThemOn) {
    // Each round builds its own test bed, so the value set for the second cannot reach the first.
    for (const bool active : {false, true}) {
        RemoteConfig::testing::ConfigTestbed bed;
        testing::ShipDefault<HintConfigurationDeserialized>(bed);
        if (active) {
            bed.SetVariable("HintConfiguration", "MissionHintsActive", "true");
        }
        kit::LogCapture log;
        ASSERT_TRUE(bed.Start());
        HintConfiguration& section = bed.Config().Get<HintConfiguration>();
        EXPECT_EQ(section.MissionHintsActive, active);
        // Checked in both rounds: the lookup ignores the switch, so code that shows hints has to
        // ask MissionHintsActive itself.
        EXPECT_FALSE(section.GetDeserialized().GetConfigFor(RunOf({1, LevelType::Regular}, 1, 0)).empty())
            << "the first mission has hints";
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

// A missing file gives an empty string, which is not valid JSON, so the parse calls below would
// throw and fail the test.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every key the hints name has its English text, every design they name is
// a shipped level, and a hint about a kind of unit names one of its level.
void ExpectShippedNames(const std::vector<MissionHintConfig>& hints) {
    const std::filesystem::path assets(PK_ASSETS_DIR);
    const nlohmann::json texts = nlohmann::json::parse(ReadText(assets / "Localization" / "EN.json"));
    for (const MissionHintConfig& hint : hints) {
        // Both text keys of a hint go through the same check; an empty one passes, as a hint need
        // not have a second text.
        for (const std::string& key : {hint.LocKey, hint.SecondaryLocKey}) {
            EXPECT_TRUE(key.empty() || texts.contains(key)) << "no English text for " << key;
        }
        // Hints by level and chunk had their design cleared on reading, so there is no level file
        // to look for.
        if (hint.TriggerType != Trigger::WithLevelId) {
            continue;
        }
        // The file name comes from the identifier itself, so an identifier that gives "None_8"
        // needs Levels/None_8.json.
        const std::filesystem::path level = assets / "Levels" / (hint.LevelIdentifier.FileName() + ".json");
        // A failed ASSERT leaves only this helper: the hints after it go unchecked, while the
        // calling test carries on.
        ASSERT_TRUE(std::filesystem::exists(level)) << hint.LocKey << " names " << level;
        if (hint.UnitType != Game::UnitType::None) {
            // Collects the kinds as plain numbers, the form in which the level file stores them;
            // many units of one kind count once.
            std::set<int> kinds;
            const nlohmann::json design = nlohmann::json::parse(ReadText(level));
            for (const auto& unit : design["units"]) {
                kinds.insert(unit["type"].get<int>());
            }
            EXPECT_TRUE(kinds.count(static_cast<int>(hint.UnitType)) != 0)
                << hint.LocKey << ": " << hint.LevelIdentifier.FileName() << " has no unit of kind "
                << static_cast<int>(hint.UnitType);
        }
    }
}

TEST(HintConfiguration, TheShippedHintsNameShippedTextsAndLevels) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<HintConfigurationDeserialized>(bed);
    ASSERT_TRUE(bed.Start());
    // A reference into the section's own list, so the test bed has to stay alive while it is used.
    const std::vector<MissionHintConfig>& hints =
        bed.Config().Get<HintConfiguration>().GetDeserialized().MissionHints;
    ExpectShippedNames(hints);
    // The tutorial, which a new player plays first, opens with a hint.
    const std::vector<const MissionHintConfig*> tutorial = bed.Config().Get<HintConfiguration>().GetDeserialized().GetConfigFor(
        RunOf({2, LevelType::Tutorial}, 0, 0));
    // Exactly one hint is expected, and the ASSERT also guards the access to the first entry
    // below.
    ASSERT_EQ(tutorial.size(), 1u);
    EXPECT_EQ(tutorial[0]->Placement, MissionHintConfig::PlacementType::LevelStart);
}

TEST(HintConfiguration, TheContentServersHintFileReplacesTheShippedList) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<HintConfigurationDeserialized>(bed);
    bed.PointAtServer();
    // This is the name of the served file, staged below as mission_hints.json; the list's key
    // inside that file happens to be spelled the same.
    bed.SetText("HintConfiguration", "CdnFileName", "mission_hints");
    bed.SetVariable("HintConfiguration", "MissionHintsActive", "true");
    bed.WriteServed("morsk_config/prod/mission_hints.json",
                    ReadText(std::filesystem::path(PK_TESTDATA_DIR) / "ContentServer" / "morsk_config" / "prod" /
                             "mission_hints.json"));
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    HintConfiguration& section = bed.Config().Get<HintConfiguration>();
    EXPECT_TRUE(section.MissionHintsActive);
    const std::vector<MissionHintConfig>& hints = section.GetDeserialized().MissionHints;
    // A set drops repeats, so its size is the number of different placements used: two hints at
    // LevelStart count once.
    std::set<MissionHintConfig::PlacementType> placements;
    for (const MissionHintConfig& hint : hints) {
        placements.insert(hint.Placement);
    }
    EXPECT_EQ(placements.size(), 4u) << "a hint for every placement";
    // The served list has to name shipped texts and levels too, since it brings only the hints and
    // not the files behind them.
    ExpectShippedNames(hints);
    // Fixes the order as well as the choice: for player level 2, chunk 0 the hospital hint comes
    // before the torpedo hint.
    EXPECT_EQ(Keys(section.GetDeserialized().GetConfigFor(RunOf({2, LevelType::Regular}, 2, 0))),
              (std::vector<std::string>{"mission_hint_hospital", "mission_hint_homing_torpedo"}));
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::HintConfiguration_test
