/*
 * Checks the ports' progress at three depths. Most tests build a manager by hand over a fixture's
 * player data, two configured ports and templates written as JSON. The visits test runs the whole
 * ports rig, with frames, screens and a clock, and the last test reads the asset on disk. In the
 * fixture the manager loads its progress inside Make, so a test that needs a stored state writes
 * it to portData first.
 */
#include "game/meta/ports/PortsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/types/CurrencyType.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/PortData.h"
#include "game/data/player/testing/RecordedTransactions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/ui/UITransition.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/ports/testing/PortsRig.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::PortsManager_test {
namespace {

namespace Load = Pellan::PellanKeltaIntegration::Load;

// Templates 0..3 hold 7 buildings (the random pool), 4 holds 3.
std::string Templates(int32_t count = 5, size_t poolBuildings = 7) {
    // The id -1 belongs to the not-ready diorama alone, as the listed templates count up from 0,
    // so a test can tell from the id which of the two it was given.
    std::string text = R"({"_notReadyDiorama": {"TemplateId": -1, "Buildings": [{"Name": "Fog"}]}, "_dioramas": [)";
    for (int32_t i = 0; i < count; ++i) {
        // Template 4 has 3 buildings whatever poolBuildings says. With the default 7 the others
        // pass the more-than-6 rule of the random pool; with 5 none does, which brings out the
        // fallback.
        const size_t buildings = i == 4 ? 3 : poolBuildings;
        text += std::string(i ? "," : "") + R"({"TemplateId": )" + std::to_string(i) + R"(, "Buildings": [)";
        for (size_t b = 0; b < buildings; ++b) {
            text += std::string(b ? "," : "") + R"({"Name": "B)" + std::to_string(b) + "\"}";
        }
        text += "]}";
    }
    return text + "]}";
}

// Port 0 asks for template 4 (3 buildings), port 1 for a template nobody has.
const char* TwoPorts = R"({"Ports": [
    {"prefab_id": 4, "name_key": "port_known", "prices": [100, 200, 300], "income_cap": 100, "income_per_hour": 10},
    {"prefab_id": 99, "name_key": "port_missing", "prices": [500], "income_cap": 150, "income_per_hour": 20}]})";

// Holds everything the manager points at. Members are destroyed in reverse order, so the manager,
// declared last, goes before the wallet, the port data, the bus and the configuration it was
// given.
class Ports : public ::testing::Test {
protected:
    Ports() {
        Load::testing::ShipDefault<Load::PortsConfigDeserialized>(bed, TwoPorts);
        EXPECT_TRUE(bed.Start());
        bus.DeclareSignal<Core::MetaSignals::PassiveIncomeCapChangedSignal>();
        // The handler writes to capSignals in this fixture, so the subscription's handle is kept
        // here as well. The signal is declared on the bus one step earlier.
        capChanges = bus.Subscribe<Core::MetaSignals::PassiveIncomeCapChangedSignal>(
            [this](const Core::MetaSignals::PassiveIncomeCapChangedSignal&) { ++capSignals; });
        currencies.UseServices(nullptr, &bus);
    }

    // Each call replaces the previous manager, so a reference from an earlier call dangles
    // afterwards. The player data goes in last, once the templates, the configuration and the bus
    // are there, and the progress is loaded when Make returns.
    PortsManager& Make(const std::string& templates = Templates()) {
        manager = std::make_unique<PortsManager>(DioramaTemplateContainer::FromJson(templates));
        manager->OnInitFinishedFor(Config());
        manager->UseSignalBus(&bus);
        // The level is read through the fixture on each call, so a test can change it after Make
        // and the manager sees the new value.
        manager->UsePlayerData(portData, currencies, [this] { return level; });
        return *manager;
    }
    Load::PortsConfiguration& Config() { return bed.Config().Get<Load::PortsConfiguration>(); }

    Data::testing::RecordedTransactions analytics;
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    kit::SignalBus bus;
    kit::Disposable capChanges;
    int capSignals = 0;
    Data::PortData portData;
    Data::CurrencyData currencies;
    int32_t level = 10;
    std::unique_ptr<PortsManager> manager;
};

