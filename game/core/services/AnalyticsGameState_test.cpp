/*
 * Checks that the analytics state finds player data by type name and JSON key alone. Small
 * containers defined here carry those names, and a plain list hands them to the state. The first
 * test sets the state up by hand through Use, the second repeats this with the game's own
 * container classes, and the last lets a DI container build the state and compares the context of
 * a real event.
 */
#include "game/core/services/AnalyticsGameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/player/DataContainer.h"
#include "game/data/player/IDataContainerList.h"
#include "game/data/player/MetaData.h"
#include "game/data/player/PortData.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/reflect/TypeOf.h"
#include "kit/testing/TempDir.h"

// Containers under the class names and saved member names the game's own
// will have: the state reads whatever container carries them.
namespace AnalyticsStateTest {

// The registered name begins with this namespace, which sets the type apart from
// Game::Data::PortData, while the state matches on the last part.
class PortData final : public Game::Data::DataContainer {
public:
    int32_t currentDiorama = 0;
    static void Describe(kit::TypeBuilder<PortData>& t) {
        t.Name("AnalyticsStateTest.PortData").Base<Game::Data::DataContainer>();
        // This key has to equal AnalyticsGameState::PortIndexKey; with any other key the state
        // would answer 0.
        t.Json("current_diorama_index", &PortData::currentDiorama);
    }
};

class MetaData final : public Game::Data::DataContainer {
public:
    // Reactive where the other two containers hold plain integers, so both ways of reading a
    // number are exercised.
    kit::IntReactiveProperty rank{0};
    static void Describe(kit::TypeBuilder<MetaData>& t) {
        t.Name("AnalyticsStateTest.MetaData").Base<Game::Data::DataContainer>();
        t.Json("rank", &MetaData::rank);
    }
};

class LeaguesPlayerDataContainer final : public Game::Data::DataContainer {
public:
    int32_t league = 0;
    static void Describe(kit::TypeBuilder<LeaguesPlayerDataContainer>& t) {
        t.Name("AnalyticsStateTest.LeaguesPlayerDataContainer").Base<Game::Data::DataContainer>();
        t.Json("current_league_index", &LeaguesPlayerDataContainer::league);
    }
};

class ContainerList final : public Game::Data::IDataContainerList {
public:
    // Hands out the public vector itself, so a test can fill it after the state has been given the
    // list.
    const std::vector<Game::Data::DataContainer*>& Containers() const override { return list; }
    std::vector<Game::Data::DataContainer*> list;
};

} // namespace AnalyticsStateTest

namespace Pellan::PellanKeltaIntegration::AnalyticsGameState_test {
namespace {

using namespace AnalyticsStateTest;

TEST(AnalyticsGameState, AnswersFromTheContainersThatCarryTheSavedNames) {
    // The state reads these classes through reflection, so their descriptions are registered
    // before the first lookup.
    kit::RegisterTypes<PortData, MetaData, LeaguesPlayerDataContainer>();
    ContainerList data;
    AnalyticsGameState state;
    state.Use(&data, nullptr);
    // Nothing there yet: neutral values, and no league.
    EXPECT_EQ(state.CurrentDioramaIndex(), 0);
    EXPECT_EQ(state.CurrentRank(), 0);
    EXPECT_EQ(state.CurrentLeagueIndex(), std::nullopt);
    EXPECT_FALSE(state.LeaguesActivated()) << "no configuration";
    EXPECT_EQ(state.NextMissionLevel(), std::nullopt);
    EXPECT_EQ(state.PlayerVehicleHp(), std::nullopt);

    // The list will hold bare pointers to these locals, so they must live as long as the state is
    // asked.
    PortData port;
    port.currentDiorama = 4;
    MetaData meta;
    meta.rank.SetValue(12);
    LeaguesPlayerDataContainer leagues;
    leagues.league = 2;
    // Filled after Use on purpose: the state keeps a pointer to the list and finds the new
    // containers without being told. The values 4, 12 and 2 differ, so a mix-up between keys would
    // show.
    data.list = {&port, &meta, &leagues};
    EXPECT_EQ(state.CurrentDioramaIndex(), 4);
    EXPECT_EQ(state.CurrentRank(), 12) << "a reactive member reads as its value";
    EXPECT_EQ(state.CurrentLeagueIndex(), 2);
    meta.rank.SetValue(13);
    EXPECT_EQ(state.CurrentRank(), 13) << "read at every event, not kept";
}

TEST(AnalyticsGameState, TheGamesOwnPortAndProfileContainersFillTheKeys) {
    Game::Data::PortData port;
    port.CurrentDioramaIndex = 5;
    Game::Data::MetaData meta;
    // The rank goes in through its JSON key, the same name by which the state later finds the
    // member.
    ASSERT_TRUE(kit::Json::Populate(R"({"rank":9})", meta));
    ContainerList data;
    data.list = {&port, &meta};
    AnalyticsGameState state;
    state.Use(&data, nullptr);
    EXPECT_EQ(state.CurrentDioramaIndex(), 5);
    EXPECT_EQ(state.CurrentRank(), 9);
}

TEST(AnalyticsGameState, RealEventsCarryTheCommonKeys) {
    kit::RegisterTypes<PortData, MetaData>();
    kit::testing::TempDir dir;
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    // A copy of the current settings with one path replaced, so the rest stay as they were. Files
    // written under the persistent data path then land in this test's temporary directory.
    engine::ApplicationSettings settings = application.Settings();
    settings.persistentDataPath = dir.Path().string();
    application.Configure(settings);
    backends::LocalPublisherSdk sdk(engine, backends::PublisherSdkSettings{});
    PortData port;
    port.currentDiorama = 1;
    MetaData meta;
    meta.rank.SetValue(7);
    ContainerList data;
    data.list = {&port, &meta};

    kit::DiContainer project("Project");
    project.Bind<backends::IPublisherSdk>().FromInstance(sdk);
    project.BindInstance<Game::Data::IDataContainerList>(data);
    project.BindInterfacesAndSelfTo<AnalyticsGameState, IAnalyticsGameState>().AsSingle();
    // CreateGameEventBaseContext is static and is passed no state, so the container has to be
    // registered here for the call to reach the bindings above.
    Game::Core::PKSceneContext::InitSceneContext(project, Game::Core::SceneContextType::Project);
    project.Start();

    const AnalyticsDictionary context = PKAnalytics::CreateGameEventBaseContext(Game::Online::MissionProgressType::Regular);
    // Taken out again before the local container is destroyed, so that the static scene context
    // does not keep hold of it.
    Game::Core::PKSceneContext::RemoveContainer(project);
    // The whole dictionary is compared, so an extra key fails too. No ConfigManager is bound, the
    // leagues therefore count as off, and league_id must be absent.
    const AnalyticsDictionary expected = {{"port_index", int32_t{1}},
                                          {"rank_number", int32_t{7}},
                                          {"raid_level", false},
                                          {"map_level", false},
                                          {"fleet_battle", false}};
    EXPECT_EQ(context, expected);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::AnalyticsGameState_test
