/*
 * Builds the container, signals, UI frame and player data that the menu HP tests run against, and
 * drives them frame by frame. The constructor wires and starts the container; a test then adjusts
 * config, store and progress before Start passes the data on. Widgets and menu openings follow,
 * with the Step methods advancing the engine. Two subscriptions record HP changes and top panel
 * states in vectors, so a test can check both values and order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/hints/HintScreen.h"
#include "game/battle/hud/standins/StandInScreens.h"
#include "game/battle/player/health/PersistentHpProvider.h"
#include "game/battle/player/health/PersistentHpTutorialHandler.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleHpData.h"
#include "game/menus/hp/MenuHpWidget.h"
#include "game/menus/testing/ShopScreenDouble.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Menus::Testing {

// The project as the menu sees the persistent HP: the UI manager over the
// shipped layers with the hint screen and the finger's stand-in, the action
// queue, the selected vehicle ("VIISubmarine", 1234 HP) with the provider
// and the introduction, and the player data they read (level 9, the
// feature on and not introduced yet). Start plays the player data's and the
// start-up's ends; MakeWidget builds the menu's widget as the menu scene
// does and injects it. 50 frames a second.
class MenuHpRig {
public:
    static constexpr float Dt = 0.02f;

    // Order matters here: screens are added to the settings before the frame is built from them,
    // signals are declared and instances bound before the project starts, and the services are
    // resolved after that.
    MenuHpRig() : submarine(Vehicle("VIISubmarine", 1234)), blueprints({submarine}), vehicles(blueprints) {
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(Core::UI::HintScreen::RegisterTemplate(engine));
            }
        }
        Core::UI::StandInScreens::Register(engine, *settings);
        ShopScreenDouble::Register(engine, *settings);
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        Weapons::DamageSystemAdapterInstaller::DeclareSignals(*project);
        kit::DeclareSignal<MissionStartedSignal>(*project);
        kit::DeclareSignal<MissionEndedSignal>(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<Core::ActionQueue>().AsSingle().NonLazy();
        project->BindInstance(vehicles);
        project->BindInstance(data);
        project->BindInterfacesAndSelfTo<PersistentHpProvider>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<PersistentHpTutorialHandler>().AsSingle().NonLazy();
        project->Start();
        bus = &project->Resolve<kit::SignalBus>();
        ui = &project->Resolve<Core::UIManager>();
        provider = &project->Resolve<PersistentHpProvider>();
        tutorial = &project->Resolve<PersistentHpTutorialHandler>();
        // The provider gets the addresses of rig members, so a test can still change
        // config.Enabled or the progression between construction and Start.
        provider->UseConfiguration(&config);
        provider->UseProgression(&progression);
        config.Enabled = true;
        progress.SetLevel(9);
        vehicleData.SelectedVehicleId = "VIISubmarine";
        vehicleData.SetUnlocked("VIISubmarine");
        data.Use({&progress, &vehicleData, &store}, {});
        // Keeps just the signal's current HP: a heal from 370 to 1234 adds 1234. Nothing fired
        // while the project starts is recorded, as the subscription comes later.
        changes = bus->Subscribe<Core::VehicleHpChangedSignal>([this](const Core::VehicleHpChangedSignal& signal) {
            hpChanges.push_back(signal.CurrentHp);
        });
        // Any state other than Active is written down as blocked.
        panels = bus->Subscribe<Core::TopPanelInteractionStateSignal>(
            [this](const Core::TopPanelInteractionStateSignal& signal) {
                topPanel.push_back(signal.ButtonState == TopPanelButtonState::Active ? "active" : "blocked");
            });
        Core::LocaHelper::UseTable(&texts);
    }
    // The table is set through a static call, so it is unset before texts goes with the other
    // members. Keep one rig alive at a time: a second would replace the first one's table, and the
    // first to go would unset it for both.
    ~MenuHpRig() { Core::LocaHelper::UseTable(nullptr); }
    // The subscriptions capture this rig's address, and the provider is given addresses of its
    // members, so a copy would not be independent.
    MenuHpRig(const MenuHpRig&) = delete;
    MenuHpRig& operator=(const MenuHpRig&) = delete;

    static std::shared_ptr<Player::PlayerVehicleBlueprint> Vehicle(const std::string& id, uint32_t hp) {
        return std::make_shared<Player::PlayerVehicleBlueprint>(id, Player::PlayerVehicleBlueprintData{},
                                                                Player::VehicleStatData(hp));
    }

    // The player data loaded, then every start-up source finished.
    void Start() {
        // Enabled and Introduced must be set by now, as they decide whether the introduction
        // listens to menu openings. The level may still change later, since it counts at each
        // opening.
        provider->OnInitFinishedFor(data);
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        tutorial->OnAllInitFinished();
        Step();
    }
    MenuHpWidget* MakeWidget() {
        if (canvas == nullptr) {
            canvas = engine::UiFactory::CreateCanvas("MenuCanvas");
        }
        // Each call adds another widget under the one shared canvas and points the member at it;
        // an earlier widget is not destroyed. The project must still exist for the injection.
        widget = MenuHpWidget::Create(canvas->transform());
        widget->Inject(*project);
        return widget;
    }
    void OpenMenu() { bus->Fire(Core::MenuOpenedSignal{}); }
    void Step(int frames = 1) { engine.Run(frames, Dt); }
    // Adding 0.5 rounds to the nearest frame, where the cast alone could lose one if the division
    // lands just below a whole number: 0.1 s is about 5 + 0.5, cut to 5 frames.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Dt + 0.5f)); }
    float StoredHp() { return store.GetHp("VIISubmarine", -1.0f); }

    // Declared first: the engine's shutdown may still write to the log.
    engine::Engine engine;
    backends::LocalLocalizationTable texts;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    // The submarine, the blueprints and the vehicles are initialised in this order, each from the
    // one before.
    std::shared_ptr<Player::PlayerVehicleBlueprint> submarine;
    Weapons::BlueprintContainer blueprints;
    Weapons::VehicleHandler vehicles;
    Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration config;
    kit::ReactiveProperty<Core::MissionProgressType> progression{Core::MissionProgressType::Regular};
    Data::ProgressData progress;
    Data::VehicleData vehicleData;
    Data::VehicleHpData store;
    Data::DataManager data;
    // Declared after the vehicles, data and configuration it works with, so it is destroyed while
    // they still exist. Once a test resets it early, the service pointers below must not be used.
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    kit::SignalBus* bus = nullptr;
    Core::UIManager* ui = nullptr;
    PersistentHpProvider* provider = nullptr;
    PersistentHpTutorialHandler* tutorial = nullptr;
    engine::Canvas* canvas = nullptr;
    MenuHpWidget* widget = nullptr;
    kit::Disposable changes;
    kit::Disposable panels;
    std::vector<int32_t> hpChanges;
    std::vector<std::string> topPanel;
};

} // namespace Game::Menus::Testing
