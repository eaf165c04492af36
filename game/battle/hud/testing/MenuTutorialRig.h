/*
 * Runs the menu tutorials in a test without the real menus. Fake panels offer bare rectangles
 * where the tutorials look for controls, and the rig binds them, the player's saved containers and
 * a local publisher SDK around one HudScreensRig. A test makes a tutorial, arranges the data it
 * reads and then starts it; a step it shows goes over the signal bus as a queued action that opens
 * the tutorial screen. The test reads the result back from that screen and from the recorded
 * events. Screens, bindings and the data path must be in place before the inner rig starts, which
 * fixes the constructor's order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/tutorials/MetaTutorialScreen.h"
#include "game/battle/hud/types/IMetaTutorialScreen.h"
#include "game/battle/hud/types/ITutorialable.h"
#include "game/battle/hud/types/MetaTutorialScreenProperties.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/MetaTutorialData.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/events/leagues/types/ILeaguesManager.h"
#include "game/events/leagues/types/LeaguesSignals.h"
#include "game/menus/types/IArmoryShardedPanels.h"
#include "game/menus/types/IArmoryUpgradePanel.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/menus/types/IMenuVehicleManager.h"
#include "game/meta/ports/types/IPortsManager.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::UI::Testing {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

// Stand-ins of the menus' screens that the tutorials point into: each holds
// plain rectangles for its controls, named as the test reads them.
class FakeLeftPanel final : public Lumarth::UIFramework::UIScreen<>, public Menus::IMenuLeftPanel, public ITutorialable {
public:
    // The key under which Register stores the prefab and fetches it again, so each screen on the
    // same engine needs its own.
    static constexpr const char* TemplateName = "Fake.MenuLeftPanel";
    // Filled by MenuTutorialRig::Register when the prefab is built. A panel made by adding the
    // component alone has null controls.
    engine::Ref<engine::RectTransform> armory;
    engine::Ref<engine::RectTransform> ports;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    engine::RectTransform* GetTutorialElement(EMetaTutorialStep step) override {
        // Both armory steps share one rectangle, so ShownTarget can't tell them apart and a test
        // has to compare ShownStep. A step without a control on this panel gives null.
        if (step == EMetaTutorialStep::OpenArmory || step == EMetaTutorialStep::OpenShardedArmory) {
            return armory.Get();
        }
        return step == EMetaTutorialStep::OpenPorts ? ports.Get() : nullptr;
    }
};

class FakeUpgradePanel final : public Lumarth::UIFramework::UIScreen<>, public Menus::IArmoryUpgradePanel {
public:
    static constexpr const char* TemplateName = "Fake.ArmoryUpgradePanel";
    engine::Ref<engine::RectTransform> torpedoSpeed;
    engine::Ref<engine::RectTransform> torpedoReload;
    engine::Ref<engine::RectTransform> shellSpeed;
    engine::Ref<engine::RectTransform> gunReload;
    engine::Ref<engine::RectTransform> buy;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    engine::RectTransform* UpgradeButton() override { return buy.Get(); }
    Menus::UpgradeStats* CurrentStatsContainer() override { return nullptr; }
    engine::RectTransform* UpgradeSelectorOf(EAdsPlacementType type) override {
        // Only these four placements have a selector; another type falls through to null, the same
        // answer as for a hidden one.
        engine::RectTransform* selector = type == EAdsPlacementType::TorpedoSpeed          ? torpedoSpeed.Get()
                                          : type == EAdsPlacementType::TorpedoReload         ? torpedoReload.Get()
                                          : type == EAdsPlacementType::ArtilleryShellSpeed   ? shellSpeed.Get()
                                          : type == EAdsPlacementType::ArtilleryGunReloadTime ? gunReload.Get()
                                                                                              : nullptr;
        // A selector counts only while it and its parents are active. Deactivating the
        // torpedoSpeed object makes TorpedoSpeed give null while the other three still answer;
        // deactivating the panel's root makes all four null.
        return selector && selector->gameObject()->activeInHierarchy() ? selector : nullptr;
    }
};

class FakeTopPane final : public Lumarth::UIFramework::UIScreen<>, public ITopPanelHUD {
public:
    static constexpr const char* TemplateName = "Fake.TopPaneHUD";
    engine::Ref<engine::RectTransform> back;
    engine::Ref<engine::RectTransform> leagues;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    engine::RectTransform* BackButton() const override { return back.Get(); }
    engine::RectTransform* LeaguesContainer() const override { return leagues.Get(); }
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};

class FakePurchasePanel final : public Lumarth::UIFramework::UIScreen<>, public Menus::IArmoryShardedPurchasePanel {
public:
    static constexpr const char* TemplateName = "Fake.ArmoryShardedPurchasePanel";
    engine::Ref<engine::RectTransform> upgrade;
    // Counts the calls of MakeUpgradeFree, so a test can tell one call from a repeated one as well
    // as from none.
    int madeFree = 0;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    void Initialize(const std::string&) override {}
    engine::RectTransform* UpgradeButton() override { return upgrade.Get(); }
    void MakeUpgradeFree() override { ++madeFree; }
};

// Found through IMetaScreen when opened and through ITutorialable when asked for a control; it has
// one for BuildPort and null for other steps.
class FakePortScreen final : public Lumarth::UIFramework::UIScreen<>, public IMetaScreen, public ITutorialable {
public:
    static constexpr const char* TemplateName = "Fake.MetaScreen";
    engine::Ref<engine::RectTransform> build;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    engine::RectTransform* GetTutorialElement(EMetaTutorialStep step) override {
        return step == EMetaTutorialStep::BuildPort ? build.Get() : nullptr;
    }
};

// What the armory button opens.
class FakeArmory final : public Lumarth::UIFramework::UIScreen<>, public IArmoryScreen {
public:
    // This screen has no controls, so Register gives its prefab only the RectTransform and the
    // component.
    static constexpr const char* TemplateName = "Fake.ArmoryScreen";

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
};

class FakeLeagues final : public Leagues::ILeaguesManager {
public:
    // Read afresh on each CanShowPopup call, so a test can flip it between frames.
    bool popupDue = false;
    bool CanShowPopup() override { return popupDue; }
};

class FakePorts final : public Meta::IPortsManager {
public:
    // By default the player has 0 against a price of 100. A test that needs the diorama to be
    // affordable raises hammers to at least 100 or lowers the price.
    int64_t hammers = 0;
    int32_t dioramaPrice = 100;
    int64_t GetCurrency() const override { return hammers; }
    int32_t GetTotalPriceOfCurrentDiorama() override { return dioramaPrice; }
};

class FakeMenuVehicles final : public Menus::IMenuVehicleManager {
public:
    // The same id the constructor selects in VehicleData, so the displayed and the selected
    // vehicle agree until a test changes one of them.
    std::string shown = "VIISubmarine";
    std::string DisplayedVehicleId() const override { return shown; }
};

// The menus as the tutorials see them: the fake screens above on the panel
// layer, the tutorial screen on the popup layer, the action queue, the
// player's saved containers, the menus' signals, and the funnel's events
// caught by the local publisher SDK. Tutorials are made on it with Make.
class MenuTutorialRig {
public:
    MenuTutorialRig() {
        // The containers are handed over by address. They are declared before the data manager and
        // so are destroyed after it.
        data.Use({&steps, &progress, &vehicles, &currencies, &vehicleProgress, &ports}, {});
        progress.SetLevel(3);
        vehicles.SelectedVehicleId = "VIISubmarine";
        vehicleProgress.SetVehicleLevel("VIISubmarine", 0);
        // HudScreensRig reads both hooks while it fills the project container, so they have to be
        // set before rig.Start(); set later, the tutorial screen would be missing from the popup
        // layer.
        rig.popupScreens = [](engine::Engine& engine) {
            return std::vector{MetaTutorialScreen::RegisterTemplate(engine)};
        };
        // HudScreensRig calls this last in its own hook, when ProjectSignals are declared and the
        // frame and UIManager are bound. Only what the menus need beyond that is added here.
        rig.projectExtras = [this](kit::DiContainer& project) {
            MetaSignals::DeclareSignals(project);
            kit::DeclareSignal<GameplayWillStartSignal>(project);
            kit::DeclareSignal<Leagues::LeaguesSignals::LeaguesUnlockedSignal>(project);
            kit::DeclareSignal<Leagues::LeaguesSignals::LeaguesScreenOpenedSignal>(project);
            project.BindInstance(data);
            // Bound under their interfaces, which is how the tutorials ask for them; the fakes'
            // own types are not bound.
            project.BindInstance<Leagues::ILeaguesManager>(leagues);
            project.BindInstance<Meta::IPortsManager>(portsManager);
            project.BindInstance<Menus::IMenuVehicleManager>(menuVehicles);
            // ShowStep only fires a request to enqueue an action, so without a queue in the
            // project no step would reach the screen. The rig never resolves the queue itself,
            // hence NonLazy.
            project.BindInterfacesAndSelfTo<ActionQueue>().AsSingle().NonLazy();
        };
        // The current settings are read, changed in one field and put back, so the others keep
        // their values. This comes before the start so that whatever reads the data path while
        // starting already gets the temporary directory.
        auto& application = rig.hud.rig.engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = dir.Path().string();
        application.Configure(settings);
        rig.Start();
        // The SDK must exist before the next line binds it by reference. Its container is separate
        // from the mission rig's project and is registered as the Project context.
        sdk = std::make_unique<backends::LocalPublisherSdk>(rig.hud.rig.engine, backends::PublisherSdkSettings{});
        analytics.Bind<backends::IPublisherSdk>().FromInstance(*sdk);
        PKSceneContext::InitSceneContext(analytics, SceneContextType::Project);
    }
    // The container is withdrawn from PKSceneContext while it is still alive, as the members are
    // destroyed only after this body has run.
    ~MenuTutorialRig() { PKSceneContext::RemoveContainer(analytics); }
    // The projectExtras hook captures this and the containers refer to members, so a copy would
    // still point into the original rig. Deleting the copies also rules out moves.
    MenuTutorialRig(const MenuTutorialRig&) = delete;
    MenuTutorialRig& operator=(const MenuTutorialRig&) = delete;

    // Only injects. Tutorials look up their data and begin in OnAllInitFinished, so a test can
    // still change steps, progress or currencies between Make and Start. The caller owns the
    // tutorial and must drop it before the rig whose services it points to.
    template <class TTutorial> std::unique_ptr<TTutorial> Make() {
        auto tutorial = std::make_unique<TTutorial>();
        tutorial->Inject(rig.hud.rig.project);
        return tutorial;
    }
    // Starts a made tutorial as the container does once all has started.
    template <class TTutorial> void Start(TTutorial& tutorial) { tutorial.OnAllInitFinished(); }

    kit::SignalBus& Bus() { return rig.hud.Bus(); }
    UIManager& Ui() { return *rig.ui; }
    void Step(int frames = 1) { rig.Step(frames); }
    void StepSeconds(float seconds) { rig.hud.StepSeconds(seconds); }

    // The step the tutorial screen shows and the control it lifted; none
    // while it is closed.
    EMetaTutorialStep ShownStep() {
        IMetaTutorialScreen* screen = nullptr;
        // The manager can know a screen that is closed at the moment, so finding it is not enough
        // and IsOpen is asked too.
        if (!rig.ui->TryGetScreen(screen) || !rig.ui->IsOpen<IMetaTutorialScreen>()) {
            return EMetaTutorialStep::Undefined;
        }
        auto* shown = dynamic_cast<MetaTutorialScreen*>(screen);
        // Undefined also stands for a screen that is open without properties, so a test can't tell
        // that case from a closed screen by this value alone.
        return shown && shown->Properties ? shown->Properties->Step : EMetaTutorialStep::Undefined;
    }
    engine::RectTransform* ShownTarget() {
        IMetaTutorialScreen* screen = nullptr;
        if (!rig.ui->TryGetScreen(screen) || !rig.ui->IsOpen<IMetaTutorialScreen>()) {
            return nullptr;
        }
        auto* shown = dynamic_cast<MetaTutorialScreen*>(screen);
        // Only the first target is reported. AbstractMetaTutorial passes at most one; a step shown
        // without a control has an empty list and gives null.
        return shown && !shown->Targets().empty() ? shown->Targets().front().transform.Get() : nullptr;
    }
    // Unlike ShownStep, this doesn't ask whether the screen is open, so it can return a closed
    // one; null means the manager has none.
    MetaTutorialScreen* Screen() {
        IMetaTutorialScreen* screen = nullptr;
        return rig.ui->TryGetScreen(screen) ? dynamic_cast<MetaTutorialScreen*>(screen) : nullptr;
    }

    // Calls the manager even if the screen is already open, then runs two frames before fetching
    // it. TScreen must be a type the manager has registered and can return, because the cast
    // result is dereferenced unchecked.
    template <class TScreen> TScreen& Open() {
        rig.ui->Open<TScreen>();
        Step(2);
        return *dynamic_cast<TScreen*>(rig.ui->GetScreen<TScreen>());
    }
    FakeLeftPanel& LeftPanel() { return OpenAs<Menus::IMenuLeftPanel, FakeLeftPanel>(); }
    FakeUpgradePanel& UpgradePanel() { return OpenAs<Menus::IArmoryUpgradePanel, FakeUpgradePanel>(); }
    FakeTopPane& TopPane() { return OpenAs<ITopPanelHUD, FakeTopPane>(); }
    FakePurchasePanel& PurchasePanel() { return OpenAs<Menus::IArmoryShardedPurchasePanel, FakePurchasePanel>(); }
    FakePortScreen& PortScreen() { return OpenAs<IMetaScreen, FakePortScreen>(); }

    // Funnel events as (step name, position) in the order sent.
    std::vector<std::pair<std::string, int32_t>> Funnel() const {
        std::vector<std::pair<std::string, int32_t>> events;
        // Records are not filtered by kind: each gives one entry, and one without the two keys
        // appears as an empty name at position -1. A record with step_name "A" and step_position 2
        // gives ("A", 2), whatever the order of its parameters.
        for (const backends::AnalyticsRecord& record : sdk->LocalAnalytics().Records()) {
            std::string name;
            int32_t position = -1;
            for (const auto& [key, value] : record.Parameters) {
                if (key == "step_name") {
                    name = std::get<std::string>(value);
                } else if (key == "step_position") {
                    position = std::get<int32_t>(value);
                }
            }
            events.emplace_back(name, position);
        }
        return events;
    }
    // The whole records, for tests that need the kind, the context or parameters that Funnel
    // leaves out.
    const std::vector<backends::AnalyticsRecord>& Records() const { return sdk->LocalAnalytics().Records(); }

    // Members are destroyed in reverse order of declaration: first the analytics container, then
    // the SDK it refers to, then the rig with the engine the SDK was given, and last the
    // directory, the fakes and the data. Keep that order when adding members.
    Meta::Tutorial::MetaTutorialData steps;
    Data::ProgressData progress;
    Data::VehicleData vehicles;
    Data::CurrencyData currencies;
    Data::VehicleProgressData vehicleProgress;
    Data::PortData ports;
    Data::DataManager data;
    FakeLeagues leagues;
    FakePorts portsManager;
    FakeMenuVehicles menuVehicles;
    kit::testing::TempDir dir;
    // The lambda is only stored here and runs when the rig fills the project container, so it
    // needs nothing from this class but the static Register.
    HudScreensRig rig{[](engine::Engine& engine) {
        return std::vector{Register<FakeLeftPanel>(engine), Register<FakeUpgradePanel>(engine),
                           Register<FakeTopPane>(engine), Register<FakePurchasePanel>(engine),
                           Register<FakePortScreen>(engine), Register<FakeArmory>(engine)};
    }};
    // Null until the constructor makes it after rig.Start(), so the hooks above must not use it.
    std::unique_ptr<backends::LocalPublisherSdk> sdk;
    kit::DiContainer analytics{"Analytics"};

private:
    template <class TInterface, class TScreen> TScreen& OpenAs() {
        // A panel that is already open is returned as it is, without reopening it or running
        // frames, so asking twice changes nothing; the first call costs two frames. TScreen must
        // be the class registered for TInterface, as the cast is not checked.
        if (!rig.ui->IsOpen<TInterface>()) {
            rig.ui->Open<TInterface>();
            Step(2);
        }
        return *dynamic_cast<TScreen*>(rig.ui->GetScreen<TInterface>());
    }
    static engine::RectTransform* Control(engine::GameObject& root, const char* name) {
        return engine::UiFactory::CreateRect(name, root.GetComponent<engine::RectTransform>());
    }
    template <class TScreen> static Lumarth::UIFramework::ScreenInfo Register(engine::Engine& engine) {
        engine.Prefabs().Register(TScreen::TemplateName, [](engine::GameObject& root) {
            // Has to come first, because Control passes the root's RectTransform to the rectangles
            // it creates.
            root.AddComponent<engine::RectTransform>();
            auto* screen = root.AddComponent<TScreen>();
            // Chosen at compile time, since each screen has different fields and a plain if would
            // not compile for the others. A new fake with controls needs its own branch here and
            // an entry in the list given to the rig.
            if constexpr (std::is_same_v<TScreen, FakeLeftPanel>) {
                screen->armory = Control(root, "Armory");
                screen->ports = Control(root, "Ports");
            } else if constexpr (std::is_same_v<TScreen, FakeUpgradePanel>) {
                screen->torpedoSpeed = Control(root, "TorpedoSpeed");
                screen->torpedoReload = Control(root, "TorpedoReload");
                screen->shellSpeed = Control(root, "ShellSpeed");
                screen->gunReload = Control(root, "GunReload");
                screen->buy = Control(root, "Buy");
            } else if constexpr (std::is_same_v<TScreen, FakeTopPane>) {
                screen->back = Control(root, "Back");
                screen->leagues = Control(root, "Leagues");
            } else if constexpr (std::is_same_v<TScreen, FakePurchasePanel>) {
                screen->upgrade = Control(root, "Upgrade");
            } else if constexpr (std::is_same_v<TScreen, FakePortScreen>) {
                screen->build = Control(root, "Build");
            }
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get(TScreen::TemplateName);
        info.LoadOnDemand = true;
        return info;
    }
};

} // namespace Game::Core::UI::Testing