// Index 0 takes its configured template 4. Index 1 is configured too, but with id 99, which no
// template has, so it is drawn from the pool like 2 to 25, which have no entry. The second manager
// never gets player data: the draw rests on the templates and the configuration only.
TEST_F(Ports, TemplatesAreAPureFunctionOfTheIndex) {
    PortsManager& first = Make();
    PortsManager second(DioramaTemplateContainer::FromJson(Templates()));
    second.OnInitFinishedFor(Config());
    ASSERT_EQ(first.MaxDioramaIndex(), 25);
    EXPECT_EQ(first.GetDioramaTemplateForIndex(0).TemplateId, 4) << "the configured template";
    for (int32_t index = 1; index <= 25; ++index) {
        const DioramaTemplate& drawn = first.GetDioramaTemplateForIndex(index);
        EXPECT_LT(drawn.TemplateId, 4) << index << ": only templates of more than 6 buildings are drawn";
        EXPECT_EQ(drawn.TemplateId, second.GetDioramaTemplateForIndex(index).TemplateId) << index;
        EXPECT_EQ(drawn.TemplateId, first.GetDioramaTemplateForIndex(index).TemplateId) << index;
    }
    // Both lie past the last index, 25, so the not-ready diorama answers.
    for (int32_t index : {26, 27}) {
        EXPECT_EQ(first.GetDioramaTemplateForIndex(index).TemplateId, -1) << index;
    }
}

TEST_F(Ports, WithoutLargeTemplatesThePoolIsTheLastTemplates) {
    // With 5 buildings at most, no template passes the more-than-6 rule. The pool is then the last
    // 25 of the 30, ids 5 to 29.
    DioramaTemplateContainer small = DioramaTemplateContainer::FromJson(Templates(30, 5));
    const std::vector<DioramaTemplate>& pool = small.GetRandomPool();
    ASSERT_EQ(pool.size(), 25u);
    EXPECT_EQ(pool.front().TemplateId, 5);
    EXPECT_EQ(pool.back().TemplateId, 29);
    // Fewer templates than the 25 the fallback takes: all 3 are in the pool.
    EXPECT_EQ(DioramaTemplateContainer::FromJson(Templates(3, 5)).GetRandomPool().size(), 3u);
}

// The first text holds a template without buildings, the second breaks off in the middle of the
// JSON. Neither brings a not-ready diorama of its own, yet each index still gets one with a single
// building.
TEST_F(Ports, ADamagedTemplateAssetShowsTheNotReadyDioramaEverywhere) {
    const char* damaged[] = {R"({"_dioramas": [{"TemplateId": 1, "Buildings": []}]})", R"({"_dioramas": [)"};
    for (const char* text : damaged) {
        // Opened before Make, because the text is parsed there and the one expected error has to
        // fall inside the capture.
        kit::LogCapture log;
        PortsManager& ports = Make(text);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << text;
        for (int32_t index : {0, 1, 25}) {
            EXPECT_EQ(ports.GetDioramaTemplateForIndex(index).Buildings.size(), 1u) << text;
        }
    }
}

// The active port 0 uses template 4, whose 3 buildings allow indices 0 to 2: a stored 9 loads as
// 2, -3 as 0, and 1 stays.
TEST_F(Ports, LoadClampsTheBuildingIndexIntoTheActivePort) {
    const struct {
        int32_t stored;
        int32_t loaded;
    } cases[] = {{9, 2}, {-3, 0}, {1, 1}};
    for (const auto& c : cases) {
        portData.ActiveDioramaIndex = 0; // template 4: 3 buildings
        portData.CurrentBuildingIndex = c.stored;
        EXPECT_EQ(Make().CurrentBuildingIndex(), c.loaded) << c.stored;
    }
}

