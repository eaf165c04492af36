/*
 * Puts together configuration, store products, UI, purchases and the menu's vehicle stand, so that
 * a test can open the armory preview for a chosen vehicle. The constructor works in stages: assets
 * are written before the testbed starts, services are bound before the container starts, and the
 * player's data is handed over last. Tests then call Open with a vehicle id and look at the panel
 * it returns, at the signal bus, or at the grants that were recorded. The order of the members
 * matters too, because the container refers to several of them and has to be destroyed before
 * them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleBlueprintContainer.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fourx/FourXModeConfigurationDeserialized.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/common/testing/SpendDesk.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/meta/armory/ArmoryBoatPreviewPanel.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/PurchaseResultHandler.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Armory::Testing {

// Keeps what it was asked to grant.
class GrantDesk final : public Shop::IRewardManager {
public:
    // The arguments of one call, in the order of the parameters, since the braces in push_back
    // fill the fields by position.
    struct Grant {
        RewardList rewards;
        Pellan::PellanKeltaIntegration::AnalyticsPlacement placement;
        bool showDimmer = false;
        bool sendDoobers = false;
        bool showCards = false;
    };
    // Nothing reaches the player's data: the arguments are kept and the coroutine ends without
    // waiting for cards or animations.
    kit::Task<> SaveRewardsWithCardView(RewardList rawRewards,
                                        Pellan::PellanKeltaIntegration::AnalyticsPlacement placement, bool showDimmer,
                                        bool sendDoobers, bool showCards) override {
        grants.push_back({std::move(rawRewards), std::move(placement), showDimmer, sendDoobers, showCards});
        co_return;
    }
    // Reports success but records nothing, so silent grants do not appear in `grants`.
    bool SaveRewardsSilently(const RewardList&, const Pellan::PellanKeltaIntegration::AnalyticsPlacement&) override {
        return true;
    }
    std::vector<Grant> grants;
};

// The armory's preview panel over vehicles of our own: "Owned" (the
// player's), "Locked" (sold in the store alone and for 1,500 points),
// "Bundle" (sold with gold hammers and an extra, for 2,000 points), "Gated"
// (points bought only from level 10), "Free" (no points price),
// "Unsold" (no store product), "Unconfigured" (no vehicle configuration) and
// "FourX" (the one the 4X mode gives access to). The menu's vehicle manager
// shows what `Show` puts on it; 50 frames a second.
class PreviewRig {
public:
    static constexpr float Dt = 0.02f;

    PreviewRig() {
        using namespace Pellan::PellanKeltaIntegration::Load;
        // The helper is given the address of a member, which is why the destructor takes the table
        // away again.
        Core::LocaHelper::UseTable(&texts);
        texts.AddLanguage("en", R"({"locked_name": "The Locked", "locked_description": "Hard to get.",
            "shop_buy": "Buy", "purchase_vehicle_with_coins_price": "Buy for {0}",
            "main_menu_levelRequired": "Level {0}"})", "test");
        texts.SetLanguage("en");
        std::string list;
        // Each id gets a blueprint file and a place in the container's list. "Unconfigured" is
        // named here but not among the vehicle configurations below, and that is what sets it
        // apart.
        for (const char* id : {"Owned", "Locked", "Bundle", "Gated", "Free", "Unsold", "Unconfigured", "FourX"}) {
            list += std::string(list.empty() ? "\"" : ", \"") + id + "\"";
            // The JSON object is left open here so that "Bundle" can append its extra reward; the
            // closing brace is added when the file is written.
            std::string blueprint = std::string(R"({"IsDefault": )") + (std::string(id) == "Owned" ? "true" : "false") +
                                    R"(, "StatData": {"healthPoints": 1000}, "RewardCardNameLocKey": "locked_name",
                                    "DescriptionLocKey": "locked_description")";
            if (std::string(id) == "Bundle") {
                blueprint += R"(, "AdditionalRewards": [{"Sprite": "crew", "LocKey": "locked_name"}])";
            }
            bed.WriteAsset("Blueprints/Vehicles/" + std::string(id) + ".json", blueprint + "}");
        }
        bed.WriteAsset("VehicleBlueprintContainer.json", R"({"_submarines": [)" + list + "]}");
        std::string vehicles;
        // A price of 0 stands for having no points price, as for "Free". "Unsold" does have one,
        // 500, but gets no store product further down.
        for (auto [id, price] : std::vector<std::pair<const char*, int>>{
                 {"Owned", 0}, {"Locked", 1500}, {"Bundle", 2000}, {"Gated", 3000}, {"Free", 0}, {"Unsold", 500},
                 {"FourX", 900}}) {
            vehicles += std::string(vehicles.empty() ? "" : ", ") + R"({"id": ")" + id +
                        R"(", "is_enabled": true, "sell_in_armory": true, "price": )" + std::to_string(price) + "}";
        }
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<VehicleConfigurationDeserialized>(bed, R"({"VehicleConfigurations": [)" + vehicles + "]}");
        // The gate is tied to a vehicle through feature_value, so only "Gated" waits for level 10.
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<FeaturesUnlockConfigurationDeserialized>(bed, R"({"FeatureUnlockConfigs": [
            {"feature_type": "PurchaseVehicleWithPoints", "feature_value": "Gated",
             "unlock_configs": [{"unlock_type": "Level", "unlock_level": 10}]}]})");
        // The rewards go into the JSON array as raw text, so a caller can pass several objects
        // separated by commas.
        auto product = [](const std::string& bundle, const std::string& rewards) {
            return R"({"bundle_id": ")" + bundle + R"(", "sections": [{"type": "Vehicle", "order": 1}],
                "banner_type": "None", "discount_percent": 0, "rewards": [)" + rewards + "]}";
        };
        // "pack.two" comes first and holds both "Locked" and "Bundle". Code that took the first
        // product containing the vehicle would offer the pack instead of the vehicle's own
        // product.
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<PurchaseConfigDeserialized>(
            bed, R"({"ActiveProducts": [)" +
                     product("pack.two", R"({"combined_id": "Submarine-Locked", "amount": 1},
                                            {"combined_id": "Submarine-Bundle", "amount": 1})") + ", " +
                     product("vehicle.locked", R"({"combined_id": "Submarine-Locked", "amount": 1})") + ", " +
                     product("vehicle.bundle", R"({"combined_id": "Submarine-Bundle", "amount": 1},
                                                  {"combined_id": "Currency-GoldHammers", "amount": 500},
                                                  {"combined_id": "Other-AdditionalTorpedoes", "amount": 3})") + ", " +
                     product("vehicle.gated", R"({"combined_id": "Submarine-Gated", "amount": 1})") + ", " +
                     product("vehicle.free", R"({"combined_id": "Submarine-Free", "amount": 1})") + ", " +
                     product("vehicle.fourx", R"({"combined_id": "Submarine-FourX", "amount": 1})") + "]}");
        // Starts from the shipped text and changes one field, so the rest of the 4X configuration
        // stays as shipped. If that field is no longer written this way, find returns npos and
        // replace throws std::out_of_range, which stops the rig at once.
        std::string fourX = Pellan::PellanKeltaIntegration::Load::testing::ShippedDefaultText<FourXModeConfigurationDeserialized>();
        const std::string empty = R"("unlock_access_vehicle_id": "")";
        fourX.replace(fourX.find(empty), empty.size(), R"("unlock_access_vehicle_id": "FourX")");
        Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<FourXModeConfigurationDeserialized>(bed, fourX);
        // Of the vehicles' products only "vehicle.locked" is listed with the publisher, so this
        // file gives a price text to that one alone.
        bed.WriteAsset("Publisher/Products.json", R"({"products": [
            {"id": "vehicle.locked", "type": "NonConsumable", "price": 4.99, "currency": "USD", "priceText": "$4.99", "title": "Locked"}]})");
        progression = Pellan::PellanKeltaIntegration::Load::UnlockProgress::Install(progress);
        // The result is kept for the tests to check; the constructor goes on in either case.
        started = bed.Start();
        // The panel's template has to be in its layer before BuildUIFrame, because the frame is
        // built from these settings.
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(ArmoryBoatPreviewPanel::RegisterTemplate(engine));
            }
        }
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        project->BindInstance<backends::IPublisherSdk>(bed.Sdk());
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        Core::MetaSignals::DeclareSignals(*project);
        Online::PKPurchaseManager::DeclareSignals(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        project->BindInstance(data);
        project->BindInstance(bed.Config());
        project->BindInterfacesAndSelfTo<Online::PKPurchaseManager>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<Online::PurchaseResultHandler>().AsSingle().NonLazy();
        // Bound under the interface, so whatever resolves the reward manager from this container
        // gets the recording one.
        project->Bind<Shop::IRewardManager>().FromInstance(grants);
        // The same manager is bound in the container and kept here, so that a vehicle set by Show
        // is the one the services see.
        manager = Menus::MenuVehicleManager::Create();
        project->BindInstance(*manager);
        // All the bindings come before this call. The pointers taken after it lead to the
        // container's own services, so they are valid only while `project` lives.
        project->Start();
        bus = &project->Resolve<kit::SignalBus>();
        ui = &project->Resolve<Core::UIManager>();
        purchases = &project->Resolve<Online::PKPurchaseManager>();
        Core::PKSceneContext::InitSceneContext(*project, Core::SceneContextType::Project);
        desk = std::make_unique<Menus::testing::SpendDesk>(*project);
        // "Owned" is selected and unlocked, and no other vehicle is unlocked here, so the others
        // can be previewed as not yet owned.
        vehicleData.SelectedVehicleId = "Owned";
        data.Use({&vehicleData}, {});
        vehicleData.SetUnlocked("Owned");
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // Five frames, 0.1 seconds, let the UI finish starting before a test makes its first call.
        Step(5);
    }
    ~PreviewRig() {
        // The desk was built on the container, so it goes first, while the container is still
        // whole. The context and the text table are global and would otherwise keep pointing at
        // this rig's members.
        desk.reset();
        Core::PKSceneContext::RemoveSceneContext(Core::SceneContextType::Project);
        Core::LocaHelper::UseTable(nullptr);
    }
    // A copy would share the global context and table, and its pointers would lead into the first
    // rig.
    PreviewRig(const PreviewRig&) = delete;
    PreviewRig& operator=(const PreviewRig&) = delete;

    // Puts the vehicle's model on the menu's stand.
    void Show(const std::string& id) {
        std::shared_ptr<Player::PlayerVehicleBlueprint> blueprint;
        Player::VehicleBlueprintContainer::GetInstance()->TryGetSubmarineBp(id, blueprint);
        // Info below is a raw pointer, so this member shares ownership of the blueprint and keeps
        // it alive after Show returns.
        shownBlueprint = blueprint;
        engine::GameObject* model = engine::GameObject::Create("Menu/" + id);
        Menus::MainMenuVehicle::BuildTemplate(*model, id);
        auto* vehicle = model->GetComponent<Menus::MainMenuVehicle>();
        vehicle->Info = blueprint.get();
        manager->SetCurrent(vehicle);
    }
    // The model goes on the stand before the panel opens, so both are about the same vehicle. The
    // 30 frames give the opening 0.6 seconds; the result is null if the screen found is not this
    // panel.
    ArmoryBoatPreviewPanel* Open(const std::string& id) {
        Show(id);
        ui->Open<Core::IArmoryBoatPreviewPanel>(std::make_shared<Core::ArmoryBoatPreviewPanelProps>(id));
        Step(30);
        return dynamic_cast<ArmoryBoatPreviewPanel*>(ui->GetScreen<Core::IArmoryBoatPreviewPanel>());
    }
    void Step(int frames = 1) { engine.Run(frames, Dt); }

    // Declared first, because `engine` is a reference taken from it and because it then outlives
    // all the other members.
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    engine::Engine& engine = bed.Engine();
    backends::LocalLocalizationTable texts;
    bool started = false;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    Data::VehicleData vehicleData;
    Data::DataManager data;
    GrantDesk grants;
    Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn progress;
    kit::Disposable progression;
    // Declared after the data, grants and texts, so it is destroyed before them and its services
    // never outlast the instances bound into it.
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    Menus::MenuVehicleManager* manager = nullptr;
    std::shared_ptr<Player::PlayerVehicleBlueprint> shownBlueprint;
    std::unique_ptr<Menus::testing::SpendDesk> desk;
    kit::SignalBus* bus = nullptr;
    Core::UIManager* ui = nullptr;
    Online::PKPurchaseManager* purchases = nullptr;
};

} // namespace Game::Meta::Armory::Testing
