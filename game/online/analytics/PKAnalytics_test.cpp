/*
 * Checks PKAnalytics from the outside: each test calls a Track or Create method and compares the
 * records kept by a local SDK, or the returned context, with literal expectations. Contexts are
 * compared as ordered lists, so a moved key fails as surely as a wrong value. One fixture has only
 * a project container; the other adds a started configuration and a mission container, which the
 * score needs. The end of a mission chunk appears only after the engine has run a frame, so those
 * tests call Run before looking for it.
 */
#include "game/online/analytics/PKAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/PlayerPrefs.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/battle/units/types/testing/TestUnitPrefabContainer.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/online/analytics/IAnalyticsGameState.h"
#include "game/online/neighbours/FleetTrackingData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Pellan::PellanKeltaIntegration::PKAnalytics_test {
namespace {

using backends::AnalyticsEventKind;
using backends::AnalyticsProvider;
using backends::AnalyticsRecord;
using backends::AnalyticsValue;
using backends::AnalyticsValues;
using Game::LevelIdentifier;
using Game::LevelType;
using Game::Core::MissionProgressType;

// The rest of the game as the analytics sees it, set by each test.
struct FakeGameState final : IAnalyticsGameState {
    int32_t CurrentDioramaIndex() const override { return diorama; }
    int32_t CurrentRank() const override { return rank; }
    bool LeaguesActivated() const override { return leaguesActivated; }
    std::optional<int32_t> CurrentLeagueIndex() const override { return league; }
    std::optional<LevelIdentifier> NextMissionLevel() const override {
        // The throw comes before the value, so a test case can set both and show that a failure
        // wins over a known level.
        if (nextMissionThrows) {
            throw std::runtime_error("no configuration yet");
        }
        return nextMission;
    }
    std::optional<int32_t> PlayerVehicleHp() const override { return vehicleHp; }

    // The port 2 and rank 5 appear literally in the expected contexts, so changing them here
    // breaks those tests. The empty optionals stand for "none" until a test fills them.
    int32_t diorama = 2;
    int32_t rank = 5;
    bool leaguesActivated = false;
    std::optional<int32_t> league;
    std::optional<LevelIdentifier> nextMission;
    bool nextMissionThrows = false;
    std::optional<int32_t> vehicleHp;
};

// A project container holding the publisher SDK stand-in (and, when asked,
// the game state), registered where the analytics looks for it.
class PKAnalyticsTest : public ::testing::Test {
protected:
    PKAnalyticsTest() {
        auto& application = _engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        // The persistent data path is moved into a temporary folder before the SDK is created,
        // which keeps the files of these tests, and the folder that ClearAnalyticsBuffer deletes,
        // away from real data.
        settings.persistentDataPath = _dir.Path().string();
        application.Configure(settings);
        _sdk = std::make_unique<backends::LocalPublisherSdk>(_engine, backends::PublisherSdkSettings{});
        _project.Bind<backends::IPublisherSdk>().FromInstance(*_sdk);
        // The container works with the fixture's own _state, so a test can change its fields after
        // this line and the analytics sees the new values.
        _project.Bind<IAnalyticsGameState>().FromInstance(_state);
        // PKAnalytics is static and finds its services through this registration, not through the
        // fixture. The bindings are made before the container is registered and started.
        Game::Core::PKSceneContext::InitSceneContext(_project, Game::Core::SceneContextType::Project);
        _project.Start();
    }
    // Takes the container out of the scene context while it still exists; the registration is
    // reached through static calls and would otherwise outlast this fixture.
    ~PKAnalyticsTest() override { Game::Core::PKSceneContext::RemoveContainer(_project); }

    // Gives the SDK's live list, not a copy, so its size can be read again after each call.
    const std::vector<AnalyticsRecord>& Records() { return _sdk->LocalAnalytics().Records(); }
    // The binding is not restored within the test, so cases that use this must come last in their
    // table.
    void WithoutGameState() { _project.Unbind<IAnalyticsGameState>(); }