TEST_F(Ports, PricesComeFromTheActivePortAndStayOnTheLastPastTheList) {
    PortsManager& ports = Make();
    // Has to come before the total is asked for: GetTotalPriceOfCurrentDiorama fills the price
    // list, 100 + 200 + 300 = 600, and from then on the building price is known too.
    EXPECT_EQ(ports.GetBuildingPrice(), 0.0f) << "nothing before the prices are known";
    EXPECT_EQ(ports.GetTotalPriceOfCurrentDiorama(), 600);
    const struct {
        int32_t building;
        float price;
    } cases[] = {{0, 100.0f}, {2, 300.0f}, {5, 300.0f}};
    // Building 5 lies past the three prices, so it costs the last one, 300.
    for (const auto& c : cases) {
        ports.SetCurrentBuildingIndex(c.building);
        EXPECT_EQ(ports.GetBuildingPrice(), c.price) << c.building;
    }
}

// Shown numbers are the index plus one. Port 0 has a key the table knows and gets number and name;
// port 1 has a key the table lacks, and port 40 has no entry, so both fall back to the numbered
// text.
TEST_F(Ports, NamesUseAKnownKeyAndOtherwiseTheNumber) {
    backends::LocalLocalizationTable table;
    table.AddLanguage("EN", R"({"port_known": "Bay", "port_name_number": "Port {0}"})", "EN.json");
    Core::LocaHelper::UseTable(&table);
    PortsManager& ports = Make();
    EXPECT_EQ(ports.GetPortName(0), "1. Bay");
    EXPECT_EQ(ports.GetPortName(1), "Port 2") << "a key the texts lack never shows raw";
    EXPECT_EQ(ports.GetPortName(40), "Port 41");
    // The helper points at a table local to this test, so it must let go before the table is
    // destroyed. The checks above are EXPECT, not ASSERT, so this line is reached even when one
    // fails.
    Core::LocaHelper::UseTable(nullptr);
}

// The wallet starts at 150: the first 100 is taken and leaves 50, the second is refused and leaves
// the 50 untouched.
TEST_F(Ports, ARefusedSpendAnswersFalseAndRestoresTheSavedProgress) {
    currencies.GetProperty(Data::CurrencyType::GoldHammers).SetValue(150);
    PortsManager& ports = Make();
    ports.SetActiveBuildingCompletion(0.5f);
    EXPECT_TRUE(ports.UseCurrency(100));
    EXPECT_EQ(ports.GetCurrency(), 50);
    ports.SetCurrentBuildingIndex(1);
    ports.SetActiveBuildingCompletion(0.9f);
    // Opened after the accepted spend, so the single error counted belongs to the refused one.
    kit::LogCapture log;
    EXPECT_FALSE(ports.UseCurrency(100));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(ports.GetCurrency(), 50);
    // Both values come back as 0, not as the 0.5 held at the accepted spend: progress is restored
    // from the saved data, and nothing here called SaveData.
    EXPECT_EQ(ports.CurrentBuildingIndex(), 0) << "the refused hold is not kept";
    EXPECT_EQ(ports.ActiveBuildingCompletionVal(), 0.0f);
}

// Buildings and ports keep separate marks. Buildings finished at levels 12 and 20 report 12 - 0 =
// 12 and 20 - 12 = 8; the port finished at 31 reports 31, since no port was completed before it
// and the building at 20 does not count.
TEST_F(Ports, CompletionsReportTheLevelsSinceTheLastOne) {
    PortsManager& ports = Make();
    const struct {
        bool port;
        int32_t level;
        int32_t interval;
    } steps[] = {{false, 12, 12}, {false, 20, 8}, {true, 31, 31}};
    for (const auto& step : steps) {
        level = step.level;
        step.port ? ports.FinishCurrentDiorama() : ports.FinishCurrentBuilding();
        const backends::AnalyticsValue* interval = analytics.Last().Find("levels_to_complete");
        ASSERT_NE(interval, nullptr) << step.level;
        EXPECT_EQ(std::get<int32_t>(*interval), step.interval) << step.level;
        EXPECT_EQ(analytics.Last().Name, step.port ? "port_completed" : "port_segment_completed");
    }
}

