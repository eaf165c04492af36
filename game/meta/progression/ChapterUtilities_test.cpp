/*
 * Checks the mapping between level numbers and chapter positions, the chapters generated past the
 * configured ones, and the rules that judge a level's difficulty and torpedoes. Chapter lists are
 * written as JSON and become the shipped default of a ConfigTestbed before it starts; the
 * functions then read them through ChapterConfiguration. Where levels matter, a test hands its own
 * catalogue and health table to ChapterUtilities::Cache::Current() after the start and before its
 * first question. Expected draws are replayed with a SeededRandom seeded by the chapter index, so
 * a change in their number or order fails.
 */
#include "game/meta/progression/ChapterUtilities.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Meta::ChapterUtilities_test {

void PrintTo(const ChapterSaveData& position, std::ostream* out) {
    *out << "(" << position.ChapterIndex << ", " << position.MissionIndex << ")";
}

namespace {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::ChapterConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

// A configured chapter of `missions` missions of one chunk each.
std::string Chapter(const std::string& id, int missions) {
    std::string list;
    for (int i = 0; i < missions; ++i) {
        // The comma goes before each mission but the first, and zero missions give an empty list.
        // The std::string around the choice is needed for the + that follows, since two plain C
        // strings cannot be added.
        list += std::string(i ? "," : "") +
                R"({"type": "Naval", "chunks": [{"level_identifier": {"design_id": 1, "level_type": 0}}]})";
    }
    // The id is pasted in without escaping, so it must be text that JSON takes as it stands; a
    // quote or a backslash in it would break the document.
    return R"({"id": ")" + id + R"(", "missions": [)" + list + "]}";
}

class Chapters : public ::testing::Test {
protected:
    // `chapters` is the inside of the JSON list: chapter objects joined by commas, or an empty
    // string for no chapters. The start is checked with EXPECT_TRUE because the ASSERT macros only
    // work in functions that return void. The returned reference comes out of `bed`, so it is for
    // use within the test.
    ChapterConfiguration& Start(const std::string& chapters, bool active = true) {
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(
            bed, R"({"Chapters": [)" + chapters + "]}");
        bed.SetVariable("ChapterConfiguration", "IsActive", active ? "true" : "false");
        EXPECT_TRUE(bed.Start());
        return bed.Config().Get<ChapterConfiguration>();
    }
    // GoogleTest builds a new fixture object for each test, so no test sees the configuration of
    // another.
    ConfigTestbed bed;
};

TEST_F(Chapters, LevelsAndPositionsMapBothWays) {
    ChapterConfiguration& chapters = Start(Chapter("A", 5) + "," + Chapter("B", 5) + "," + Chapter("C", 3));
    struct Case {
        int64_t level;
        ChapterSaveData position;
    };
    // Levels count from 1, positions from 0. The three chapters hold 5 + 5 + 3 = 13 levels, so 13
    // is the last configured one, at (2, 2). For the last case, 5000013 - 13 leaves the
    // 5,000,000th generated level; 4,999,999 / 5 is 999,999 with 4 over, which gives chapter 3 +
    // 999,999 = 1000002 and mission 4.
    const Case cases[] = {
        {1, {0, 0}},
        {5, {0, 4}},
        {6, {1, 0}},
        {13, {2, 2}},
        // Past the configured chapters every generated one has five missions.
        {14, {3, 0}},
        {18, {3, 4}},
        {19, {4, 0}},
        {5000013, {1000002, 4}},
    };
    // Each pair is checked in both directions, so the two functions have to stay inverses of each
    // other over configured and generated chapters alike.
    for (const Case& c : cases) {
        EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, c.level), c.position) << c.level;
        EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(chapters, c.position.ChapterIndex, c.position.MissionIndex),
                  c.level)
            << c.level;
    }
    // Level 0 lies before the first level and gives the default position.
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 0), ChapterSaveData{});
    // Five missions for each of some four billion chapters go far beyond 32 bits, so the result
    // stops at UINT32_MAX instead of wrapping round to a small level.
    EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(chapters, UINT32_MAX, 4), UINT32_MAX) << "held to the range";
}

