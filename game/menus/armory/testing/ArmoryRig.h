/*
 * Builds a running menu around the legacy armory for tests, on local backends and small
 * hand-written tables. The constructor writes the configuration, starts the test bed, adds screen
 * templates to the UI settings, builds the frame from them and binds the parts in a container of
 * its own. It then fills in the player data, connects the upgrade controller and starts the menu.
 * A test opens the armory, moves time on frame by frame and changes the public data members
 * directly. Later steps use what earlier ones made, so their order matters.
 */
#pragma once

#include <memory>
#include <string>

#include "backends/publisher/LocalLocalizationTable.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "game/battle/hud/standins/StandInScreens.h"
#include "game/menus/testing/ShopScreenDouble.h"
#include "game/battle/player/UpgradeController.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/IArmoryBoatPreviewPanel.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/menus/armory/testing/EventScreenFakes.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/upgrades/UpgradesConfigDeserialized.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/ShardsData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/events/timed/types/IEventIdProvider.h"
#include "game/events/timed/types/IEventValidator.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/menus/armory/ArmoryScreen.h"
#include "game/menus/armory/ArmoryUpgradePanel.h"
#include "game/menus/main/TopPaneHUD.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Menus::Testing {

// The menu the navigation stack goes back to: shows nothing.
class HomeScreen final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }
};

// Where the rig's armory previews a locked vehicle: the real panel sells
// through the shop, above the menus.
class PreviewPanel final : public Lumarth::UIFramework::UIScreen<Core::ArmoryBoatPreviewPanelProps>,
                           public Core::IArmoryBoatPreviewPanel {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
};

// The reward calendar as a test sets it.
class CalendarStub final : public Events::IEventValidator, public Events::IEventIdProvider {
public:
    // A plain field gives the answer, so a test can end the event in mid-run.
    // Options::calendarActive is separate: it sets a configuration variable and is false by
    // default.
    bool IsEventValid() const override { return valid; }
    int32_t CurrentEventId() const override { return currentId; }
    bool valid = true;
    int32_t currentId = 0;
};

// The legacy armory over small upgrade tables of our own: the vehicle "Sub"
// with three upgrade types and "Solo" with one, a top level of 3, the player
// at level 5 in "Sub"; "Locked" is not owned. The project is also the meta scene's container; 50
// frames a second.
class ArmoryRig {
public:
    using T = Pellan::PellanKeltaIntegration::EAdsPlacementType;
    static constexpr float Dt = 0.02f;

