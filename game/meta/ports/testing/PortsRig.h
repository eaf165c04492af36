/*
 * Assembles working ports for tests: configuration, engine, screen manager, signal bus, wallet and
 * passive income. The constructor wires them but leaves the player's progress unloaded, so a test
 * can edit portData first and then call Ready. From there time moves in two independent ways: Step
 * runs engine frames, while Minutes moves only the clock that visits and income are reckoned by.
 * The order of the members matters, both for building and for tearing down.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/progression/PassiveIncomeConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/PassiveIncomeDataContainer.h"
#include "game/data/player/PortData.h"
#include "game/data/player/testing/RecordedTransactions.h"
#include "game/meta/ports/PassiveIncomeManager.h"
#include "game/meta/ports/PortsManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Meta::Testing {

// Stands in for the top bar where ITopPanelHUD is looked up; the back button's state is dropped,
// as there is no button to show it.
class RigTopHud final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

// The bottom of the navigation stack the port screen opens on.
class RigMenuScreen final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
};

// The top bar and the main menu, which a navigation child needs below it.
inline void AddNavigationBase(engine::Engine& engine, Lumarth::UIFramework::LayerInfo& layer) {
    // Called once for each layer, so without this check both screens would be added to every one
    // of them.
    if (layer.Name != Core::GameUISettings::PanelLayer) {
        return;
    }
    engine.Prefabs().Register("RigTopHud", [](engine::GameObject& root) { root.AddComponent<RigTopHud>(); });
    engine.Prefabs().Register("RigMenuScreen", [](engine::GameObject& root) { root.AddComponent<RigMenuScreen>(); });
    for (const char* name : {"RigTopHud", "RigMenuScreen"}) {
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get(name);
        info.LoadOnDemand = true;
        layer.Screens.push_back(info);
    }
}

// Time stands still until a test moves it, so a stamp can be compared exactly with the clock
// however many frames have run.
struct RigClock final : Online::ITimeProvider {
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now{2026, 3, 1, 12, 0, 0, kit::DateTimeKind::Utc};
};

// The ports and their passive income over a screen manager of the shipped
// layers, on an injected UTC clock, 100 frames a second. Port 0 earns 300
// an hour (10 a tick) up to 500; port 1 is priced 1000 a building.
class PortsRig {
public:
    static constexpr float Dt = 0.01f;
    static constexpr const char* DefaultPorts = R"({"Ports": [
        {"prefab_id": 0, "name_key": "a", "prices": [100, 200, 300], "income_cap": 500, "income_per_hour": 300},
        {"prefab_id": 1, "name_key": "b", "prices": [1000], "income_cap": 900, "income_per_hour": 600}]})";
    static constexpr const char* Texts =
        R"({"menu_victory_multiply_x": "Multiply x{0}", "port_name_number": "Port {0}", "a": "Alpha"})";
    // Template 0 has three buildings for the three prices of port 0, 600 together; template 1 has
    // a single building, which costs 1000 in port 1.
    static constexpr const char* DefaultTemplates =
        R"({"_dioramas": [{"TemplateId": 0, "Buildings": [{"Name": "A"}, {"Name": "B"}, {"Name": "C"}]},
                          {"TemplateId": 1, "Buildings": [{"Name": "D"}]}]})";

    // `screens` adds templates to a layer by name before the frame is built.
    explicit PortsRig(std::function<void(engine::Engine&, Lumarth::UIFramework::LayerInfo&)> screens = {},
                      const std::string& portsConfig = DefaultPorts, const std::string& templates = DefaultTemplates)
        : configured(portsConfig), ports(DioramaTemplateContainer::FromJson(templates)) {
        // Calling an empty std::function throws, so the default argument is skipped here.
        if (screens) {
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                screens(engine, layer);
            }
        }
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        // The bus, the signals and the frame are in the container before it starts and before the
        // screen manager is resolved from it.
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        Core::MetaSignals::DeclareSignals(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        project->Start();
        ui = &project->Resolve<Core::UIManager>();
        bus = &project->Resolve<kit::SignalBus>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // The wallet, the ports and the passive income all get this same bus, so what one of them
        // signals reaches subscribers of the others.
        currencies.UseServices(nullptr, bus);
        ports.OnInitFinishedFor(PortsConfig());
        ports.UseSignalBus(bus);
        ports.UseVisitServices(ui, &clock);
        PassiveIncomeManager::Sources sources;
        sources.Ports = &ports;
        sources.Time = &clock;
        sources.Bus = bus;
        sources.Passive = &PassiveConfig();
        sources.PortsConfig = &PortsConfig();
        sources.Storage = &storage;
        sources.Currencies = &currencies;
        passive.Use(sources);
        // What the port scene's objects inject themselves from.
        meta = project->CreateSubContainer("Meta");
        meta->BindInstance(ports);
        meta->BindInstance(passive);
        meta->BindInstance(currencies);
        meta->Start();
        // Registered through a static call, so it outlasts this scope and the destructor has to
        // take it out again.
        Core::PKSceneContext::InitSceneContext(*meta, Core::SceneContextType::Meta);
        loca.AddLanguage("EN", Texts, "EN.json");
        Core::LocaHelper::UseTable(&loca);
        Step();
    }
    // The text table and the scene context are reached through static calls, so both are withdrawn
    // while the members behind them still exist. The passive income is disposed before the ports
    // it reads from.
    ~PortsRig() {
        Core::LocaHelper::UseTable(nullptr);
        Core::PKSceneContext::RemoveContainer(*meta);
        passive.Dispose();
        ports.Dispose();
    }
    // A copy would keep pointing into the first rig: the managers hold the addresses of its clock,
    // wallet and data, and bed refers to its configuration.
    PortsRig(const PortsRig&) = delete;
    PortsRig& operator=(const PortsRig&) = delete;

    // The player data is loaded: the ports know their progress.
    void Ready() {
        // The ports load first, since the passive income reads them once it starts. The level is
        // read on each call, so a test can raise it after Ready.
        ports.UsePlayerData(portData, currencies, [this] { return level; });
        passive.OnAllInitFinished();
    }
    void Step(int frames = 1) { engine.Run(frames, Dt); }
    // The added half rounds to the nearest frame. The cast alone cuts off, so a quotient of
    // 28.9999 would run 28 frames instead of 29.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Dt + 0.5f)); }
    // Moves the clock without running a frame; code that works frame by frame notices only at the
    // next Step.
    void Minutes(double minutes) { clock.now = clock.now.AddMinutes(minutes); }

    Pellan::PellanKeltaIntegration::Load::PortsConfiguration& PortsConfig() {
        return bed.Config().Get<Pellan::PellanKeltaIntegration::Load::PortsConfiguration>();
    }
    Pellan::PellanKeltaIntegration::Load::PassiveIncomeConfiguration& PassiveConfig() {
        return bed.Config().Get<Pellan::PellanKeltaIntegration::Load::PassiveIncomeConfiguration>();
    }

    // The first member, so it is built before everything that may report to it and destroyed after
    // it.
    Data::testing::RecordedTransactions analytics;
    // The configuration starts on its own engine, before the rig's.
    struct Configured {
        explicit Configured(const std::string& portsConfig) {
            Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
                Pellan::PellanKeltaIntegration::Load::PortsConfigDeserialized>(bed, portsConfig);
            started = bed.Start();
            // Sections are read on first use, from the engine current then.
            const Pellan::PellanKeltaIntegration::Load::PortConfig* first = nullptr;
            // Both sections are fetched now, while the testbed's engine is the current one; a
            // first read after the rig's engine is made would go to that one. The port found is
            // not used.
            bed.Config().Get<Pellan::PellanKeltaIntegration::Load::PortsConfiguration>().TryGetPortAt(0, first);
            bed.Config().Get<Pellan::PellanKeltaIntegration::Load::PassiveIncomeConfiguration>();
        }
        Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
        bool started = false;
    } configured;
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed& bed = configured.bed;
    // Made after the helpers' own engines: the scene objects live in this one.
    engine::Engine engine;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    // Declared after its parent container, so it is destroyed before it.
    std::unique_ptr<kit::DiContainer> meta;
    backends::LocalLocalizationTable loca;
    Core::UIManager* ui = nullptr;
    kit::SignalBus* bus = nullptr;
    RigClock clock;
    Data::PortData portData;
    Data::CurrencyData currencies;
    Data::PassiveIncomeDataContainer storage;
    int32_t level = 10;
    // Declared after the clock, the data and the containers, so these outlive both managers; the
    // passive income comes last because it points at the ports.
    PortsManager ports;
    PassiveIncomeManager passive;
};

} // namespace Game::Meta::Testing