TEST_F(Chapters, AChapterWithoutMissionsEndsTheWalkAndChaptersOffMapToTheStart) {
    // Chapter 1 has no missions. Levels 1 and 2 belong to chapter 0; the walk then ends at the
    // empty chapter, and level 3 as well as the far higher level 9 come out as the start of
    // chapter 2.
    ChapterConfiguration& chapters = Start(Chapter("A", 2) + R"(, {"id": "Empty", "missions": []},)" + Chapter("C", 5));
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 2), (ChapterSaveData{0, 1}));
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 3), (ChapterSaveData{2, 0}));
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 9), (ChapterSaveData{2, 0}));
    // The way back does not stop at the empty chapter, which simply adds nothing: 2 + 0 missions
    // before chapter 2, then mission 1 counted from 1, makes level 4.
    EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(chapters, 2, 1), 4u);

    // This testbed leaves IsActive at its default, which the ASSERT below confirms to be false.
    // Level 7 would be (1, 1) if chapters were on; switched off, it gives the default position.
    // The other direction ignores the switch: 5 missions of chapter 0 plus the first of chapter 1
    // is level 6.
    ConfigTestbed other;
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(
        other, R"({"Chapters": [)" + Chapter("A", 5) + "]}");
    ASSERT_TRUE(other.Start());
    ChapterConfiguration& off = other.Config().Get<ChapterConfiguration>();
    ASSERT_FALSE(off.IsActive);
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(off, 7), ChapterSaveData{});
    EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(off, 1, 0), 6u) << "positions still count the chapters";
}

TEST_F(Chapters, WithoutConfiguredChaptersEveryChapterIsGenerated) {
    ChapterConfiguration& chapters = Start("");
    kit::LogCapture log;
    // With nothing configured, the generated chapters begin at index 0 with five missions each:
    // (12 - 1) / 5 is 2 with 1 over, and back again 2 x 5 + 1 + 1 = 12.
    EXPECT_EQ(ChapterUtilities::ReturnChapterSaveDataForLevel(chapters, 12), (ChapterSaveData{2, 1}));
    EXPECT_EQ(ChapterUtilities::ReturnLevelForSaveData(chapters, 2, 1), 12u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "NO CHAPTER DATA!"));
}

} // namespace
} // namespace Game::Meta::ChapterUtilities_test

namespace Game::Meta::ChapterUtilities_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::ChapterConfigurationDeserialized;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using Units::UnitBehaviour;
using Units::UnitNavigationSpace;

// A short form for one unit of a test level. With only a type given it is a hostile ship, so the
// tests spell out just planes and friendly units.
struct UnitSpec {
    UnitType type;
    UnitNavigationSpace space = UnitNavigationSpace::Naval;
    UnitBehaviour behaviour = UnitBehaviour::Enemy;
};

LevelConfig Level(int32_t designId, std::vector<UnitSpec> units,
                  LevelEnvironmentType environment = LevelEnvironmentType::Regular,
                  LevelType type = LevelType::Regular) {
    LevelConfig level(LevelIdentifier(designId, type));
    level.EnvironmentType = environment;
    for (const UnitSpec& spec : units) {
        LevelUnitConfig unit;
        unit.Type = spec.type;
        unit.Initialize({spec.type, spec.space, spec.behaviour, true});
        level.Units.push_back(unit);
    }
    return level;
}

// Health by unit type; a type not listed has no health component.
std::optional<int32_t> Health(UnitType type) {
    switch (type) {
    case UnitType::Cruiser: return 1000;
    case UnitType::Destroyer: return 2000;
    case UnitType::Battleship: return 3000;
    case UnitType::Battleship2: return 6000;
    case UnitType::AirCarrier: return 12000;
    case UnitType::DestroyerArtilleryBoss: return 5000;
    default: return std::nullopt;
    }
}

