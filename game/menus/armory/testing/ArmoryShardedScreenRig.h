/*
 * Runs the sharded armory for tests together with a menu scene, a UI manager and an upgrade
 * controller. The constructor prepares rendering, texts, configuration, blueprints and screen
 * templates, then starts the test bed, which calls back into the rig to bind its parts in the
 * bed's container. After that it connects player data, controller and scene manager to the
 * resolved bus and starts the menu. If the bed does not start, the constructor stops there and
 * started stays false. Tests open and fetch panels through small accessors, advance time with Step
 * and read a journal of recorded signals.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/WaterRendererFeature.h"
#include "game/battle/player/UpgradeController.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/data/config/sections/upgrades/UpgradesConfigDeserialized.h"
#include "game/data/player/UpgradeData.h"
#include "game/menus/armory/ArmoryScreen.h"
#include "game/menus/armory/ArmoryShardedScreen.h"
#include "game/menus/armory/ArmoryShardedVehicleInfoPanel.h"
#include "game/menus/armory/testing/ShardedArmoryRig.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/menus/testing/ShopScreenDouble.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Menus::Testing {

// The menu under the armory: the navigation stack's first screen.
class ShardedHomeScreen final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }
};

// The pane the navigation stack opens with its first screen.
class ShardedTopPane final : public Lumarth::UIFramework::UIScreen<>, public Core::ITopPanelHUD {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    bool ShowBackground() const override { return false; }
    void SetBackButtonState(TopPanelButtonState) override {}
};

// The sharded armory with its three panels over the menu scene's models and
// a real upgrade controller, the vehicle upgrades switched on (or off):
// - VIISubmarine: unlocked and selected; torpedo damage 100..300 and speed
//   40..65 by level; five vehicle levels adding (damage, speed)
//   [1,1] [1,0] [1,0] [0,1] [1,1];
// - GatoSubmarine: locked, a regular unlock; its gun's rate, damage and
//   accuracy in that order (damage 10, 12, 14; rate 60, 70, 80; accuracy
//   0.5, 0.6, 0.7), two levels adding (rate, damage, accuracy) [1,0,0] [0,1,0];
// - i58Submarine: locked, given by its access; a description and two extras;
// - Zeppelin: no configuration at all.
// The legacy armory is registered too. 50 frames a second.
class ArmoryShardedScreenRig {
public:
    static constexpr float Dt = 0.02f;

    // vehicleUpgrades decides one variable, IsActive of the vehicle upgrades. The level tables are
    // supplied either way, so the switched-off case differs in nothing else.
    explicit ArmoryShardedScreenRig(bool vehicleUpgrades = true) {
        namespace Load = Pellan::PellanKeltaIntegration::Load;
        using Load::testing::ShipDefault;
        // The feature cache is static and outlasts a rig, so it is emptied here and again in the
        // destructor; otherwise a lookup could return a feature of an earlier renderer.
        Core::RenderPipelineUtil::ClearFeatureCache();
        auto* asset = engine::RenderPipelineAsset::Create();
        auto* renderer = engine::ScriptableRendererData::Create();
        asset->AddRendererData(renderer);
        engine::GraphicsSettings::SetDefaultRenderPipeline(asset);
        // Starts switched off, so a test that finds the water active knows that code run after
        // this point did it.
        renderer->AddFeature<engine::WaterRendererFeature>("Water")->SetActive(false);

        // The vehicle keys are name_ or desc_ followed by the id, as the blueprint JSON below
        // builds them. Gato has no description and Zeppelin neither text, so this table has no
        // entry for those keys.
        texts.AddLanguage("EN", R"({"name_VIISubmarine": "Type VII", "name_GatoSubmarine": "Gato",
            "name_i58Submarine": "I-58", "desc_VIISubmarine": "The workhorse.", "desc_i58Submarine": "A long reach.",
            "armory_upgrades_flak_dpm": "Flak DPM", "armory_upgrades_m134_dpm": "M134 DPM",
            "armory_upgrades_m2_browning_dpm": "M2 Browning DPM", "stat_torpedo_damage": "Torpedo damage"})",
                            "test");
        texts.SetLanguage("EN");
        Core::LocaHelper::UseTable(&texts);
        // Six entries make five steps: TorpedoDamage climbs from 100 by 40 at a time to 300. The
        // GunDamage, GunReload and GunAccuracy rows have three entries and so room for two steps.
        ShipDefault<Load::UpgradesConfigDeserialized>(bed, R"({"UpgradeConfigs": [
            {"upgrade_type": "TorpedoDamage", "config_type": "Value", "values": [100, 140, 180, 220, 260, 300]},
            {"upgrade_type": "TorpedoSpeed", "config_type": "Value", "values": [40, 45, 50, 55, 60, 65]},
            {"upgrade_type": "GunDamage", "config_type": "Value", "values": [10, 12, 14]},
            {"upgrade_type": "GunReload", "config_type": "Value", "values": [60, 70, 80]},
            {"upgrade_type": "GunAccuracy", "config_type": "Value", "values": [0.5, 0.6, 0.7]},
            {"upgrade_type": "GatlingGunDamage", "config_type": "Value", "values": [4, 5]},
            {"upgrade_type": "GatlingGunRoundsPerMinute", "config_type": "Value", "values": [3000, 4000]},
            {"upgrade_type": "GatlingGunAccuracy", "config_type": "Value", "values": [0.25, 0.5]},
            {"upgrade_type": "MachineGunDamage", "config_type": "Value", "values": [1000, 2000]},
            {"upgrade_type": "MachineGunRoundsPerMinute", "config_type": "Value", "values": [500, 600]},
            {"upgrade_type": "MachineGunAccuracy", "config_type": "Value", "values": [1.5, 2]},
            {"upgrade_type": "None", "config_type": "Price", "values": [100, 200, 300, 400, 500, 600]}]})");
        bed.SetVariable("UpgradesConfigurationV2", "UpgradeMaxLevel", "10");
        bed.SetVariable("UpgradesConfigurationV2", "SeparatedUpgrades", "true");
        // Zeppelin is absent here, in the unlock table and in the level table, though it gets a
        // blueprint and a model further down: it is the case of a vehicle the configuration does
        // not know.
        ShipDefault<Load::VehicleConfigurationDeserialized>(bed, R"({"VehicleConfigurations": [
            {"id": "VIISubmarine", "is_enabled": true, "sell_in_armory": false},
            {"id": "GatoSubmarine", "is_enabled": true, "sell_in_armory": true},
            {"id": "i58Submarine", "is_enabled": true, "sell_in_armory": false}]})");
        ShipDefault<Load::VehicleUnlockConfigurationDeserialized>(bed, R"({"UnlockConfigurationData": [
            {"vehicle_id": "VIISubmarine"}, {"vehicle_id": "GatoSubmarine"},
            {"vehicle_id": "i58Submarine", "unlock_type": "Access"}]})");
        // Counts pair with upgrade_types by position, so reordering one means reordering the
        // other. For VII the five rows add 1+1+1+0+1 = 4 to damage and 1+0+0+1+1 = 3 to speed;
        // counted from the first entries, that leads to 260 and 55, inside the six-entry rows.
        // Each level costs 100 points, so all five of VII take 500.
        ShipDefault<Load::VehicleUpgradeConfigurationDeserialized>(bed, R"({"VehicleUpgradeData": {"config_data": [
            {"vehicle_id": "VIISubmarine", "upgrade_types": [2, 1], "level_data": [
                {"points_cost": 100, "upgrades": [1, 1]}, {"points_cost": 100, "upgrades": [1, 0]},
                {"points_cost": 100, "upgrades": [1, 0]}, {"points_cost": 100, "upgrades": [0, 1]},
                {"points_cost": 100, "upgrades": [1, 1]}]},
            {"vehicle_id": "GatoSubmarine", "upgrade_types": [5, 4, 6], "level_data": [
                {"points_cost": 100, "upgrades": [1, 0, 0]}, {"points_cost": 100, "upgrades": [0, 1, 0]}]},
            {"vehicle_id": "i58Submarine", "upgrade_types": [2], "level_data": [
                {"points_cost": 100, "upgrades": [1]}]}]}})");
        bed.WriteAsset("UpgradeStatInfoContainer.json", R"({
            "upgradeStatSprites": {"TorpedoDamage": "Upgrade_TorpedoDamage", "GunDamage": "Upgrade_GunDamage"},
            "upgradeStatFormats": {"TorpedoSpeed": {"unitFormat": "{0} m/s", "multiplier": 1.0, "useUnitSuffix": false}},
            "statLocaKeys": {"TorpedoDamage": {"locaKey": "stat_torpedo_damage"}}})");
        bed.SetVariable("VehicleUpgradeConfiguration", "IsActive", vehicleUpgrades ? "true" : "false");

        const std::vector<std::string> ids = {"VIISubmarine", "GatoSubmarine", "i58Submarine", "Zeppelin"};
        for (const std::string& id : ids) {
            auto blueprint = std::make_shared<Player::PlayerVehicleBlueprint>(id);
            // The closing brace is left off so that i58 can add its rewards before Populate
            // receives the finished object. For Gato the text holds name_GatoSubmarine,
            // desc_GatoSubmarine and Menu/GatoSubmarine.
            std::string json = R"({"PlayerVehicleType": ")" + id + R"(", "RewardCardNameLocKey": "name_)" + id +
                               R"(", "DescriptionLocKey": "desc_)" + id + R"(", "MenuVersion": "Menu/)" + id + R"(")";
            if (id == "i58Submarine") {
                json += R"(, "AdditionalRewards": [{"Sprite": "Flag", "LocKey": "flag"}, {"Sprite": "Skin", "LocKey": "skin"}])";
            }
            kit::Json::Populate(json + "}", *blueprint);
            blueprintList.push_back(blueprint);
            // The prefab name must equal the MenuVersion written into the blueprint. The id is
            // captured by value because the list of ids ends with the constructor, while the
            // callback may run later.
            bed.Engine().Prefabs().Register("Menu/" + id, [id](engine::GameObject& root) {
                MainMenuVehicle::BuildTemplate(root, id);
            });
        }
        blueprints = std::make_unique<Weapons::BlueprintContainer>(blueprintList);
        blueprints->Initialize();
        vehicleHandler = std::make_unique<Weapons::VehicleHandler>(*blueprints);

        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                bed.Engine().Prefabs().Register("ShardedHomeScreen", [](engine::GameObject& root) {
                    root.AddComponent<engine::RectTransform>();
                    root.AddComponent<ShardedHomeScreen>();
                });
                Lumarth::UIFramework::ScreenInfo home;
                home.Template = bed.Engine().Prefabs().Get("ShardedHomeScreen");
                layer.Screens.push_back(home);
                bed.Engine().Prefabs().Register("ShardedTopPane", [](engine::GameObject& root) {
                    root.AddComponent<engine::RectTransform>();
                    root.AddComponent<ShardedTopPane>();
                });
                Lumarth::UIFramework::ScreenInfo pane;
                pane.Template = bed.Engine().Prefabs().Get("ShardedTopPane");
                layer.Screens.push_back(pane);
                layer.Screens.push_back(ArmoryScreen::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(ArmoryShardedScreen::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(ArmoryShardedVehicleSelectionPanel::RegisterTemplate(bed.Engine()));
                // In place of a real list of extras, the callback switches the object on and puts
                // the count in its name, where a test can read it: the two rewards of i58 give
                // "extras 2".
                layer.Screens.push_back(ArmoryShardedVehicleInfoPanel::RegisterTemplate(
                    bed.Engine(), [](engine::GameObject& list, const std::vector<Meta::Shop::AdditionalReward>& extras) {
                        list.SetActive(true);
                        list.SetName("extras " + std::to_string(extras.size()));
                    }));
                layer.Screens.push_back(ArmoryShardedPurchasePanel::RegisterTemplate(bed.Engine()));
            }
        }
        Core::UI::StandInScreens::Register(bed.Engine(), *settings);
        ShopScreenDouble::Register(bed.Engine(), *settings);
        // Only stored here; the bed runs it during Start. By then the settings, vehicleHandler and
        // manager must be ready, as the callback dereferences them. The container belongs to the
        // bed, and project just notes its address.
        bed.ExtraBindings = [this](kit::DiContainer& c) {
            project = &c;
            kit::SignalBusInstaller::Install(c);
            Core::ProjectSignals::DeclareSignals(c);
            Core::MetaSignals::DeclareSignals(c);
            kit::DeclareSignal<Meta::Shop::CurrencySpendRequestSignal>(c);
            kit::DeclareSignal<Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal>(c);
            Core::PKSceneContext::InitSceneContext(c, Core::SceneContextType::Project);
            c.BindInstance(*settings->BuildUIFrame());
            c.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            c.BindInstance(data);
            c.BindInstance(*vehicleHandler);
            c.BindInstance(controller);
            c.BindInstance(*manager);
            c.Bind<Meta::Shop::IRewardManager>().FromInstance(rewards);
            c.BindInterfacesAndSelfTo<Online::PKPurchaseManager>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<Online::PurchaseResultHandler>().AsSingle().NonLazy();
        };
        // Has to be made before Start, since the callback above binds the object behind this
        // pointer.
        manager = MenuVehicleManager::Create();
        started = bed.Start();
        // bus and ui stay null on this path, so a test checks started before calling OpenInfo or
        // Panel, which use ui without a check.
        if (!started) {
            return;
        }
        bus = &project->Resolve<kit::SignalBus>();
        ui = &project->Resolve<Core::UIManager>();
        std::vector<Data::DataContainer*> containers = {&currency, &vehicles, &purchaseData, &shards, &progress,
                                                        &upgrades};
        for (Data::DataContainer* container : containers) {
            container->Inject(*project);
        }
        Data::DataManager::Services services;
        services.signalBus = bus;
        data.Use(containers, services);
        // VII is the one vehicle unlocked here. Gato and i58 stay locked, which gives one locked
        // vehicle that is sold in the armory and one that is not.
        vehicles.SetUnlocked("VIISubmarine");
        vehicles.SelectedVehicleId = "VIISubmarine";
        controller.Use(bus, &data, &bed.Config());
        controller.OnAllInitFinished();
        rewards.vehicles = &vehicles;
        rewards.bus = bus;
        // Subscribed before the scene manager and the menu start, so the journal also holds what
        // they send while starting. A swap request for Gato is written as "swap GatoSubmarine".
        _record.Add(bus->Subscribe<Core::MetaSignals::SwapVehicleRequestSignal>(
            [this](const Core::MetaSignals::SwapVehicleRequestSignal& s) { journal.push_back("swap " + s.Identifier); }));
        _record.Add(bus->Subscribe<Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal>(
            [this](const Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal& s) {
                journal.push_back(s.IsShowing ? "fleet shown" : "fleet hidden");
            }));
        _record.Add(bus->Subscribe<Core::ArmoryOpenedSignal>([this] { journal.push_back("armory opened"); }));
        // The values are matched by position, and the last one is left null. The manager gets
        // addresses of rig members, which therefore have to stay in place for as long as it uses
        // them.
        manager->Use({bus, vehicleHandler.get(), &dataLoaded, &vehicles, &progression, &activeScene, nullptr});
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        Step(5);
    }
    // Subscriptions go first, while the bus still exists, then the controller that was given that
    // bus. The container leaves the scene context before bed.Stop, because project points into the
    // bed; it is null if the bindings never ran.
    ~ArmoryShardedScreenRig() {
        _record.Dispose();
        controller.Dispose();
        if (project) {
            Core::PKSceneContext::RemoveContainer(*project);
        }
        bed.Stop();
        Core::LocaHelper::UseTable(nullptr);
        Core::RenderPipelineUtil::ClearFeatureCache();
    }
    ArmoryShardedScreenRig(const ArmoryShardedScreenRig&) = delete;
    ArmoryShardedScreenRig& operator=(const ArmoryShardedScreenRig&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // Opens the panel, gives it ten frames and only then names the vehicle, so no frame has run
    // since Initialize when the panel is returned. Null comes back if the screen did not open or
    // is of another class.
    ArmoryShardedVehicleInfoPanel* OpenInfo(const std::string& vehicleId) {
        auto* panel = dynamic_cast<ArmoryShardedVehicleInfoPanel*>(ui->TryOpen<IArmoryShardedVehicleInfoPanel>());
        Step(10);
        if (panel) {
            panel->Initialize(vehicleId);
        }
        return panel;
    }
    // Asks by interface and casts to the concrete class. A closed panel gives null without
    // GetScreen being called; an open screen of another class gives null from the cast.
    template <class TPanel, class TInterface> TPanel* Panel() {
        return ui->IsOpen<TInterface>() ? dynamic_cast<TPanel*>(ui->GetScreen<TInterface>()) : nullptr;
    }
    ArmoryShardedVehicleInfoPanel* Info() {
        return Panel<ArmoryShardedVehicleInfoPanel, IArmoryShardedVehicleInfoPanel>();
    }
    ArmoryShardedPurchasePanel* Purchase() { return Panel<ArmoryShardedPurchasePanel, IArmoryShardedPurchasePanel>(); }
    ArmoryShardedVehicleSelectionPanel* Row() {
        return Panel<ArmoryShardedVehicleSelectionPanel, IArmoryShardedVehicleSelectionPanel>();
    }
    std::string Shown() const { return manager->DisplayedVehicleId(); }

    // Declared first and so destroyed last: the engine and the container that other members are
    // tied to are reached through it.
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    backends::LocalLocalizationTable texts;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    std::vector<std::shared_ptr<Weapons::IObjectBlueprint>> blueprintList;
    std::unique_ptr<Weapons::BlueprintContainer> blueprints;
    std::unique_ptr<Weapons::VehicleHandler> vehicleHandler;
    RecordingRewardManager rewards;
    Data::CurrencyData currency;
    Data::VehicleData vehicles;
    Data::PurchaseData purchaseData;
    Data::ShardsData shards;
    Data::VehicleProgressData progress;
    Data::UpgradeData upgrades;
    Data::DataManager data;
    ::UpgradeController controller;
    kit::ReactiveProperty<bool> dataLoaded{true};
    kit::ReactiveProperty<Core::MissionProgressType> progression{Core::MissionProgressType::Regular};
    kit::ReactiveProperty<Core::SceneType> activeScene{Core::SceneType::Menu};
    MenuVehicleManager* manager = nullptr;
    bool started = false;
    kit::DiContainer* project = nullptr;
    kit::SignalBus* bus = nullptr;
    Core::UIManager* ui = nullptr;
    // Swap requests, fleet visibility and armory openings, in order.
    std::vector<std::string> journal;

private:
    // Holds the journal's subscriptions, whose callbacks write into the rig. The destructor
    // disposes it by hand, because member destruction would come only after the bed has stopped.
    kit::CompositeDisposable _record;
};

} // namespace Game::Menus::Testing