    // Read once, by the constructor, which keeps no copy: changing an Options object after the rig
    // is built has no effect. The strings are whole JSON documents that replace the default table,
    // not additions to it.
    struct Options {
        bool resupply = false;
        bool videoForUpgrade = true;
        bool bigMoney = false;
        int bigMoneyAmount = 1000;
        bool calendarActive = false;
        std::string features = R"({"FeatureUnlockConfigs": []})";
        // The vehicle armory in force, with the vehicle tables below.
        bool vehicleArmory = false;
        // Empty by default, so vehicleArmory on its own switches the feature on without a level to
        // buy; a test of vehicle levels gives this table too.
        std::string vehicleLevels = R"({"VehicleUpgradeData": {"config_data": []}})";
        std::string vehiclePurchases = R"({"ConfigDataContainer": {"config_data": []}})";
        // "Locked" is on sale in the armory; "Hidden" is not.
        std::string vehicleConfigs = R"({"VehicleConfigurations": [
            {"id": "Sub", "is_enabled": true}, {"id": "Solo", "is_enabled": true},
            {"id": "Locked", "is_enabled": true, "sell_in_armory": true, "price": 1000},
            {"id": "Hidden", "is_enabled": true, "sell_in_armory": false, "price": 1000},
            {"id": "Off", "is_enabled": false, "sell_in_armory": true, "price": 1000}]})";
    };

    ArmoryRig() : ArmoryRig(Options{}) {}
    explicit ArmoryRig(Options options) {
        // The helper is handed the address of a member, so the destructor has to take the table
        // away again before the rig's memory goes.
        Core::LocaHelper::UseTable(&texts);
        // The single Price row stands under the type None. TorpedoReload is 2 in each entry, which
        // gives a stat whose value does not move when it is upgraded. GunDamage and PointsRevenue,
        // listed for the panel below, have no row here.
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::UpgradesConfigDeserialized>(bed, R"({"UpgradeConfigs": [
                {"upgrade_type": "None", "config_type": "Value", "values": [7]},
                {"upgrade_type": "TorpedoDamage", "config_type": "Value", "values": [100, 140, 180]},
                {"upgrade_type": "TorpedoSpeed", "config_type": "Value", "values": [40, 45, 50]},
                {"upgrade_type": "TorpedoReload", "config_type": "Value", "values": [2, 2, 2]},
                {"upgrade_type": "None", "config_type": "Price", "values": [100, 200, 300]}]})");
        // Three matches the length of the torpedo and price rows above; raising it means
        // lengthening them as well, or the top levels have no entry.
        bed.SetVariable("UpgradesConfigurationV2", "UpgradeMaxLevel", "3");
        bed.SetVariable("UpgradesConfigurationV2", "UpgradeForRvEnabled", options.videoForUpgrade ? "true" : "false");
        bed.SetVariable("EconomyConfiguration", "PointResupplyFlowEnabled", options.resupply ? "true" : "false");
        bed.SetVariable("MetaGameConfiguration", "BigMoneyRewardEnabled", options.bigMoney ? "true" : "false");
        bed.SetVariable("MetaGameConfiguration", "BigMoneyRewardAmount", std::to_string(options.bigMoneyAmount));
        bed.SetVariable("VehicleUpgradeConfiguration", "IsActive", options.vehicleArmory ? "true" : "false");
        bed.SetVariable("RewardCalendarConfiguration", "IsActive", options.calendarActive ? "true" : "false");
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfigurationDeserialized>(bed, options.features);
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::VehicleUpgradeConfigurationDeserialized>(bed, options.vehicleLevels);
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::VehiclePurchaseConfigurationDeserialized>(bed,
                                                                                            options.vehiclePurchases);
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<
            Pellan::PellanKeltaIntegration::Load::VehicleConfigurationDeserialized>(bed, options.vehicleConfigs);
        // Comes after the last table and variable, so the configuration starts with the options in
        // it. The result is kept in started and the constructor goes on either way, so a test
        // checks it before relying on the rest.
        started = bed.Start();
        // Taken by reference, since the templates have to land in the settings themselves, and
        // before BuildUIFrame is called on them further down.
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                engine.Prefabs().Register("HomeScreen", [](engine::GameObject& root) {
                    root.AddComponent<engine::RectTransform>();
                    root.AddComponent<HomeScreen>();
                });
                Lumarth::UIFramework::ScreenInfo home;
                home.Template = engine.Prefabs().Get("HomeScreen");
                layer.Screens.push_back(home);
                engine.Prefabs().Register("PreviewPanel", [](engine::GameObject& root) {
                    root.AddComponent<engine::RectTransform>();
                    root.AddComponent<PreviewPanel>();
                });
                Lumarth::UIFramework::ScreenInfo preview;
                preview.Template = engine.Prefabs().Get("PreviewPanel");
                layer.Screens.push_back(preview);
                layer.Screens.push_back(ArmoryScreen::RegisterTemplate(engine));
                layer.Screens.push_back(ArmoryBoatSelectorPanel::RegisterTemplate(engine));
                // Supplies the vehicles with their upgrade types: three for Sub and one for Solo,
                // so both a longer and a single-entry list occur. Locked has no entry.
                layer.Screens.push_back(ArmoryUpgradePanel::RegisterTemplate(engine, [] {
                    return std::vector<ArmoryUpgradePanel::VehicleUpgrades>{
                        {"Sub", {T::TorpedoDamage, T::TorpedoSpeed, T::PointsRevenue}}, {"Solo", {T::GunDamage}}};
                }));
                // The navigation stack opens the top pane with its first screen.
                layer.Screens.push_back(TopPaneHUD::RegisterTemplate(engine));
            }
        }
        Core::UI::StandInScreens::Register(engine, *settings);
        ShopScreenDouble::Register(engine, *settings);
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        project->BindInstance<backends::IPublisherSdk>(bed.Sdk());
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        Core::MetaSignals::DeclareSignals(*project);
        kit::DeclareSignal<Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal>(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        // Bound while still empty; the player data reach it through data.Use below, after the
        // container has started.
        project->BindInstance(data);
        project->BindInstance(controller);
        // The video rewards pay through the interface.
        project->Bind<Player::IUpgradeController>().FromInstance(controller);
        project->BindInstance(vehicleHandler);
        project->Bind<Events::IEventValidator>().FromInstance(calendar);
        project->Bind<Events::IEventIdProvider>().FromInstance(calendar);
        project->Bind<Events::IRewardCalendarScreenController>().FromInstance(calendarScreen);
        vehicleManager = MenuVehicleManager::Create();
        project->BindInstance(*vehicleManager);
        project->Start();
        bus = &project->Resolve<kit::SignalBus>();
        ui = &project->Resolve<Core::UIManager>();
        // Registers the container for code that looks it up statically. The destructor removes it
        // under the same Project key, so a later rig can register its own.
        Core::PKSceneContext::InitSceneContext(*project, Core::SceneContextType::Project);
        // Level and selection are set before the containers are handed to data, the unlocks after
        // it. Leaving Locked out of the unlocks is what makes it the vehicle not owned.
        progress.SetLevel(5);
        vehicles.SelectedVehicleId = "Sub";
        data.Use({&progress, &vehicles, &upgrades, &currency, &shards, &vehicleProgress}, {});
        vehicles.SetUnlocked("Sub");
        vehicles.SetUnlocked("Solo");
        controller.Use(bus, &data, &bed.Config());
        controller.OnAllInitFinished();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        Step();
    }
    // The body runs before any member is destroyed, so the controller lets go while the bus, the
    // data and the configuration it was given still exist. The two static registrations are
    // cleared next, since they would otherwise outlive the rig.
    ~ArmoryRig() {
        controller.Dispose();
        Core::PKSceneContext::RemoveSceneContext(Core::SceneContextType::Project);
        Core::LocaHelper::UseTable(nullptr);
    }
    // The helper and the controller are given addresses of members, so a copied rig would leave
    // them pointing at the old one.
    ArmoryRig(const ArmoryRig&) = delete;
    ArmoryRig& operator=(const ArmoryRig&) = delete;

    // Opens the screen and looks up its upgrade panel after 30 frames, 0.6 seconds, which leaves
    // time for the panels to come up. Returns null when the upgrade panel is not open or is of
    // another class, so a test checks the result first.
    ArmoryUpgradePanel* OpenArmory(std::shared_ptr<Core::ArmoryScreenProperties> props = nullptr) {
        ui->Open<Core::IArmoryScreen>(std::move(props));
        Step(30);
        ArmoryUpgradePanel* panel = nullptr;
        if (ui->IsOpen<IArmoryUpgradePanel>()) {
            panel = dynamic_cast<ArmoryUpgradePanel*>(ui->GetScreen<IArmoryUpgradePanel>());
        }
        return panel;
    }
    // Sets the balance rather than adding to it: Points(500) followed by Points(200) leaves 200.
    void Points(int64_t amount) { currency.GetProperty(Data::CurrencyType::UpgradePoints).SetValue(amount); }
    // Runs whole frames at the fixed step, so Step(50) is one second of menu time.
    void Step(int frames = 1) { engine.Run(frames, Dt); }

    // Declared first, with the one engine (the configuration's) the menu
    // runs on: its shutdown may still write to the log.
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    engine::Engine& engine = bed.Engine();
    backends::LocalLocalizationTable texts;
    bool started = false;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    // The containers from here to vehicleProgress are passed to data by pointer. They are declared
    // before it, so data is destroyed while they still exist.
    Data::ProgressData progress;
    Data::VehicleData vehicles;
    Data::UpgradeData upgrades;
    Data::CurrencyData currency;
    Data::ShardsData shards;
    Data::VehicleProgressData vehicleProgress;
    Data::DataManager data;
    ::UpgradeController controller;
    Testing::CalendarScreenFake calendarScreen;
    // "Sub" and "Solo" owned, "Locked" not.
    static std::shared_ptr<Player::PlayerVehicleBlueprint> Blueprint(const std::string& id) {
        return std::make_shared<Player::PlayerVehicleBlueprint>(id);
    }
    Weapons::BlueprintContainer blueprints{{Blueprint("Sub"), Blueprint("Solo"), Blueprint("Locked")}};
    // Built from blueprints, so it has to stay below it: members are initialised in declaration
    // order and destroyed in reverse.
    Weapons::VehicleHandler vehicleHandler{blueprints};
    CalendarStub calendar;
    // Shows nothing until a test puts a model on it.
    MenuVehicleManager* vehicleManager = nullptr;
    // The last owning member, so it is destroyed first and its bindings go before the objects they
    // stand for. Moving it up would turn that round.
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    kit::SignalBus* bus = nullptr;
    Core::UIManager* ui = nullptr;
};

} // namespace Game::Menus::Testing