// ChangeCurrent moves only the port looked at, so the first save stores index 1 without a signal.
// Once the active port moves from 0 to 1, the next save signals once; the third save finds nothing
// moved and stays silent.
TEST_F(Ports, OnlyASaveAfterACompletionSignalsTheCap) {
    PortsManager& ports = Make();
    ports.ChangeCurrent(1);
    ports.SaveData();
    EXPECT_EQ(capSignals, 0) << "browsing only";
    EXPECT_EQ(portData.CurrentDioramaIndex, 1);
    ports.SetCurrentAsActiveDiorama();
    ports.SaveData();
    EXPECT_EQ(capSignals, 1);
    EXPECT_EQ(portData.ActiveDioramaIndex, 1);
    ports.SaveData();
    EXPECT_EQ(capSignals, 1);
}

// The least a port screen can be: it is looked up and opened through IMetaScreen, so carrying that
// interface is enough. As a navigation child it needs the top bar and the menu below it.
class PortScreen final : public Lumarth::UIFramework::UIScreen<>, public Core::IMetaScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
};

void AddPortScreen(engine::Engine& engine, Lumarth::UIFramework::LayerInfo& layer) {
    // The rig calls this for each layer, and the check keeps the screens to the panel layer.
    if (layer.Name != Core::GameUISettings::PanelLayer) {
        return;
    }
    Testing::AddNavigationBase(engine, layer);
    engine.Prefabs().Register("PortScreen", [](engine::GameObject& root) { root.AddComponent<PortScreen>(); });
    for (const char* name : {"PortScreen"}) {
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get(name);
        // Held from the frame's start, as the game's port screen is: one
        // made on its first opening is held only after that opening.
        info.LoadOnDemand = false;
        layer.Screens.push_back(info);
    }
}

TEST(PortsVisits, EveryOpeningOfThePortScreenStampsTheLocalTime) {
    Testing::PortsRig rig(AddPortScreen);
    rig.Ready();
    // Starts the wait for the port screen. The frames that follow give the manager time to find it
    // and subscribe before the first opening.
    rig.ports.OnAllInitFinished();
    rig.Step(5);
    EXPECT_EQ(rig.portData.LastPortsVisitedTime, kit::DateTime::MinValue()) << "not opened, no visit";

    for (int visit = 0; visit < 2; ++visit) {
        // The clock moves before each opening, so the second stamp differs from the first, and the
        // cleared dirty flag shows that this very visit marked the data as changed.
        rig.Minutes(30);
        rig.portData.SetIsDirty(false);
        ASSERT_NE(rig.ui->TryOpen<Core::IMetaScreen>(), nullptr);
        rig.Step(3);
        EXPECT_EQ(rig.portData.LastPortsVisitedTime, rig.clock.Now()) << "visit " << visit;
        EXPECT_TRUE(rig.portData.IsDirty());
        // Closed again so that the next round is a new opening rather than a screen already up.
        rig.ui->TryClose<Core::IMetaScreen>();
        rig.Step(3);
    }
    const kit::DateTime last = rig.portData.LastPortsVisitedTime;
    // The clock moves on after this, so a late stamp would differ from the last one. The rig's
    // destructor disposes the manager again, so Dispose has to bear a second call.
    rig.ports.Dispose();
    rig.Minutes(30);
    rig.ui->TryOpen<Core::IMetaScreen>();
    rig.Step(3);
    EXPECT_EQ(rig.portData.LastPortsVisitedTime, last) << "disposed: no more stamps";
}

TEST(DioramaTemplates, TheShippedAssetReadsWithARandomPool) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    // A copy of the current settings with only the asset path changed, handed back before the
    // asset is loaded, so the load looks in the project's asset directory.
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = std::filesystem::path(PK_ASSETS_DIR).string();
    application.Configure(settings);
    kit::LogCapture log;
    DioramaTemplateContainer shipped = DioramaTemplateContainer::LoadShipped();
    EXPECT_FALSE(shipped.IsDamaged());
    EXPECT_GE(shipped._dioramas.size(), 5u);
    EXPECT_FALSE(shipped.GetRandomPool().empty());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Game::Meta::PortsManager_test