// Three regular levels, two underwater ones, a boss and the tutorial, which
// no generated chapter plays.
std::vector<LevelConfig> Catalogue() {
    // The order matters. FlagsAndTorpedoesFollowTheLevel picks levels by their index here, and the
    // replayed draws expect the regular designs in the order 1, 2, 3. The tutorial sits at index 2
    // and shares design id 2 with the level before it, so an index is not a design id less one
    // beyond that point.
    return {
        Level(1, {{UnitType::Cruiser}, {UnitType::Destroyer}}),
        Level(2, {{UnitType::Battleship}}),
        Level(2, {{UnitType::Cruiser}}, LevelEnvironmentType::Regular, LevelType::Tutorial),
        Level(3, {{UnitType::Transport}, {UnitType::Attacker, UnitNavigationSpace::Aerial}}),
        Level(4, {{UnitType::Battleship2}}, LevelEnvironmentType::Underwater),
        Level(5, {{UnitType::AirCarrier}, {UnitType::Hospital, UnitNavigationSpace::Naval, UnitBehaviour::Friendly}},
              LevelEnvironmentType::Underwater),
        Level(6, {{UnitType::DestroyerArtilleryBoss}, {UnitType::Cruiser}}),
    };
}

// The generated chapters of one engine over `catalogue`.
std::vector<ChapterData> Generate(const std::vector<LevelConfig>& catalogue, bool chunksActive,
                                  const std::vector<int64_t>& indices) {
    // The testbed lives only as long as this call, so each call starts from a new engine; that is
    // what makes comparing two calls a test of repeatability. Chapter "A" takes index 0, so
    // indices from 1 up are generated.
    ConfigTestbed bed;
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(
        bed, R"({"Chapters": [)" + Chapter("A", 2) + "]}");
    bed.SetVariable("ChapterConfiguration", "IsActive", "true");
    bed.SetVariable("ChapterConfiguration", "ChunksActive", chunksActive ? "true" : "false");
    EXPECT_TRUE(bed.Start());
    // The lambda holds its own copy of the catalogue, so it does not depend on the caller's vector
    // staying alive.
    ChapterUtilities::Cache::Current().UseCatalogue({[catalogue] { return catalogue; }, Health});
    std::vector<ChapterData> chapters;
    for (int64_t index : indices) {
        std::optional<ChapterData> chapter =
            ChapterUtilities::TryGetChapter(&bed.Config().Get<ChapterConfiguration>(), index);
        EXPECT_TRUE(chapter.has_value()) << index;
        // A chapter that was not found is a failure, but a blank one still takes its place, so
        // that chapters[i] keeps belonging to indices[i].
        chapters.push_back(chapter.value_or(ChapterData{}));
    }
    return chapters;
}

// Puts the id and, for each mission, its type as a number and its chunks into one line, a chunk as
// file name, "x", torpedo count and "!" if hard. Comparing two such lines compares all of these at
// once, and a failure prints both chapters in readable form.
std::string Describe(const ChapterData& chapter) {
    std::string text = chapter.ChapterID + ":";
    for (const MissionData& mission : chapter.Missions) {
        text += " [" + std::to_string(static_cast<int>(mission.MissionType));
        for (const ChunkData& chunk : mission.MissionChunks) {
            text += " " + chunk.LevelIdentifier.FileName() + "x" + std::to_string(chunk.InitialMainAmmoCount) +
                    (chunk.IsHardLevel ? "!" : "");
        }
        text += "]";
    }
    return text;
}

