/*
 * Sets up the armory's two sharded panels in a config testbed and lets a test drive them frame by
 * frame. The constructor works in a fixed order: texts and config tables, blueprints, screen
 * templates, container bindings, engine start, then the data containers, the spend listener and
 * the interface. Recorders stand behind the reward, upgrade and bundle-list interfaces, so a test
 * opens a panel, steps some frames and reads what they noted. Grants and spend requests change the
 * rig's own vehicle and currency data. The destructor takes back what was registered outside the
 * rig: the scene context and the text table.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/core/Engine.h"
#include "game/battle/hud/standins/StandInScreens.h"
#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/menus/armory/testing/EventScreenFakes.h"
#include "game/menus/types/IBundleRewardListFiller.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PurchaseData.h"
#include "game/data/player/ShardsData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/menus/armory/ArmoryShardedPurchasePanel.h"
#include "game/menus/armory/ArmoryShardedVehicleSelectionPanel.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "game/menus/testing/ShopScreenDouble.h"
#include "game/meta/shop/types/IRewardManager.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/PurchaseResultHandler.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Menus::Testing {

// Grants as the shop would, as far as the armory sees it: a vehicle reward
// unlocks the vehicle and says so. Records every grant.
class RecordingRewardManager final : public Meta::Shop::IRewardManager {
public:
    // One save call: each reward as its identifier, a space and its amount, and whether the call
    // came by the silent way.
    struct Grant {
        std::vector<std::string> rewards;
        bool silent = false;
    };
    kit::Task<> SaveRewardsWithCardView(RewardList rawRewards, Pellan::PellanKeltaIntegration::AnalyticsPlacement,
                                        bool, bool, bool) override {
        // The placement and the three flags are ignored. Nothing is awaited here, so once the task
        // runs it records and finishes without needing a frame.
        Record(rawRewards, false);
        co_return;
    }
    bool SaveRewardsSilently(const RewardList& rewards, const Pellan::PellanKeltaIntegration::AnalyticsPlacement&) override {
        // Differs from the card view only in the silent mark; the answer is true whatever the list
        // holds, an empty one included.
        Record(rewards, true);
        return true;
    }
    // Both save methods end here, so a grant has the same effect on the vehicle data whichever way
    // it came.
    void Record(const RewardList& rewards, bool silent) {
        Grant grant{{}, silent};
        for (const auto& reward : rewards) {
            grant.rewards.push_back(reward->RewardIdentifier().ToString() + " " + std::to_string(reward->Amount));
            // Other rewards, such as currency, are only written down: no balance changes. Without
            // `vehicles` a vehicle reward is only written down too.
            if (auto vehicle = std::dynamic_pointer_cast<Meta::Shop::VehicleReward>(reward); vehicle && vehicles) {
                const std::string id = vehicle->RewardIdentifier().StringIdentifier().value_or("");
                // The data changes before the signal goes out, so a listener that reads the
                // vehicle data finds the vehicle already unlocked.
                vehicles->SetUnlocked(id);
                if (bus) {
                    bus->Fire(Core::VehicleUnlockedSignal(id));
                }
            }
        }
        // Added after the signals: a listener that looks at `grants` from within Fire does not
        // find this grant yet.
        grants.push_back(std::move(grant));
    }
    // Borrowed, like `bus`. The rig sets both after the engine has started; a grant made before
    // that unlocks nothing and fires nothing.
    Data::VehicleData* vehicles = nullptr;
    kit::SignalBus* bus = nullptr;
    std::vector<Grant> grants;
};

// Records the levels added to each upgrade type.
class RecordingUpgradeController final : public Player::IUpgradeController {
public:
    float GetUpgradeValue(EAdsPlacementType, int32_t, const std::string&) override { return 0.0f; }
    bool SeparatedUpgrades() const override { return true; }
    void UpgradeAddLevel(EAdsPlacementType type, int32_t price, int32_t count, const std::string& vehicleId,
                         bool analytics) override {
        // One text for each call: type 2 of VIISubmarine raised by 1 at price 0 reads
        // "VIISubmarine 2 +1 at 0", with " reported" at the end when `analytics` is set. No level
        // is changed anywhere.
        added.push_back(vehicleId + " " + std::to_string(static_cast<int>(type)) + " +" + std::to_string(count) +
                        " at " + std::to_string(price) + (analytics ? " reported" : ""));
    }
    void AddBigMoney() override {}
    float GetSpeedTorpedo() const override { return 0.0f; }
    float GetSpeedReload() const override { return 0.0f; }
    float GetGunReloadTime() const override { return 0.0f; }
    float GetMaxedZoom() const override { return 0.0f; }
    std::vector<std::string> added;
};

// The shop's bundle list as the store section fills it: each filling's
// rewards, by identifier and amount.
class RecordingBundleList final : public IBundleRewardListFiller {
public:
    // The placeholder is left as it is: no rows are built under it, only the texts are kept.
    void Fill(engine::GameObject& placeholder, const RewardList& rewards) override {
        static_cast<void>(placeholder);
        std::vector<std::string> filling;
        for (const auto& reward : rewards) {
            filling.push_back(reward->RewardIdentifier().ToString() + " " + std::to_string(reward->Amount));
        }
        // An empty reward list adds an empty filling, so the size of `fillings` is the number of
        // calls.
        fillings.push_back(filling);
    }
    std::vector<std::vector<std::string>> fillings;
};

// The sharded armory's panels over vehicle tables of our own, the vehicle
// upgrade switch on:
// - VIISubmarine: unlocked, three upgrade types, levels 500 points, shards
//   VIISubmarine 10, 800 points, shards VIISubmarine 20 (two stars);
// - GatoSubmarine: locked, sold for 30 "GatoSubmarine" shards and in the
//   store ("com.navalgame.vehicle.gato"), its sharded levels asking Gato 10,
//   Gato 20, VII 5 and Gato 40;
// - HipperCruiser: locked, not sold in the armory, a regular unlock;
// - i58Submarine: locked, given by its access alone;
// - Zeppelin: locked, without unlock configuration (never shown);
// - with event vehicles, NautilusSubmarine (given by the reward calendar) and
//   UssTangSubmarine (by the infinite offer), both locked.
// The calendar's and the offer's screens are the fakes `calendarScreen` and
// `offerScreen`, unless the rig is made without them.
// The blueprints come in an order of their own. Spend requests of upgrade
// points are answered from the currency at once; 50 frames a second.
class ShardedArmoryRig {
public:
    // Seconds per frame: Step(5) passes 0.1 s and Step(10) passes 0.2 s.
    static constexpr float Dt = 0.02f;
    // Must stay equal to the bundle id in the purchase tables and in the publisher's product list
    // below.
    static constexpr const char* GatoProduct = "com.navalgame.vehicle.gato";

    // `eventVehicles` adds its two vehicles to the vehicle table, the unlock table and the
    // blueprint list together; a further event vehicle has to go into all three. `eventScreens`
    // only decides whether the two fakes are bound.
    struct Options {
        bool eventVehicles = false;
        bool eventScreens = true;
    };

    ShardedArmoryRig() : ShardedArmoryRig(Options{}) {}
    explicit ShardedArmoryRig(Options options) {
        namespace Load = Pellan::PellanKeltaIntegration::Load;
        using Pellan::PellanKeltaIntegration::Load::testing::ShipDefault;
        // The keys are "name_" and the vehicle's id, the form the blueprints are given below.
        // Zeppelin and the event vehicles have no text here.
        texts.AddLanguage("EN", R"({"name_VIISubmarine": "Type VII", "name_GatoSubmarine": "Gato",
            "name_HipperCruiser": "Hipper", "name_i58Submarine": "I-58", "shop_buy": "Buy"})", "test");
        texts.SetLanguage("EN");
        // The helper is given a pointer to a member of this rig, and it is reached without an
        // object, so the destructor has to take the table back.
        Core::LocaHelper::UseTable(&texts);
        // Joined from three pieces: the list without its closing brackets, the event vehicles
        // starting with their own comma, and the brackets. An entry added to the first piece must
        // leave the list open, or the optional part no longer fits.
        ShipDefault<Load::VehicleConfigurationDeserialized>(bed, R"({"VehicleConfigurations": [
            {"id": "VIISubmarine", "is_enabled": true, "is_premium": false, "sell_in_armory": false},
            {"id": "GatoSubmarine", "is_enabled": true, "is_premium": false, "sell_in_armory": true},
            {"id": "HipperCruiser", "is_enabled": true, "is_premium": false, "sell_in_armory": false},
            {"id": "i58Submarine", "is_enabled": true, "is_premium": false, "sell_in_armory": false},
            {"id": "Zeppelin", "is_enabled": true, "is_premium": false, "sell_in_armory": false})" +
                                                                std::string(options.eventVehicles ? R"(,
            {"id": "NautilusSubmarine", "is_enabled": true, "is_premium": false, "sell_in_armory": false},
            {"id": "UssTangSubmarine", "is_enabled": true, "is_premium": false, "sell_in_armory": false})"
                                                                                                  : "") +
                                                                "]}");
        // Joined in the same way, on the same option as the vehicle table, so the event vehicles
        // are in both tables or in neither.
        ShipDefault<Load::VehicleUnlockConfigurationDeserialized>(bed, R"({"UnlockConfigurationData": [
            {"vehicle_id": "VIISubmarine"}, {"vehicle_id": "GatoSubmarine"}, {"vehicle_id": "HipperCruiser"},
            {"vehicle_id": "i58Submarine", "unlock_type": "Access"})" +
                                                                      std::string(options.eventVehicles ? R"(,
            {"vehicle_id": "NautilusSubmarine", "unlock_type": "RewardsCalendar"},
            {"vehicle_id": "UssTangSubmarine", "unlock_type": "InfiniteOffer"})"
                                                                                                        : "") +
                                                                      "]}");
        // The price uses the same shard id as Gato's own levels. Buying it for 30 and then taking
        // its levels of 10, 20 and 40 needs 100 Gato shards in all, besides the 5 VII shards and
        // 100 points.
        ShipDefault<Load::VehiclePurchaseConfigurationDeserialized>(bed, R"({"ConfigDataContainer": {"config_data": [
            {"vehicle_id": "GatoSubmarine", "purchase_type": "Shard", "shard_id": "GatoSubmarine", "shard_cost": 30}]}})");
        // Each "upgrades" list has as many numbers as the vehicle has upgrade types: VII's first
        // level, [1, 0, 2], stands beside types 2, 1 and 3, and Gato's lists hold one number each.
        // Keep the lengths equal when changing a level.
        ShipDefault<Load::VehicleUpgradeConfigurationDeserialized>(bed, R"({"VehicleUpgradeData": {"config_data": [
            {"vehicle_id": "VIISubmarine", "upgrade_types": [2, 1, 3], "level_data": [
                {"is_sharded": false, "points_cost": 500, "upgrades": [1, 0, 2]},
                {"is_sharded": true, "shard_id": "VIISubmarine", "shard_amount": 10, "upgrades": [1, 1, 1]},
                {"is_sharded": false, "points_cost": 800, "upgrades": [0, 1, 0]},
                {"is_sharded": true, "shard_id": "VIISubmarine", "shard_amount": 20, "upgrades": [1, 1, 1]}]},
            {"vehicle_id": "GatoSubmarine", "upgrade_types": [2], "level_data": [
                {"is_sharded": true, "shard_id": "GatoSubmarine", "shard_amount": 10, "upgrades": [1]},
                {"is_sharded": false, "points_cost": 100, "upgrades": [1]},
                {"is_sharded": true, "shard_id": "GatoSubmarine", "shard_amount": 20, "upgrades": [1]},
                {"is_sharded": true, "shard_id": "VIISubmarine", "shard_amount": 5, "upgrades": [1]},
                {"is_sharded": true, "shard_id": "GatoSubmarine", "shard_amount": 40, "upgrades": [1]}]}]}})");
        // Both products grant Gato, and the twin bundle, which adds Hipper, stands first in the
        // list and in the order. Code that took the first product containing Gato would land on
        // the twin, not on GatoProduct.
        ShipDefault<Load::PurchaseConfigDeserialized>(bed, R"({"ActiveProducts": [
            {"bundle_id": "com.navalgame.vehicle.twin", "sections": [{"type": "Vehicle", "order": 1}],
             "rewards": [{"combined_id": "Submarine-GatoSubmarine", "amount": 1},
                         {"combined_id": "Submarine-HipperCruiser", "amount": 1}]},
            {"bundle_id": "com.navalgame.vehicle.gato", "sections": [{"type": "Vehicle", "order": 2}],
             "rewards": [{"combined_id": "Submarine-GatoSubmarine", "amount": 1},
                         {"combined_id": "Currency-GoldHammers", "amount": 100}]}],
            "ProductDescriptions": [
            {"bundle_id": "com.navalgame.vehicle.twin", "is_active": true, "product_type": "NonConsumable"},
            {"bundle_id": "com.navalgame.vehicle.gato", "is_active": true, "product_type": "NonConsumable"}]})");
        // The publisher's side of the same two products. The ids have to match those in the
        // purchase tables for a price to belong to a bundle.
        bed.WriteAsset("Publisher/Products.json", R"({"products": [
            {"id": "com.navalgame.vehicle.twin", "type": "NonConsumable", "price": 9.99, "currency": "USD", "priceText": "$9.99", "title": "Twins"},
            {"id": "com.navalgame.vehicle.gato", "type": "NonConsumable", "price": 4.99, "currency": "USD", "priceText": "$4.99", "title": "Gato"}]})");
        bed.SetVariable("VehicleUpgradeConfiguration", "IsActive", "true");

        std::vector<std::string> ids = {"HipperCruiser", "Zeppelin", "GatoSubmarine", "i58Submarine", "VIISubmarine"};
        if (options.eventVehicles) {
            // Put in front, which gives UssTang, Nautilus, Hipper, Zeppelin, Gato, i58, VII, while
            // the vehicle table starts with VII and ends with UssTang.
            ids.insert(ids.begin(), {"UssTangSubmarine", "NautilusSubmarine"});
        }
        for (const std::string& id : ids) {
            auto blueprint = std::make_shared<Player::PlayerVehicleBlueprint>(id);
            // For GatoSubmarine this gives the name key "name_GatoSubmarine" and the sprite
            // "Boat_GatoSubmarine".
            kit::Json::Populate(std::string(R"({"PlayerVehicleType": ")") + id + R"(", "RewardCardNameLocKey": "name_)" +
                                    id + R"(", "RewardsSprites": {"SharedSprite": "Boat_)" + id + R"("}})",
                                *blueprint);
            blueprintList.push_back(blueprint);
        }
        // The container is filled and initialized before the handler is made from it.
        blueprints = std::make_unique<Weapons::BlueprintContainer>(blueprintList);
        blueprints->Initialize();
        vehicleHandler = std::make_unique<Weapons::VehicleHandler>(*blueprints);

        // The panels' templates go into the panel layer here because the UI frame is built from
        // these settings during the start; a template added later would not be in that frame.
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(ArmoryShardedVehicleSelectionPanel::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(ArmoryShardedPurchasePanel::RegisterTemplate(bed.Engine()));
            }
        }
        Core::UI::StandInScreens::Register(bed.Engine(), *settings);
        // Registers the screen that Shop() expects to find behind the shop's interface.
        ShopScreenDouble::Register(bed.Engine(), *settings);
        // Run by Start, after this statement has ended, so `eventScreens` is captured by value.
        // The captured `this` ties the testbed to this one rig.
        bed.ExtraBindings = [this, eventScreens = options.eventScreens](kit::DiContainer& c) {
            // Kept to resolve services after the start; the destructor also takes a set pointer as
            // the sign that the bindings were run.
            project = &c;
            kit::SignalBusInstaller::Install(c);
            Core::ProjectSignals::DeclareSignals(c);
            Core::MetaSignals::DeclareSignals(c);
            kit::DeclareSignal<Meta::Shop::CurrencySpendRequestSignal>(c);
            // Makes this container the one that project-wide lookups find, until the destructor
            // removes it.
            Core::PKSceneContext::InitSceneContext(c, Core::SceneContextType::Project);
            c.BindInstance(*settings->BuildUIFrame());
            c.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            c.BindInstance(data);
            c.BindInstance(*vehicleHandler);
            // Rewards, upgrades and the bundle list go to the recorders, while the purchase
            // manager and the result handler are the game's own classes.
            c.Bind<Meta::Shop::IRewardManager>().FromInstance(rewards);
            c.Bind<Player::IUpgradeController>().FromInstance(upgrades);
            c.BindInterfacesAndSelfTo<Online::PKPurchaseManager>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<Online::PurchaseResultHandler>().AsSingle().NonLazy();
            c.Bind<IBundleRewardListFiller>().FromInstance(bundleList);
            // Without the option the two interfaces get no binding from the rig, so a panel meets
            // the case of having no event screens. The fakes still exist, but are not reachable
            // through the container.
            if (eventScreens) {
                c.Bind<Events::IRewardCalendarScreenController>().FromInstance(calendarScreen);
                c.Bind<IInfiniteOfferScreenOpener>().FromInstance(offerScreen);
            }
        };
        started = bed.Start();
        // After a failed start `bus`, `ui` and `purchases` stay null and no data is injected. A
        // test has to check `started` before it calls OpenRow, OpenPurchase or Shop, which use
        // `ui` without asking.
        if (!started) {
            return;
        }
        bus = &project->Resolve<kit::SignalBus>();
        ui = &project->Resolve<Core::UIManager>();
        purchases = &project->Resolve<Online::PKPurchaseManager>();
        std::vector<Data::DataContainer*> containers = {&currency, &vehicles, &purchaseData, &shards, &progress};
        for (Data::DataContainer* container : containers) {
            // Each container gets its dependencies before the data manager takes them all over.
            container->Inject(*project);
        }
        Data::DataManager::Services services;
        // Only the signal bus is handed over; the other services keep their default values.
        services.signalBus = bus;
        data.Use(containers, services);
        vehicles.SetUnlocked("VIISubmarine");
        vehicles.SelectedVehicleId = "VIISubmarine";
        // From here on a grant reaches the same vehicle data the panels work with.
        rewards.vehicles = &vehicles;
        rewards.bus = bus;
        // Plays the part of the paying side. With 600 points a request for 500 leaves 100 and
        // answers true; with 400 it leaves 400 and answers false. The request is noted in both
        // cases.
        _spend = bus->Subscribe<Meta::Shop::CurrencySpendRequestSignal>(
            [this](const Meta::Shop::CurrencySpendRequestSignal& request) {
                spendRequests.push_back(request.Amount);
                auto& amount = currency.GetProperty(request.CurrencyType);
                // The exact amount is enough: 500 out of 500 pays and leaves 0.
                const bool paid = amount.Value() >= request.Amount;
                if (paid) {
                    amount.SetValue(amount.Value() - request.Amount);
                }
                // Answered after the balance has changed, so a callback that reads the currency
                // sees what is left. A request without a callback is still paid.
                if (request.OnResult) {
                    request.OnResult(paid);
                }
            });
        bool showArmory = false;
        // Comes last, so the screens start with VIISubmarine unlocked and selected and with the
        // spend listener in place.
        ui->StartAfterPlayerData(showArmory);
        Step(5);
    }
    ~ShardedArmoryRig() {
        // The order matters: the subscription ends while its bus still exists, and the container
        // leaves the scene context before the testbed stops. The text table goes last, so screens
        // torn down by Stop can still look up texts.
        _spend.Dispose();
        // Null when the bindings were never run; there is no context to remove then.
        if (project) {
            Core::PKSceneContext::RemoveContainer(*project);
        }
        bed.Stop();
        Core::LocaHelper::UseTable(nullptr);
    }
    // Copying is ruled out because the bindings, the text helper and the recorders hold pointers
    // to this rig's members.
    ShardedArmoryRig(const ShardedArmoryRig&) = delete;
    ShardedArmoryRig& operator=(const ShardedArmoryRig&) = delete;

    // Zero frames, or fewer, does nothing.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // Opens the vehicle row, lets ten frames pass and only then hands it the blueprints. Null when
    // the screen did not open or is of another class. No frame passes after Initialize, so a test
    // that waits for later effects has to call Step itself.
    ArmoryShardedVehicleSelectionPanel* OpenRow(const std::string& selected = "VIISubmarine") {
        auto* panel = dynamic_cast<ArmoryShardedVehicleSelectionPanel*>(
            ui->TryOpen<IArmoryShardedVehicleSelectionPanel>());
        Step(10);
        if (panel) {
            panel->Initialize(vehicleHandler->Blueprints(), selected);
        }
        return panel;
    }
    // Works as OpenRow does, for one vehicle. The id is passed on unchecked, so a test can also
    // ask for a vehicle that is not for sale.
    ArmoryShardedPurchasePanel* OpenPurchase(const std::string& vehicleId) {
        auto* panel = dynamic_cast<ArmoryShardedPurchasePanel*>(ui->TryOpen<IArmoryShardedPurchasePanel>());
        Step(10);
        if (panel) {
            panel->Initialize(vehicleId);
        }
        return panel;
    }
    // The shop's section and shards when it is open; "closed" otherwise.
    std::string Shop() {
        if (!ui->IsOpen<Meta::Shop::IShopScreen>()) {
            return "closed";
        }
        // Both casts must succeed. A shop that is another class, or was opened with other
        // properties or none, gives "open without properties", which a test can tell from
        // "closed".
        auto* shop = dynamic_cast<ShopScreenDouble*>(ui->GetScreen<Meta::Shop::IShopScreen>());
        auto props = shop ? std::dynamic_pointer_cast<Meta::Shop::ShopScreenProperties>(shop->Properties) : nullptr;
        if (!props) {
            return "open without properties";
        }
        // The section's number, a slash and the highlight's number: section 4 with highlight 1
        // reads "4/1".
        return std::to_string(static_cast<int>(props->SectionType)) + "/" +
               std::to_string(static_cast<int>(props->HighlightShards));
    }
    // Sets the balance and does not add to it: Points(500) called twice leaves 500.
    void Points(int64_t amount) { currency.GetProperty(Data::CurrencyType::UpgradePoints).SetValue(amount); }
    backends::LocalPublisherSdk& Sdk() { return bed.Sdk(); }

    // Declared first and so destroyed last, after the data and recorders that its container refers
    // to. The destructor therefore calls Stop itself, while those still exist.
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    backends::LocalLocalizationTable texts;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    std::vector<std::shared_ptr<Weapons::IObjectBlueprint>> blueprintList;
    std::unique_ptr<Weapons::BlueprintContainer> blueprints;
    // Made from `*blueprints`, so it stays declared below it and is destroyed before it.
    std::unique_ptr<Weapons::VehicleHandler> vehicleHandler;
    RecordingRewardManager rewards;
    RecordingUpgradeController upgrades;
    Data::CurrencyData currency;
    Data::VehicleData vehicles;
    Data::PurchaseData purchaseData;
    Data::ShardsData shards;
    Data::VehicleProgressData progress;
    Data::DataManager data;
    bool started = false;
    // This and the pointers to the bus, the UI manager and the purchase manager are borrowed from
    // the testbed's container: never delete them, and do not use them after Stop.
    kit::DiContainer* project = nullptr;
    kit::SignalBus* bus = nullptr;
    Core::UIManager* ui = nullptr;
    Testing::CalendarScreenFake calendarScreen;
    Testing::OfferScreenFake offerScreen;
    RecordingBundleList bundleList;
    Online::PKPurchaseManager* purchases = nullptr;
    // In the order of asking, refused requests included, so its size counts the attempts and not
    // the payments.
    std::vector<int32_t> spendRequests;

private:
    kit::Disposable _spend;
};

} // namespace Game::Menus::Testing