    // Members are destroyed from the bottom up: the container goes first, then the state and the
    // SDK it refers to, then the engine the SDK was built on, and the temporary folder last.
    kit::testing::TempDir _dir;
    engine::Engine _engine;
    std::unique_ptr<backends::LocalPublisherSdk> _sdk;
    FakeGameState _state;
    kit::DiContainer _project{"Project"};
};

// Compared as a vector, so the order has to match the one in TrackCustomEvent.
const std::vector<AnalyticsProvider> CustomProviders = {
    AnalyticsProvider::PellanAnalytics, AnalyticsProvider::GameAnalytics, AnalyticsProvider::FirebaseAnalytics};

// Covers the four fixed custom events and one free event in a single run, since each call adds one
// record and the records keep the order of the calls.
TEST_F(PKAnalyticsTest, TheFixedCustomEventsCarryTheirKeysInOrderAndInTheirOwnTypes) {
    // The points value does not fit in 32 bits, so a narrowing on the way to the context would
    // show up as a different number.
    PKAnalytics::TrackUpgradeEvent("Torpedo", 4, 31, 1234567890123LL, 250, true);
    PKAnalytics::TrackPortSegmentCompletedEvent(1, 3, 40, 6);
    PKAnalytics::TrackPortCompletedEvent(2, 41, 0);
    PKAnalytics::TrackPortViewedEvent("menu", 1, 42);
    // No family is given here, and the record's type is expected to be empty rather than "custom".
    PKAnalytics::TrackCustomEvent("notif_tapped", {{"id", std::string("league_finished")}}, std::nullopt);

    struct Expected {
        std::string name;
        std::optional<std::string> family;
        AnalyticsValues context;
    };
    // The integer types are spelled out because an AnalyticsValue remembers which type it holds:
    // an int32 4 and an int64 4 would not compare equal. The zero in "levels_to_complete" shows
    // that a zero is sent, not skipped.
    const Expected expected[] = {
        {"Upgrade_event",
         "custom",
         {{"upgrade_type", std::string("Torpedo")},
          {"upgrade_level", int32_t{4}},
          {"level_number", int32_t{31}},
          {"points_before_upgrade", int64_t{1234567890123LL}},
          {"upgrade_price", int32_t{250}},
          {"with_points", true}}},
        {"port_segment_completed",
         "custom",
         {{"port_index", int32_t{1}},
          {"port_building_index", int32_t{3}},
          {"level", int32_t{40}},
          {"levels_to_complete", int32_t{6}}}},
        {"port_completed",
         "custom",
         {{"port_index", int32_t{2}}, {"level", int32_t{41}}, {"levels_to_complete", int32_t{0}}}},
        {"port_viewed",
         "custom",
         {{"source", std::string("menu")}, {"port_index", int32_t{1}}, {"level", int32_t{42}}}},
        {"notif_tapped", std::nullopt, {{"id", std::string("league_finished")}}},
    };
    // Fatal on purpose: the loop below indexes the records by the position of the expectation, and
    // a missing record would be read past the end.
    ASSERT_EQ(Records().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const AnalyticsRecord& record = Records()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(record.Kind, AnalyticsEventKind::Custom);
        EXPECT_EQ(record.Name, expected[i].name);
        EXPECT_EQ(record.Type, expected[i].family);
        EXPECT_EQ(record.Providers, CustomProviders);
        EXPECT_TRUE(record.Properties.empty()) << "the values travel as context";
        EXPECT_EQ(record.Context, expected[i].context);
    }
}

// Follows one full transaction, with the SDK's own fields and the context checked separately. The
// placement names both a level and a port, so no fallback is needed.
TEST_F(PKAnalyticsTest, AnItemTransactionCarriesTheSdkFieldsAndThePlacementsContext) {
    AnalyticsPlacement placement(Placement::shop, LevelIdentifier{17, LevelType::Regular}, "bundle_offer");
    // Differs from the fake state's port 2, so the expected 3 proves that the port is taken from
    // the placement.
    placement.PortIndex = 3;
    PKAnalytics::TrackItemTransactionEvent(12, Item::torpedoes_homing, TransactionType::Out, placement, 3, 7,
                                           MissionProgressType::FourXMap, ItemType::consumable,
                                           AnalyticsValues{{"offer", std::string("spring")}});
    ASSERT_EQ(Records().size(), 1u);
    const AnalyticsRecord& record = Records()[0];
    EXPECT_EQ(record.Kind, AnalyticsEventKind::ItemTransaction);
    // The player level is sent as text, and the two amounts as floats: 3 units and a balance of 7
    // are expected as 3.0f and 7.0f.
    EXPECT_EQ(record.Parameters, (AnalyticsValues{{"level", std::string("12")},
                                                  {"item", std::string("torpedoes_homing")},
                                                  {"item_type", std::string("consumable")},
                                                  {"transaction_type", std::string("Out")},
                                                  {"nb_units", 3.0f},
                                                  {"balance", 7.0f},
                                                  {"placement", std::string("shop")},
                                                  {"sub_placement", std::string("bundle_offer")}}))
        << "unit cost, currency used, local purchase currency and placement id stay unset";
    // The caller's "offer" comes first, followed by the keys the analytics adds in its own order.
    // FourXMap makes "is_map" true and "is_raid" false.
    EXPECT_EQ(record.Context, (AnalyticsValues{{"offer", std::string("spring")},
                                               {"is_raid", false},
                                               {"is_map", true},
                                               {"level_design_id", std::string("Level_17")},
                                               {"port_index", int32_t{3}}}));
}

// Each case changes one source of the context: the placement, the caller's properties, the next
// mission or the game state. Together they fix which source wins when several could supply the
// same key.
TEST_F(PKAnalyticsTest, ItemTransactionEdgeCases) {
    struct Case {
        const char* name;
        AnalyticsPlacement placement;
        std::optional<AnalyticsValues> context;
        std::optional<LevelIdentifier> nextMission;
        bool nextMissionThrows;
        bool gameState;
        bool sent;
        AnalyticsValues expectedContext;
    };
    // Used both as a placement's level and as the next mission's. In the debug case it is present
    // in both places, yet nothing may be sent.
    const LevelIdentifier bonus{3, LevelType::BonusAirplane};
    // The last case removes the game state for good, so new cases belong above it. The case where
    // the next mission fails still offers the bonus level, so that only the throw can explain the
    // missing "level_design_id".
    const Case cases[] = {
        {"debug sends nothing",
         AnalyticsPlacement(Placement::debug, bonus, "x"),
         AnalyticsValues{},
         bonus,
         false,
         true,
         false,
         {}},
        {"the caller's is_raid stays",
         AnalyticsPlacement(Placement::rv),
         AnalyticsValues{{"is_raid", true}},
         std::nullopt,
         false,
         true,
         true,
         {{"is_raid", true}, {"is_map", false}}},
        {"no level: the next mission's",
         AnalyticsPlacement(Placement::level_end),
         std::nullopt,
         bonus,
         false,
         true,
         true,
         {{"is_raid", false}, {"is_map", false}, {"level_design_id", std::string("BonusLevel_3")}}},
        {"the next mission fails: no level",
         AnalyticsPlacement(Placement::level_end),
         std::nullopt,
         bonus,
         true,
         true,
         true,
         {{"is_raid", false}, {"is_map", false}}},
        {"the caller's level stays",
         AnalyticsPlacement(Placement::level_end, bonus),
         AnalyticsValues{{"level_design_id", std::string("Level_1")}},
         std::nullopt,
         false,
         true,
         true,
         {{"level_design_id", std::string("Level_1")}, {"is_raid", false}, {"is_map", false}}},
        {"nothing knows the next mission",
         AnalyticsPlacement(Placement::level_end),
         std::nullopt,
         std::nullopt,
         false,
         false,
         true,
         {{"is_raid", false}, {"is_map", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records pile up in the SDK, so they are dropped before each case and the count below can
        // be just 0 or 1.
        _sdk->LocalAnalytics().ClearRecords();
        _state.nextMission = c.nextMission;
        _state.nextMissionThrows = c.nextMissionThrows;
        if (!c.gameState) {
            WithoutGameState();
        }
        // The mode is Regular throughout, so each true flag in the expectations must come from the
        // caller's properties.
        PKAnalytics::TrackItemTransactionEvent(1, Item::gold_hammers, TransactionType::In, c.placement, 5, 10,
                                               MissionProgressType::Regular, ItemType::consumable, c.context);
        ASSERT_EQ(Records().size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(Records()[0].Context, c.expectedContext);
        }
    }
}

// Kills pay nothing here: the score is the precision hits and the
// torpedoes left.
struct NoKillPoints final : Game::Player::IUpgradePointsProvider {
    int32_t PointsCountShip() const override { return 0; }
    int32_t PointsCountPlane() const override { return 0; }
    int32_t PointsCountBonusPlane() const override { return 0; }
    int32_t PointsCountBoss() const override { return 0; }
};

// The analytics of a mission chunk: a started configuration (the score reads
// it), the project container with the SDK and the game state, and a mission
// container with the upgrade points.
class PKAnalyticsMissionTest : public ::testing::Test {
protected:
    PKAnalyticsMissionTest() {
        // A constructor cannot use the fatal ASSERT macros, so a configuration that fails to start
        // is only reported here and the rest of the setup still runs.
        EXPECT_TRUE(_config.Start());
        // The SDK is the test bed's own, so the configuration and the analytics share one list of
        // records. That is why tests clear it before counting.
        _project.Bind<backends::IPublisherSdk>().FromInstance(_config.Sdk());
        _project.Bind<IAnalyticsGameState>().FromInstance(_state);
        Game::Core::PKSceneContext::InitSceneContext(_project, Game::Core::SceneContextType::Project);
        _project.Start();
        // The mission container is a child of the started project container and is registered
        // under the Mission type, where the score looks for the upgrade points.
        _mission = _project.CreateSubContainer("MissionScene");
        _mission->Bind<Game::Player::IUpgradePointsProvider>().FromInstance(_points);
        Game::Core::PKSceneContext::InitSceneContext(*_mission, Game::Core::SceneContextType::Mission);
        _mission->Start();
    }
    ~PKAnalyticsMissionTest() override {
        // Removed in the reverse order of the setup, the child before its parent.
        Game::Core::PKSceneContext::RemoveContainer(*_mission);
        Game::Core::PKSceneContext::RemoveContainer(_project);
    }

    const std::vector<AnalyticsRecord>& Records() { return _config.Sdk().LocalAnalytics().Records(); }
    engine::Engine& Engine() { return _config.Engine(); }

    // The mission container is declared last and so destroyed first, while its parent, the points
    // provider and the test bed's SDK still exist.
    RemoteConfig::testing::ConfigTestbed _config;
    FakeGameState _state;
    NoKillPoints _points;
    kit::DiContainer _project{"Project"};
    std::unique_ptr<kit::DiContainer> _mission;
};

// A chunk of a raid mission: level 17 with a hospital ship among tankers and
// a destroyer that shoots back, damage on.
std::shared_ptr<Game::MissionChunkData> Chunk(LevelType type = LevelType::Regular, bool hospital = true) {
    Game::Units::testing::TestUnitPrefabContainer table;
    Game::LevelConfig file;
    file.EnvironmentType = Game::LevelEnvironmentType::Underwater;
    file.WeatherType = Game::LevelWeatherType::LightRain;
    // Two tankers give the count in "Tanker:2", and the destroyer that shoots back makes
    // "has_damage_units" true.
    std::vector<Game::UnitType> units = {Game::UnitType::Tanker, Game::UnitType::Tanker,
                                         Game::UnitType::Destroyer3_shootBack};
    // The hospital ship is what turns "Friendly" to 1 in the level type; leaving it out lets a
    // test see the type without friends.
    if (hospital) {
        units.push_back(Game::UnitType::Hospital);
    }
    for (Game::UnitType unitType : units) {
        Game::LevelUnitConfig unit;
        unit.Type = unitType;
        unit.Initialize(table.GetUnitProperties(unitType));
        file.Units.push_back(unit);
    }
    auto runtime = std::make_shared<Game::LevelRuntimeConfig>(LevelIdentifier{17, type}, file);
    // The player's level 16 and the level file's number 17 differ on purpose: the event's level
    // must be "16" while its definition id is "Level_17". The counter is on, so the torpedoes left
    // count in the moves.
    runtime->WithPlayerLevel(16, 17).WithBaseTorpedoCount(3).WithDamageState(true).WithUseTorpedoCounter(true);
    runtime->AddAdditionalTorpedoes(2);
    // The mode is RaidEvent, which is where the true "raid_level" in MissionContext comes from.
    auto mission = std::make_shared<Game::MissionConfig>(MissionProgressType::RaidEvent, 16, std::vector{runtime});
    auto vehicle = std::make_shared<Game::MissionVehicleData>(nullptr, 100);
    vehicle->VehicleIdentifier = "Morsk_U2";
    mission->SetVehicleData(vehicle);
    std::shared_ptr<Game::MissionChunkData> chunk = mission->GetCurrentChunk();
    Game::LevelInGameData& inGame = *chunk->InGameData();
    inGame.IsLevelSuccess = true;
    inGame.PerfectHitCount = 4;
    // Together with the 2 additional torpedoes above this makes 3 granted at the end, while the
    // start event still says 2.
    inGame.RewardedTorpedoCount = 1;
    inGame.AverageShotGap = 2.5f;
    inGame.TorpedoesLeft = 4;
    // The order of insertion is the order expected in the texts, Dive before Zeppelin. The fill
    // ratio 0.1f is expected as "0.1", which fixes the short form of a float as well.
    inGame.AbilityTypesUsed.Set("Dive", 2);
    inGame.AbilityTypesUsed.Set("Zeppelin", 1);
    inGame.AbilityTypeFillRatios.Set("Dive", 0.75f);
    inGame.AbilityTypeFillRatios.Set("Zeppelin", 0.1f);
    // One float and one integer in the same dictionary, to show that each is written in its own
    // form: 1.25 and 2.
    inGame.DifficultyParameters.Set("speed", 1.25f);
    inGame.DifficultyParameters.Set("health", int32_t{2});
    return chunk;
}

// The context every mission event starts with, for the chunk above.
AnalyticsValues MissionContext() {
    // The port and rank are the fake state's defaults, and the flags and level texts follow from
    // Chunk. The health of 80 is not a default: a test that uses this list has to set vehicleHp to
    // 80 first.
    return {{"port_index", int32_t{2}},
            {"rank_number", int32_t{5}},
            {"raid_level", true},
            {"map_level", false},
            {"fleet_battle", false},
            {"level_type", std::string("Regular:0,Friendly:1,Bonus:0,Boss:0")},
            {"has_damage_units", true},
            {"unit_types", std::string("[Tanker:2,Destroyer3_shootBack:1,Hospital:1]")},
            {"environment_type", std::string("[Regular:0,Underwater:1,NightVision:0]")},
            {"weather_type", std::string("[Regular:0,LightRain:1,StormRain:0,LightSnow:0,ArcticSnow:0]")},
            {"morsk_hp", int32_t{80}}};
}

// Runs a start and an end for the same chunk and checks everything that is sent, including the
// frame in which the end leaves.
TEST_F(PKAnalyticsMissionTest, AMissionChunkStartsAndEndsWithItsContextAndMoves) {
    _state.vehicleHp = 80;
    const AnalyticsTorpedoesType torpedoes{5, 1, 0, 2, 0, 0, 0};
    std::shared_ptr<Game::MissionChunkData> chunk = Chunk();
    // Lets some frames pass and then drops whatever the setup recorded, so the counts below
    // concern only the two calls under test.
    Engine().Run(3, 1.0f / 60.0f);
    _config.Sdk().LocalAnalytics().ClearRecords();
    PKAnalytics::TrackGameStarted(*chunk, torpedoes);
    PKAnalytics::TrackGameFinished(*chunk, torpedoes);
    chunk->InGameData()->PerfectHitCount = 99; // the event keeps what the chunk said when it ended

    // No frame has run since the calls, so only the start may be present.
    ASSERT_EQ(Records().size(), 1u) << "the end leaves a frame later";
    const AnalyticsRecord& started = Records()[0];
    EXPECT_EQ(started.Kind, AnalyticsEventKind::GameStarted);
    EXPECT_EQ(started.Parameters, (AnalyticsValues{{"level", std::string("16")},
                                                   {"level_definition_id", std::string("Level_17")},
                                                   {"level_moves", int32_t{3}},
                                                   {"additional_moves_granted", int32_t{2}}}));
    // The event's own keys follow the shared mission context, in the order in which
    // TrackGameStarted appends them.
    AnalyticsValues startContext = MissionContext();
    startContext.emplace_back("torpedo_types_available",
                              std::string("Basic:5,Homing:1,Triple:0,Double:2,Heavy:0,Guided:0,Scattered:0"));
    startContext.emplace_back("boat_type", std::string("Morsk_U2"));
    startContext.emplace_back("difficulty_multipliers", std::string("[speed: 1.25,health: 2]"));
    EXPECT_EQ(started.Context, startContext);
    EXPECT_TRUE(started.Properties.empty());

    // Read before the engine moves on, so it is the frame in which the chunk ended; the record
    // must carry the next number.
    const int64_t endedOn = Engine().GetTime().frameCount;
    Engine().Run(1, 1.0f / 60.0f);
    ASSERT_EQ(Records().size(), 2u);
    const AnalyticsRecord& finished = Records()[1];
    EXPECT_EQ(finished.Kind, AnalyticsEventKind::GameFinished);
    EXPECT_EQ(finished.Frame, endedOn + 1);
    // Granted is 2 additional plus 1 rewarded = 3; used is 3 granted plus 3 base minus 4 left = 2.
    EXPECT_EQ(finished.Parameters, (AnalyticsValues{{"level", std::string("16")},
                                                    {"status", true},
                                                    {"level_definition_id", std::string("Level_17")},
                                                    {"level_moves", int32_t{3}},
                                                    {"additional_moves_granted", int32_t{3}},
                                                    {"moves_used", int32_t{2}},
                                                    {"moves_left", int32_t{4}}}));
    AnalyticsValues endContext = MissionContext();
    endContext.emplace_back("score", int32_t{120});
    // Still 4, although the chunk was changed to 99 after the call: the event was filled when the
    // end was reported, not when it was sent.
    endContext.emplace_back("precise_hits", int32_t{4});
    endContext.emplace_back("avg_time_torpedo_shots", 2.5f);
    endContext.emplace_back("torpedo_types",
                            std::string("Basic:5,Homing:1,Triple:0,Double:2,Heavy:0,Guided:0,Scattered:0"));
    endContext.emplace_back("boat_type", std::string("Morsk_U2"));
    endContext.emplace_back("machine_gun_used", false);
    endContext.emplace_back("powerups_used", std::string("[Dive: 2,Zeppelin: 1]"));
    endContext.emplace_back("powerups_fill_rate", std::string("[Dive: 0.75,Zeppelin: 0.1]"));
    EXPECT_EQ(finished.Context, endContext);
}

// Checks only the move counts of the end event, overwriting the numbers of the standard chunk for
// each case.
TEST_F(PKAnalyticsMissionTest, TheMovesOfAFinishedChunk) {
    // The largest int32 is the value that the game's counts use for "unlimited".
    constexpr int32_t Unlimited = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        int32_t base, additional, rewarded, left;
        bool counter;
        int32_t levelMoves, granted, used, movesLeft;
    };
    // The first two rows differ only in the counter. With it, 4 torpedoes left give 3 + 3 - 4 = 2
    // used; without it the same 4 are ignored, so 6 are used and 0 are left. In the last row the
    // granted 2 stay exact and only the sum is held at the limit.
    const Case cases[] = {
        {"counted", 3, 2, 1, 4, true, 3, 3, 2, 4},
        {"not counted", 3, 2, 1, 4, false, 3, 3, 6, 0},
        {"nothing left", 5, 0, 0, 0, true, 5, 0, 5, 0},
        // Unlimited ammunition: the sum stays at the largest int instead of wrapping.
        {"unlimited", Unlimited, 2, 0, 0, false, Unlimited, 2, Unlimited, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _config.Sdk().LocalAnalytics().ClearRecords();
        std::shared_ptr<Game::MissionChunkData> chunk = Chunk();
        chunk->RuntimeConfig->BaseTorpedoCount = c.base;
        chunk->RuntimeConfig->AdditionalTorpedoCount = c.additional;
        chunk->RuntimeConfig->UseTorpedoCounter = c.counter;
        chunk->InGameData()->RewardedTorpedoCount = c.rewarded;
        chunk->InGameData()->TorpedoesLeft = c.left;
        // An empty torpedo value is enough here, as its text is not looked at.
        PKAnalytics::TrackGameFinished(*chunk, {});
        // One frame is needed for the end to be sent; without it the list would still be empty.
        Engine().Run(1, 1.0f / 60.0f);
        ASSERT_EQ(Records().size(), 1u);
        const AnalyticsRecord& record = Records()[0];
        EXPECT_EQ(*record.Find("level_moves"), AnalyticsValue(c.levelMoves));
        EXPECT_EQ(*record.Find("additional_moves_granted"), AnalyticsValue(c.granted));
        EXPECT_EQ(*record.Find("moves_used"), AnalyticsValue(c.used));
        EXPECT_EQ(*record.Find("moves_left"), AnalyticsValue(c.movesLeft));
    }
}

// Calls the context builder directly, with no event sent, to see which keys depend on the level
// type, the damage switch and the vehicle's health.
TEST_F(PKAnalyticsMissionTest, TheMissionContextFollowsTheLevelAndTheGame) {
    struct Case {
        const char* name;
        LevelType type;
        bool damageOn;
        std::optional<int32_t> hp;
        bool friendly;
        std::string levelType;
        bool hasHp;
        bool bonusSource;
    };
    // The health must be missing in two different ways: with damage off although the state knows
    // 80, and with damage on but no vehicle. The second row is a bonus level without a source,
    // since only BonusAirplane has one. A tutorial level is expected to count as regular.
    const Case cases[] = {
        {"bonus airplane", LevelType::BonusAirplane, false, 80, false, "Regular:0,Friendly:0,Bonus:1,Boss:0", false,
         true},
        {"bonus with friends", LevelType::BonusCargoHunt, true, 80, true, "Regular:0,Friendly:1,Bonus:1,Boss:0", true,
         false},
        {"regular, outside a mission", LevelType::Regular, true, std::nullopt, false,
         "Regular:1,Friendly:0,Bonus:0,Boss:0", false, false},
        {"tutorial", LevelType::Tutorial, false, 80, false, "Regular:1,Friendly:0,Bonus:0,Boss:0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Game::MissionChunkData> chunk = Chunk(c.type, c.friendly);
        // Overrides the damage state that Chunk switches on.
        chunk->RuntimeConfig->DamageOn = c.damageOn;
        _state.vehicleHp = c.hp;
        const AnalyticsValues context = PKAnalytics::CreateMissionGameEventBaseContext(*chunk);
        // Returns null for an absent key, so presence and value can be checked apart.
        const auto find = [&](const std::string& key) -> const AnalyticsValue* {
            for (const auto& entry : context) {
                if (entry.first == key) {
                    return &entry.second;
                }
            }
            return nullptr;
        };
        // Fatal, because the next line dereferences the result.
        ASSERT_NE(find("level_type"), nullptr);
        EXPECT_EQ(*find("level_type"), AnalyticsValue(c.levelType));
        EXPECT_EQ(find("morsk_hp") != nullptr, c.hasHp);
        EXPECT_EQ(find("bonus_level_source") != nullptr, c.bonusSource);
        if (c.bonusSource) {
            // The source is expected as the very last key of the mission context, after the common
            // and level keys.
            EXPECT_EQ(context.back(),
                      (std::pair<std::string, AnalyticsValue>("bonus_level_source", std::string("Main"))));
        }
    }
}

// Outside a mission (no configuration, no mission container) the score
// cannot be worked out: the end is not sent, and the caller goes on.
TEST_F(PKAnalyticsTest, AnEndWithoutItsScoreIsLoggedAndNotSent) {
    // Set up before the call, so the error is captured and can be counted.
    kit::LogCapture log;
    // The chunk lives only until the end of this statement, which is enough because the event is
    // built, or fails to be built, within the call.
    PKAnalytics::TrackGameFinished(*Chunk(), {});
    // Gives a delayed send the frames it would need, so an empty list really means that nothing
    // was sent.
    _engine.Run(2, 1.0f / 60.0f);
    EXPECT_TRUE(Records().empty());
    // Exactly one error: the failure is reported once and no task is left behind to report it
    // again.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "The game-finished event is not sent"));
}

// "league_id" needs three things at once: a game state, leagues switched on and a league index.
// Each row other than "leagues on" takes one of them away and expects the rest of the context
// unchanged.
TEST_F(PKAnalyticsTest, TheLeagueJoinsTheCommonContextOnlyWhileLeaguesAreOn) {
    struct Case {
        const char* name;
        bool activated;
        std::optional<int32_t> league;
        bool gameState;
        AnalyticsValues expected;
    };
    // FourXMap is the mode used for all rows, hence the single true flag.
    const AnalyticsValues base = {{"port_index", int32_t{2}},
                                  {"rank_number", int32_t{5}},
                                  {"raid_level", false},
                                  {"map_level", true},
                                  {"fleet_battle", false}};
    AnalyticsValues withLeague = base;
    withLeague.emplace_back("league_id", int32_t{4});
    // The row without a game state comes last because its binding is not put back. It loses the
    // port and rank too, but keeps the mode flags, which need no service.
    const Case cases[] = {
        {"leagues off, player has a league", false, 4, true, base},
        {"leagues on", true, 4, true, withLeague},
        {"leagues on, no league service", true, std::nullopt, true, base},
        {"nothing knows the player",
         true,
         4,
         false,
         {{"raid_level", false}, {"map_level", true}, {"fleet_battle", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _state.leaguesActivated = c.activated;
        _state.league = c.league;
        if (!c.gameState) {
            WithoutGameState();
        }
        EXPECT_EQ(PKAnalytics::CreateGameEventBaseContext(MissionProgressType::FourXMap), c.expected);
    }
}

// Checks the text format of the unit lists, the order of the pairs and the totals for both fleets,
// first for the start and then for the end.
TEST_F(PKAnalyticsTest, AFleetBattleSendsBothFleetsAsPairsOfCollections) {
    using Game::Online::FactionType;
    using Game::Online::FleetUnitType;
    Game::Online::FleetTrackingData player;
    // Bismarck is listed with an amount of 0 and must still appear in the names, but not in the
    // other lists, which have no entry for it.
    player.unitAmounts = {{FleetUnitType::Yamato, 1}, {FleetUnitType::Bismarck, 0}};
    player.unitPostions = {{FleetUnitType::Yamato, {FactionType::Friendly, 0, 2}}};
    player.unitStartingHP = {{FleetUnitType::Yamato, 900}};
    player.unitLevels = {{FleetUnitType::Yamato, 3}};
    player.unitGivenDamages = {{FleetUnitType::Yamato, 120}};
    player.unitSentDamages = {{FleetUnitType::Yamato, 300}};
    player.unitEndingHP = {{FleetUnitType::Yamato, 0}};
    // Two units on this side make the totals real sums: 100 + 150 = 250 at the start and 0 + 30 =
    // 30 at the end.
    Game::Online::FleetTrackingData opponent;
    opponent.unitAmounts = {{FleetUnitType::PT109, 1}, {FleetUnitType::EBoot, 1}};
    opponent.unitPostions = {{FleetUnitType::PT109, {FactionType::Enemy, 1, 0}},
                             {FleetUnitType::EBoot, {FactionType::Enemy, 2, 1}}};
    opponent.unitStartingHP = {{FleetUnitType::PT109, 100}, {FleetUnitType::EBoot, 150}};
    opponent.unitLevels = {{FleetUnitType::PT109, 1}, {FleetUnitType::EBoot, 2}};
    opponent.unitGivenDamages = {{FleetUnitType::PT109, 10}, {FleetUnitType::EBoot, 0}};
    opponent.unitSentDamages = {{FleetUnitType::PT109, 40}, {FleetUnitType::EBoot, 25}};
    opponent.unitEndingHP = {{FleetUnitType::PT109, 0}, {FleetUnitType::EBoot, 30}};

    // No frame is run between these calls and the check: both fleet events leave at once, unlike
    // the end of a mission chunk.
    PKAnalytics::TrackGameStarted(player, opponent);
    PKAnalytics::TrackGameFinished(player, opponent);
    ASSERT_EQ(Records().size(), 2u);
    const AnalyticsValues startContext = {
        {"port_index", int32_t{2}},
        {"rank_number", int32_t{5}},
        {"raid_level", false},
        {"map_level", false},
        {"fleet_battle", true},
        {"player_fleet_unit_names", std::string("[\"Yamato\":1, \"Bismarck\":0, ]")},
        {"opponent_fleet_unit_names", std::string("[\"PT109\":1, \"EBoot\":1, ]")},
        {"player_fleet_unit_positions", std::string("[\"Yamato\":Friendly_0_2, ]")},
        {"opponent_fleet_unit_positions", std::string("[\"PT109\":Enemy_1_0, \"EBoot\":Enemy_2_1, ]")},
        {"player_fleet_unit_starting_hp", std::string("[\"Yamato\":900, ]")},
        {"opponent_fleet_unit_starting_hp", std::string("[\"PT109\":100, \"EBoot\":150, ]")},
        {"player_starting_fleet_hp", int32_t{900}},
        {"opponent_starting_fleet_hp", int32_t{250}},
        {"player_fleet_unit_level", std::string("[\"Yamato\":3, ]")},
        {"opponent_fleet_unit_level", std::string("[\"PT109\":1, \"EBoot\":2, ]")},
    };
    const AnalyticsRecord& started = Records()[0];
    EXPECT_EQ(started.Kind, AnalyticsEventKind::GameStarted);
    EXPECT_TRUE(started.Parameters.empty()) << "a fleet battle sends only its context";
    EXPECT_EQ(started.Context, startContext);

    // The end must repeat the whole start context first and only then add the damage and the
    // remaining health.
    AnalyticsValues endContext = startContext;
    endContext.insert(endContext.end(),
                      {{"player_fleet_unit_damage", std::string("[\"Yamato\":120, ]")},
                       {"opponent_fleet_unit_damage", std::string("[\"PT109\":10, \"EBoot\":0, ]")},
                       {"player_theoretical_fleet_unit_damage", std::string("[\"Yamato\":300, ]")},
                       {"opponent_theoretical_fleet_unit_damage", std::string("[\"PT109\":40, \"EBoot\":25, ]")},
                       {"player_fleet_unit_remaining_hp", std::string("[\"Yamato\":0, ]")},
                       {"opponent_fleet_unit_remaining_hp", std::string("[\"PT109\":0, \"EBoot\":30, ]")},
                       {"player_ending_fleet_hp", int32_t{0}},
                       {"opponent_ending_fleet_hp", int32_t{30}}});
    const AnalyticsRecord& finished = Records()[1];
    EXPECT_EQ(finished.Kind, AnalyticsEventKind::GameFinished);
    EXPECT_TRUE(finished.Parameters.empty());
    EXPECT_EQ(finished.Context, endContext);
}

// The first step carries a context and the second none. The second must stay empty, which shows
// that port, rank and mode are not added to funnels even though a game state is bound.
TEST_F(PKAnalyticsTest, AFunnelStepCarriesItsNamesPositionAndContext) {
    PKAnalytics::TrackFunnel("LiveOps Event Funnel", "Start", 3, {{"num_opponents", int32_t{20}}});
    PKAnalytics::TrackFunnel("Menu Funnel", "Open", 1, {});
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[0].Kind, AnalyticsEventKind::Funnel);
    EXPECT_EQ(Records()[0].Parameters, (AnalyticsValues{{"funnel_name", std::string("LiveOps Event Funnel")},
                                                        {"step_name", std::string("Start")},
                                                        {"step_position", int32_t{3}}}));
    EXPECT_EQ(Records()[0].Context, (AnalyticsValues{{"num_opponents", int32_t{20}}}));
    EXPECT_TRUE(Records()[1].Context.empty());
}

TEST_F(PKAnalyticsTest, TheBufferIsClearedOncePerInstall) {
    // The folder name and the prefs key are written out instead of taken from PKAnalytics, so
    // renaming either constant fails this test.
    const std::filesystem::path folder = _dir.Path() / "PellanAnalyticsSDK";
    // A subfolder with a file in it shows that the clearing goes all the way down and is not
    // limited to top-level files.
    std::filesystem::create_directories(folder / "old");
    std::ofstream(folder / "events.jsonl") << "{\"stale\":true}\n";
    std::ofstream(folder / "old" / "more.jsonl") << "{}\n";

    PKAnalytics::ClearAnalyticsBuffer();
    // The folder itself must be there again after the delete, only empty.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AnalyticsBuffer"), 1);

    // Stands for an event stored after the clean-up. The flag is 1 by now, so the second call has
    // to return before it touches the folder.
    std::ofstream(folder / "events.jsonl") << "{\"fresh\":true}\n";
    PKAnalytics::ClearAnalyticsBuffer();
    EXPECT_TRUE(std::filesystem::exists(folder / "events.jsonl")) << "a second run changes nothing";
}

// Uses no fixture, so no project container is registered and the SDK cannot be found.
TEST(PKAnalyticsWithoutAProject, EventsAreDroppedQuietly) {
    engine::Engine engine;
    kit::LogCapture log;
    PKAnalytics::TrackCustomEvent("x", {}, PKAnalytics::Families::Custom);
    // Building this event would fail and log an error, as in the test of the missing score. The
    // empty log below therefore also proves that the SDK is checked before the event is built.
    PKAnalytics::TrackGameFinished(*Chunk(), {});
    // Runs past the frame in which a delayed end would have been sent.
    engine.Run(2, 1.0f / 60.0f);
    EXPECT_EQ(log.Entries().size(), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::PKAnalytics_test