TEST(GeneratedChapters, AreAPureFunctionOfIndexCatalogueAndChunkSwitch) {
    const std::vector<int64_t> indices = {2, 3, 7, 1000};
    const std::vector<ChapterData> first = Generate(Catalogue(), false, indices);
    const std::vector<ChapterData> second = Generate(Catalogue(), false, indices);
    for (size_t i = 0; i < indices.size(); ++i) {
        EXPECT_EQ(Describe(first[i]), Describe(second[i])) << "two engines, one chapter";
        EXPECT_EQ(first[i].ChapterID, "Chapter " + std::to_string(indices[i]));
        ASSERT_EQ(first[i].Missions.size(), 5u);
        for (size_t m = 0; m < 5; ++m) {
            ASSERT_EQ(first[i].Missions[m].MissionChunks.size(), 1u) << "one chunk each while chunks are off";
        }
        // Positions 0-2 regular (designs 1-3), 3 underwater (4, 5), 4 the boss (6).
        for (size_t m = 0; m < 3; ++m) {
            EXPECT_LE(first[i].Missions[m].MissionChunks[0].LevelIdentifier.DesignId, 3);
        }
        EXPECT_GE(first[i].Missions[3].MissionChunks[0].LevelIdentifier.DesignId, 4);
        EXPECT_LE(first[i].Missions[3].MissionChunks[0].LevelIdentifier.DesignId, 5);
        EXPECT_EQ(first[i].Missions[4].MissionChunks[0].LevelIdentifier.DesignId, 6);
    }

    // The draws in order: per mission one level draw over its category.
    kit::SeededRandom random(7);
    const int32_t regular[] = {1, 2, 3};
    std::string expected = "Chapter 7:";
    for (int m = 0; m < 3; ++m) {
        expected += " Level_" + std::to_string(regular[random.Next(0, 3)]);
    }
    expected += " Level_" + std::to_string(4 + random.Next(0, 2));
    expected += " Level_" + std::to_string(6 + random.Next(0, 1));
    std::string got = "Chapter 7:";
    for (const MissionData& mission : first[2].Missions) {
        got += " " + mission.MissionChunks[0].LevelIdentifier.FileName();
    }
    EXPECT_EQ(got, expected);

    // With chunks on, a chunk-count draw comes before each mission's levels.
    const std::vector<ChapterData> chunked = Generate(Catalogue(), true, {7});
    kit::SeededRandom draws(7);
    const int32_t poolSizes[] = {3, 3, 3, 2, 1};
    for (size_t m = 0; m < chunked[0].Missions.size(); ++m) {
        // The bound is exclusive here too, so a mission has one or two chunks.
        const int32_t count = draws.Next(1, 3);
        EXPECT_EQ(chunked[0].Missions[m].MissionChunks.size(), static_cast<size_t>(count));
        for (int32_t c = 0; c < count; ++c) {
            // The value is dropped, but the draw has to be made: the generator takes one number
            // for each chunk from the same sequence. Without it the next mission's chunk count
            // would be read from the wrong place. The pool sizes follow the positions: three
            // regular missions over 3 levels, one underwater over 2, the boss over 1.
            draws.Next(0, poolSizes[m]);
        }
    }
    EXPECT_EQ(Describe(Generate(Catalogue(), true, {7})[0]), Describe(chunked[0]));
}

TEST(GeneratedChapters, FlagsAndTorpedoesFollowTheLevel) {
    const std::vector<LevelConfig> catalogue = Catalogue();
    ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    ChapterUtilities::Cache::Current().UseCatalogue({[catalogue] { return catalogue; }, Health});
    using M = MissionType;
    // Joins the flags as plain integers, the form in which the results are compared below.
    auto bits = [](std::initializer_list<M> flags) {
        int value = 0;
        for (M flag : flags) {
            value |= static_cast<int>(flag);
        }
        return value;
    };
    struct Case {
        size_t level;
        int flags;
        ChapterUtilities::MissionCategory category;
        int32_t torpedoes;
    };
    // Each count is the sum over the level's units, friendly ones included. Level 5 has 13 for the
    // carrier and 1 for the hospital, which has no health, so 14; level 6 has 5 for the boss and 1
    // for the cruiser, so 6. The counts for 3,000, 6,000 and 12,000 are one above the plain
    // quotient, so exact arithmetic would change them.
    const Case cases[] = {
        // 1,000 and 2,000 health count 1 and 2.
        {0, bits({M::Naval}), ChapterUtilities::MissionCategory::Regular, 3},
        // Single precision: 3,000 health counts 4.
        {1, bits({M::Naval}), ChapterUtilities::MissionCategory::Regular, 4},
        // A transport ship makes a port mission; units without health count 1.
        {3, bits({M::Naval, M::Aerial, M::Port}), ChapterUtilities::MissionCategory::Regular, 2},
        // 6,000 counts 7.
        {4, bits({M::Naval, M::Underwater}), ChapterUtilities::MissionCategory::Special, 7},
        // 12,000 counts 13; a friendly ship is an escort.
        {5, bits({M::Naval, M::Underwater, M::Escort}), ChapterUtilities::MissionCategory::Special, 14},
        {6, bits({M::Naval, M::Boss}), ChapterUtilities::MissionCategory::Boss, 6},
    };
    for (const Case& c : cases) {
        const LevelConfig& level = catalogue[c.level];
        SCOPED_TRACE(level.Identifier().FileName());
        EXPECT_EQ(static_cast<int>(ChapterUtilities::DetermineMissionType(level, static_cast<M>(0))), c.flags);
        EXPECT_EQ(ChapterUtilities::CategoryOf(level), c.category);
        EXPECT_EQ(ChapterUtilities::InitialTorpedoCount(level), c.torpedoes);
    }
    // Flags of a configured mission that the level does not decide stay;
    // those it decides are cleared when it lacks them.
    EXPECT_EQ(static_cast<int>(ChapterUtilities::DetermineMissionType(
                  catalogue[1], static_cast<M>(bits({M::SearchAndDestroy, M::Aerial, M::Boss})))),
              bits({M::SearchAndDestroy, M::Naval}));
    EXPECT_EQ(ChapterUtilities::LevelsOf(ChapterUtilities::MissionCategory::Regular).size(), 3u)
        << "the tutorial is in no list";
}

TEST(GeneratedChapters, WithoutLevelsForAMissionTheChapterIsNotFound) {
    // Only underwater levels: the regular positions have no level of their
    // own and no regular level to fall back on.
    ConfigTestbed bed;
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(
        bed, R"({"Chapters": [)" + Chapter("A", 2) + "]}");
    ASSERT_TRUE(bed.Start());
    const std::vector<LevelConfig> underwater = {Level(4, {{UnitType::Battleship2}}, LevelEnvironmentType::Underwater)};
    ChapterUtilities::Cache::Current().UseCatalogue({[underwater] { return underwater; }, Health});
    kit::LogCapture log;
    ChapterConfiguration& config = bed.Config().Get<ChapterConfiguration>();
    // Index 1 is the first generated chapter, after the configured "A" at index 0. It is asked for
    // twice on purpose: both calls find nothing, yet the error is logged once, so repeated
    // questions do not fill the log.
    EXPECT_FALSE(ChapterUtilities::TryGetChapter(&config, 1).has_value());
    EXPECT_FALSE(ChapterUtilities::TryGetChapter(&config, 1).has_value());
    EXPECT_EQ(log.CountContaining("Chapter 1 cannot be generated"), 1u);
    EXPECT_TRUE(ChapterUtilities::TryGetChapter(&config, 0).has_value()) << "configured chapters need no levels";

    // Regular levels alone fill every position.
    ConfigTestbed regularOnly;
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(
        regularOnly, R"({"Chapters": []})");
    ASSERT_TRUE(regularOnly.Start());
    const std::vector<LevelConfig> plain = {Level(9, {{UnitType::Cruiser}})};
    ChapterUtilities::Cache::Current().UseCatalogue({[plain] { return plain; }, Health});
    kit::LogCapture second;
    const std::optional<ChapterData> chapter =
        ChapterUtilities::TryGetChapter(&regularOnly.Config().Get<ChapterConfiguration>(), 0);
    ASSERT_TRUE(chapter.has_value());
    // The underwater and boss positions have no level of their own here and fall back on the
    // regular one, so design 9 fills them all.
    for (const MissionData& mission : chapter->Missions) {
        EXPECT_EQ(mission.MissionChunks[0].LevelIdentifier.DesignId, 9);
    }
    // Counted before the calls below, so that it covers exactly one TryGetChapter.
    EXPECT_EQ(second.CountContaining("NO CHAPTER DATA!"), 1u) << "once per question";
    // A null configuration and a negative index are both answered with no chapter.
    EXPECT_FALSE(ChapterUtilities::TryGetChapter(nullptr, 0).has_value());
    EXPECT_TRUE(second.Contains(kit::LogLevel::Error, "NO CHAPTER CONFIG!"));
    EXPECT_FALSE(ChapterUtilities::TryGetChapter(&regularOnly.Config().Get<ChapterConfiguration>(), -1).has_value());
}

TEST_F(Chapters, DesignIdsAndLevelsOfConfiguredMissions) {
    ChapterConfiguration& chapters = Start(
        R"({"id": "A", "missions": [
              {"type": "Naval", "chunks": [{"level_identifier": {"design_id": 11, "level_type": 1}}]},
              {"type": "Naval", "chunks": []},
              {"type": "Naval", "chunks": [{"level_identifier": {"design_id": 12, "level_type": 1}},
                                           {"level_identifier": {"design_id": 13, "level_type": 1}}]}]},
           {"id": "", "missions": [{"type": "Naval", "chunks": [{"level_identifier": {"design_id": 14, "level_type": 1}}]}]},
           {"id": "C", "missions": [{"type": "Naval", "chunks": [{"level_identifier": {"design_id": 15, "level_type": 1}}]}]})");
    // An empty catalogue means that no chapter can be generated, which the question for level 6
    // below relies on.
    ChapterUtilities::Cache::Current().UseCatalogue({[] { return std::vector<LevelConfig>{}; }, Health});
    // Only missions with chunks in named chapters are counted: design 11 is in the first, 12 and
    // 13 share the second, and 15 is in the third. A design that is in an unnamed chapter or
    // nowhere gives -1.
    const std::pair<int32_t, int32_t> designs[] = {
        {11, 1},
        // The mission without chunks is not counted.
        {12, 2}, {13, 2},
        // An unnamed chapter is skipped.
        {14, -1}, {15, 3},
        {99, -1},
    };
    for (const auto& [design, level] : designs) {
        EXPECT_EQ(ChapterUtilities::FindLevelForDesignId(chapters, design), level) << design;
    }
    // This direction counts by position, with the empty mission included, so designs 12 and 13 are
    // at level 3 here although FindLevelForDesignId puts them at 2. The two functions are not
    // inverses. The unnamed chapter holds level 4 and "C" level 5, so level 6 is the first
    // generated one. A level without an answer gives a list holding just -1, not an empty list.
    EXPECT_EQ(ChapterUtilities::ReturnDesignIdsForLevel(chapters, 3), (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(ChapterUtilities::ReturnDesignIdsForLevel(chapters, 4), (std::vector<int32_t>{-1}))
        << "the unnamed chapter is invalid";
    EXPECT_EQ(ChapterUtilities::ReturnDesignIdsForLevel(chapters, 6), (std::vector<int32_t>{-1}))
        << "no level to generate chapter 3 from";
}

TEST(AuthoringChecks, HardLevelsAndTorpedoBudgets) {
    ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    // Cruisers are ships of forward force 10 and length 48.
    ChapterUtilities::Cache::Current().UseCatalogue(
        {[] { return std::vector<LevelConfig>{}; }, Health, [](UnitType type) {
             return type == UnitType::Cruiser ? std::optional<ChapterUtilities::ShipFacts>({10.0f, 48.0f})
                                              : std::nullopt;
         }});
    // Sets each unit at its distance along z, matched by index, so there may be no more distances
    // than units. The speed modifier is fixed at 1 so that travel times depend on the distance
    // alone.
    auto at = [](LevelConfig level, std::vector<float> distances) {
        for (size_t i = 0; i < distances.size(); ++i) {
            level.Units[i].TransformData.Position = engine::Vector3(0.0f, 0.0f, distances[i]);
        }
        level.UnitSpeedModifier = 1.0f;
        return level;
    };
    const struct {
        const char* name;
        LevelConfig level;
        bool hard;
    } levels[] = {
        {"four shooting destroyers weigh 6",
         at(Level(1, {{UnitType::Destroyer3_shootBack}, {UnitType::Destroyer3_shootBack},
                      {UnitType::Submarine2_shootBack}, {UnitType::Destroyer3_shootBack}}),
            {0, 0, 0, 0}),
         true},
        {"rams and icebergs weigh less", at(Level(1, {{UnitType::Destroyer3_ram}, {UnitType::Iceberg}}), {0, 0}), false},
        // 10 x 1.45 x t / 75 at 400 m (t = 8 s) is 1.55 each: four make 6.2.
        {"four far cruisers",
         at(Level(1, {{UnitType::Cruiser}, {UnitType::Cruiser}, {UnitType::Cruiser}, {UnitType::Cruiser}}),
            {400, 400, 400, 400}),
         true},
        // Within 2 s of travel a ship adds nothing.
        {"four near cruisers",
         at(Level(1, {{UnitType::Cruiser}, {UnitType::Cruiser}, {UnitType::Cruiser}, {UnitType::Cruiser}}),
            {90, 90, 90, 90}),
         false},
    };
    for (const auto& c : levels) {
        EXPECT_EQ(ChapterUtilities::IsUnitConfigHard(c.level), c.hard) << c.name;
    }

    // Hostile surface health 1,000 + 2,000 + a health-less ship's 1,000; the
    // friendly hospital and the plane are not counted.
    const LevelConfig level = Level(1, {{UnitType::Cruiser}, {UnitType::Destroyer}, {UnitType::Bulker},
                                        {UnitType::Hospital, UnitNavigationSpace::Naval, UnitBehaviour::Friendly},
                                        {UnitType::AirCarrier, UnitNavigationSpace::Aerial}});
    const struct {
        int32_t torpedoes;
        float damage;
        float scale;
        bool enough;
    } budgets[] = {{5, 1000.0f, 1.0f, true}, {4, 1000.0f, 1.0f, false}, {3, 2000.0f, 1.0f, true},
                   {6, 1000.0f, 1.5f, false}, {7, 1000.0f, 1.5f, true}};
    for (const auto& b : budgets) {
        ChunkData chunk{LevelIdentifier(1, LevelType::Regular), b.torpedoes, false};
        EXPECT_EQ(ChapterUtilities::IsTorpedoCountSufficient(chunk, level, b.damage, b.scale), b.enough)
            << b.torpedoes << " torpedoes of " << b.damage << " at scale " << b.scale;
    }
}

TEST(ServedChapters, ADamagedListKeepsTheShippedOne) {
    ConfigTestbed bed;
    Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<ChapterConfigurationDeserialized>(
        bed, R"({"Chapters": [)" + Chapter("Shipped", 5) + "]}");
    bed.PointAtServer();
    bed.SetText("ChapterConfiguration", "CdnFileName", "chapters_v1");
    // The document is valid JSON, but `missions` is a number where a list is expected. One bad
    // field rejects the whole served list, and nothing of the "Served" chapter is taken over.
    bed.WriteServed("morsk_config/prod/chapters_v1.json", R"({"chapters": [{"id": "Served", "missions": 7}]})");
    ASSERT_TRUE(bed.Start());
    // The capture begins after the start and still sees the error, so the served list is read when
    // the configuration is first asked for and not during Start.
    kit::LogCapture log;
    const auto& list = bed.Config().Get<ChapterConfiguration>().GetDeserialized().Chapters;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ChapterID, "Shipped");
    EXPECT_EQ(list[0].ChapterLength(), 5);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Error overriding Chapters of ChapterConfigurationDeserialized "
                                                   "with cdn: JSON error in chapters_v1 at $[0].missions"));
}

} // namespace
} // namespace Game::Meta::ChapterUtilities_test
