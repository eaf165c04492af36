/*
 * Builds a running project around the reward, purchase and spending code, so a test can grant or
 * buy something, step frames and read back what was signalled. The constructor writes
 * configuration into the testbed, prepares the rewardables and screen layers, sets the binding
 * callback, starts the testbed and then connects the player's data containers to the resolved
 * services. Signals heard after that become text entries in one event list, stamped with the
 * testbed's frame. The order of these stages matters, because the start runs the callback and the
 * callback uses what was prepared before it.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/LocalPublisherSdk.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "engine/core/Engine.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/IDooberScreen.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/sections/fleet/FleetConfigurationDeserialized.h"
#include "game/data/config/sections/lootbox/LootBoxConfigDeserialized.h"
#include "game/data/config/sections/lootbox/RandomRewardConfigDeserialized.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/PurchaseData.h"
#include "game/data/player/ShardsData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/menus/common/DooberScreen.h"
#include "game/menus/common/OneButtonPopupV2.h"
#include "game/core/ui/IOneButtonPopup.h"
#include "game/meta/shop/CurrencyResupplyScreen.h"
#include "game/meta/shop/CurrencySpendRequestHandler.h"
#include "game/meta/shop/EconomyInstaller.h"
#include "game/meta/shop/RandomRewardHandler.h"
#include "game/meta/shop/lootbox/LootBoxScreen.h"
#include "game/meta/shop/rewardcards/RewardCardsView.h"
#include "game/meta/shop/RewardManager.h"
#include "game/meta/shop/RewardableContainer.h"
#include "game/meta/shop/rewardables/CurrencyRewardable.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/rewardables/OtherRewardable.h"
#include "game/meta/shop/types/IRewardCardsView.h"
#include "game/meta/shop/zeradov/FreeZeradovScreen.h"
#include "game/meta/shop/zeradov/ZeradovDiscountScreen.h"
#include "game/meta/shop/zeradov/ZeradovOfferScreen.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/PurchaseResultHandler.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Meta::Shop::testing {

// The shipped English texts, for tests that read what the player reads.
inline std::string ShippedTexts() {
    // Read as raw bytes; if the file cannot be opened the result is an empty string.
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / "Localization/EN.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The project's reward corner: the configuration (the store products, the
// random draws' tables, the fleet, feature and vehicle upgrade sections as
// shipped), the local SDK and its store, the UI frame with the doober overlay,
// the loot box screen, the reward cards and the stand-in popup, the player's currency, ammunition,
// vehicle, vehicle progress, purchase and shard containers, RewardManager,
// the random draws and the purchase manager, and a progression that answers
// for a new player (rank 0, level 0), and the economy's spending with its
// resupply screen. The rewardables are the currencies and
// the ammunition boxes, plus whatever a test adds before the start. Records
// every reward signal by frame, and steps frames of 1/60 s.
class RewardRig {
public:
    // The fixed step of Step(), and the unit that turns seconds into frames: 0.5 s is 30 steps.
    // ResupplyCloseFrames divides by it, drops the fraction and adds 10 frames of margin.
    static constexpr float Dt = 1.0f / 60.0f;
    // From a bought pack's cards closing to the resupply screen's close: the
    // first icon's landing, then the screen's pause after it.
    static constexpr int ResupplyCloseFrames =
        static_cast<int>((Menus::DooberScreen::FirstLandingSeconds + CurrencyResupplyScreen::AfterDoobersDelay) / Dt) +
        10;

    // One noted signal. Events with the same frame happened between the same two ticks, and their
    // place in the list gives their order.
    struct Event {
        int64_t frame;
        std::string what;
    };

    // Extra containers join the player data after the rig's own; extra
    // bindings go into the project container after the rig's own; extra
    // screens join the layers before the frame is built.
    explicit RewardRig(std::vector<std::shared_ptr<const IRewardable>> extraRewardables = {},
                       std::vector<Data::DataContainer*> extraContainers = {},
                       std::function<void(kit::DiContainer&)> extraBindings = {},
                       std::function<void(Lumarth::UIFramework::UISettings&, engine::Engine&)> extraScreens = {}) {
        using namespace Pellan::PellanKeltaIntegration::Load;
        // The configuration files must be written before bed.Start() below.
        testing_ShipDefaults();
        std::vector<std::shared_ptr<const IRewardable>> rewardables;
        for (Data::CurrencyType type : {Data::CurrencyType::UpgradePoints, Data::CurrencyType::GoldHammers,
                                        Data::CurrencyType::Zeradov, Data::CurrencyType::Key}) {
            // Each currency gets only its type and a card template. MapFuel is not in this list,
            // so a test that needs a rewardable for it passes one in.
            auto currency = std::make_shared<CurrencyRewardable>();
            currency->CurrencyType = type;
            currency->MutableSprites().RewardCardTemplate = "RewardCards/Currency";
            rewardables.push_back(currency);
        }
        auto box = std::make_shared<LootBoxRewardable>();
        box->Identifier = "ammo-small";
        box->MutableSprites().RewardCardTemplate = "RewardCards/LootBox";
        box->LootBoxView = "LootBoxes/Ammo_small";
        rewardables.push_back(box);
        // The extras are moved out of the by-value parameter and come after the rig's own entries.
        for (auto& extra : extraRewardables) {
            rewardables.push_back(std::move(extra));
        }
        _rewardables = std::make_shared<RewardableContainer>(std::move(rewardables));
        _ui = Core::GameUISettings::Create();
        // Layers are found by name, and a screen is only added to a layer that the settings
        // already have. This has to be finished before BuildUIFrame() runs in the binding
        // callback.
        for (Lumarth::UIFramework::LayerInfo& layer : _ui->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(Menus::DooberScreen::RegisterTemplate(bed.Engine()));
            }
            if (layer.Name == Core::GameUISettings::PopupLayer) {
                layer.Screens.push_back(Menus::OneButtonPopupV2::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(LootBoxScreen::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(RewardCardsView::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(CurrencyResupplyScreen::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(ZeradovOfferScreen::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(ZeradovDiscountScreen::RegisterTemplate(bed.Engine()));
                layer.Screens.push_back(FreeZeradovScreen::RegisterTemplate(bed.Engine()));
            }
        }
        // Runs after the rig's own screens are listed, so a test can add to the layers or change
        // what is there.
        if (extraScreens) {
            extraScreens(*_ui, bed.Engine());
        }
        // Only stored here; bed.Start() runs it. It captures this and keeps the project
        // container's address, so the rig must stay at one place in memory. extraBindings is
        // captured by value because the constructor's parameter is gone once construction ends.
        bed.ExtraBindings = [this, extraBindings](kit::DiContainer& c) {
            _project = &c;
            // The bus is installed before the signals are declared and before the bindings of the
            // services that use them.
            kit::SignalBusInstaller::Install(c);
            Core::ProjectSignals::DeclareSignals(c);
            Core::PKSceneContext::InitSceneContext(c, Core::SceneContextType::Project);
            c.BindInstance(*_ui->BuildUIFrame());
            c.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            // The data manager is bound while it still has no containers; they are handed over
            // after the start, through data.Use().
            c.BindInstance(data);
            c.BindInterfacesAndSelfTo<Online::PKPurchaseManager>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<Online::PurchaseResultHandler>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<RewardManager, IRewardManager>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<RandomRewardHandler>().AsSingle().NonLazy();
            c.Bind<IRewardableContainer>().FromInstance(*_rewardables);
            c.Install<EconomyInstaller>();
            // Comes last, so a test's bindings can build on everything bound above.
            if (extraBindings) {
                extraBindings(c);
            }
        };
        _progression = Pellan::PellanKeltaIntegration::Load::UnlockProgress::Install(progress);
        started = bed.Start();
        // After a failed start the service pointers stay null and nothing is subscribed. Tests
        // should assert started before they use bus, ui, rewards or the others.
        if (!started) {
            return;
        }
        bus = &_project->Resolve<kit::SignalBus>();
        ui = &_project->Resolve<Core::UIManager>();
        rewards = &_project->Resolve<RewardManager>();
        randomRewards = &_project->Resolve<RandomRewardHandler>();
        purchases = &_project->Resolve<Online::PKPurchaseManager>();
        // Raw pointers to the rig's own members, followed by the caller's extra containers. The
        // rig does not own the extras, so the test must keep them alive as long as the rig.
        std::vector<Data::DataContainer*> containers = {&currency,     &ammo,   &vehicles,
                                                        &purchaseData, &shards, &vehicleProgress};
        containers.insert(containers.end(), extraContainers.begin(), extraContainers.end());
        // Every container is injected from the project before data.Use() receives the list.
        for (Data::DataContainer* container : containers) {
            container->Inject(*_project);
        }
        Data::DataManager::Services services;
        // The data manager gets the same bus that Record() subscribes to, which is how changes to
        // the player's data can reach the event list.
        services.signalBus = bus;
        data.Use(containers, services);
        spending = &_project->Resolve<CurrencySpendRequestHandler>();
        // Spending works on the rig's public currency member, so a test can set a balance there
        // and see the effect of a purchase on it.
        spending->UseCurrencyData(currency);
        bool showArmory = false;
        // The user interface is started only after the player's data is in place, and the doober
        // overlay is opened on top of it.
        ui->StartAfterPlayerData(showArmory);
        ui->Open<Core::IDooberScreen>();
        // Subscribing before the five frames below means that signals sent while the store starts
        // are recorded too. A test that wants only its own events can clear the list first.
        Record();
        // The store starts once the purchase manager is its delegate.
        Step(5);
    }

    // Takes things down in reverse: the subscriptions go while the bus still exists, the project
    // container is removed from the scene contexts it was entered in by the binding callback, and
    // the testbed stops last. _project is null if the callback never ran.
    ~RewardRig() {
        _subscriptions.clear();
        if (_project) {
            Core::PKSceneContext::RemoveContainer(*_project);
        }
        bed.Stop();
    }

    // Each pass is one full tick of the testbed, so Step(60) plays one second. Zero or a negative
    // count does nothing.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // The testbed's own counter, so it also includes the frames stepped by the constructor.
    int64_t Frame() const { return bed.Frame(); }
    // Public, so a test can put its own marks between the recorded signals and check the order of
    // both.
    void Note(std::string what) { events.push_back({Frame(), std::move(what)}); }
    // The events' names in order, without frames.
    std::vector<std::string> Names() const {
        // For comparing a whole sequence when the exact timing does not matter.
        std::vector<std::string> names;
        for (const Event& event : events) {
            names.push_back(event.what);
        }
        return names;
    }
    bool CardsOpen() { return ui->IsOpen<IRewardCardsView>(); }
    bool PopupOpen() { return ui->IsOpen<Menus::IOneButtonPopup>(); }
    // Closes whichever presentation is open and lets the close finish.
    void CloseCards() {
        if (CardsOpen()) {
            ui->Close<IRewardCardsView>();
        }
        // Remembered before closing, because the number of frames to wait depends on it and the
        // popup may no longer count as open afterwards.
        const bool popup = PopupOpen();
        if (popup) {
            // The popup needs 0.1 s plus 0.25 s, which is 21 frames at 1/60 s; the 30 frames below
            // leave some room. Without a popup two frames are stepped, even if nothing was open.
            ui->Close<Menus::IOneButtonPopup>();
        }
        // The popup shrinks away after a tenth of a second, in a quarter.
        Step(popup ? 30 : 2);
    }
    backends::LocalPublisherSdk& Sdk() { return bed.Sdk(); }

    // The shipped guns, ammunition, projectiles and vehicles, copied into the rig's
    // assets, with the arsenal over them bound as the game's project binds
    // it: the torpedo cards find their blueprints there, and usable
    // ammunition asks it for the player's guns. For extra bindings.
    static void BindShippedArsenal(Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed& bed,
                                   kit::DiContainer& c) {
        // Kept in a named string because the regex iterators below point into it.
        const std::string shipped = ReadShipped("Blueprints/BlueprintContainer.json");
        // Matches a quoted name that begins with one of the four folders. Group 1 is the name
        // without its quotes, so "Guns/A" in the container file gives Guns/A; entries from other
        // folders are left out.
        const std::regex entry(R"re("((Guns|Ammo|Projectiles|Vehicles)/[^"]+)")re");
        std::string list;
        for (auto it = std::sregex_iterator(shipped.begin(), shipped.end(), entry); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1].str();
            // The same relative path is used for reading and writing, so Guns/A is copied from and
            // to Blueprints/Guns/A.json.
            bed.WriteAsset("Blueprints/" + name + ".json", ReadShipped("Blueprints/" + name + ".json"));
            // Builds the inside of a JSON array, with a comma before each name but the first:
            // "Guns/A", "Ammo/B".
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
        }
        // The container file is written anew with only the copied names, so it lists no blueprint
        // that was not copied here.
        bed.WriteAsset("Blueprints/BlueprintContainer.json", "{\"blueprints\": [" + list + "]}");
        // The blueprints are loaded by the factory method, not at binding time, and Initialize()
        // runs before the container is handed to anyone. AsSingle makes the handlers and the
        // arsenal share one set.
        c.Bind<Weapons::BlueprintContainer>()
            .FromMethod([] {
                std::shared_ptr<Weapons::BlueprintContainer> blueprints = Weapons::BlueprintContainer::LoadShipped();
                blueprints->Initialize();
                return blueprints;
            })
            .AsSingle();
        c.Bind<Weapons::GunHandler>().AsSingle();
        c.Bind<Weapons::AmmoHandler>().AsSingle();
        c.Bind<Weapons::VehicleHandler>().AsSingle();
        c.BindInterfacesAndSelfTo<Weapons::Arsenal, Weapons::IArsenal>().AsSingle();
    }
    // Usable only once the binding callback has run, since it dereferences the pointer set there.
    kit::DiContainer& Project() { return *_project; }

    // Declared first and so destroyed last, after the containers and handles below it.
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    Data::CurrencyData currency;
    Data::PlayerAmmoInventoryData ammo;
    Data::VehicleData vehicles;
    Data::PurchaseData purchaseData;
    Data::ShardsData shards;
    Data::VehicleProgressData vehicleProgress;
    Data::DataManager data;
    Pellan::PellanKeltaIntegration::Load::testing::ProgressStandIn progress;
    bool started = false;
    // These point to services owned by the project container, not by the rig, so they must not be
    // deleted or used after the rig is gone.
    kit::SignalBus* bus = nullptr;
    Core::UIManager* ui = nullptr;
    RewardManager* rewards = nullptr;
    RandomRewardHandler* randomRewards = nullptr;
    Online::PKPurchaseManager* purchases = nullptr;
    CurrencySpendRequestHandler* spending = nullptr;
    std::vector<Event> events;

private:
    // A missing file gives an empty string, which would then be written into the testbed as an
    // empty asset.
    static std::string ReadShipped(const std::filesystem::path& relative) {
        std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void testing_ShipDefaults() {
        using namespace Pellan::PellanKeltaIntegration::Load;
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<AmmoConfigDeserialized>(bed);
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<PurchaseConfigDeserialized>(bed);
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<RandomRewardConfigDeserialized>(bed);
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<LootBoxConfigDeserialized>(bed);
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<FleetConfigurationDeserialized>(bed);
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<FeaturesUnlockConfigurationDeserialized>(bed);
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<VehicleUpgradeConfigurationDeserialized>(bed);
        // Whether premium ammunition is usable asks the vehicles' guns.
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<VehicleConfigurationDeserialized>(bed);
        ::Pellan::PellanKeltaIntegration::Load::testing::ShipDefault<WeaponConfigurationDeserialized>(bed);
        // The product list is a plain asset and not a configuration section, so it is copied by
        // path.
        bed.WriteAsset("Publisher/Products.json", ReadShipped("Publisher/Products.json"));
    }
    void Record() {
        // Turns a reward into its identifier's text, with "none" for a signal that carries no
        // reward. The handlers capture it by value because they outlive this call.
        auto id = [](const std::shared_ptr<RewardData>& reward) {
            return reward ? reward->RewardIdentifier().ToString() : std::string("none");
        };
        _subscriptions.push_back(bus->Subscribe<Core::WillSendDoobersSignal>(
            [this, id](const Core::WillSendDoobersSignal& s) { Note("will send " + id(s.Reward)); }));
        _subscriptions.push_back(bus->Subscribe<Core::SendRewardDoobersSignal>(
            [this, id](const Core::SendRewardDoobersSignal& s) { Note("send " + id(s.Reward)); }));
        _subscriptions.push_back(bus->Subscribe<Core::DoobersReceivedSignal>(
            [this, id](const Core::DoobersReceivedSignal& s) { Note("received " + id(s.Reward)); }));
        // The difference keeps its sign, so a gain of 50 ends in " 50" and a spend of 20 in "
        // -20". Tests compare these texts, so changing the format here changes what they must
        // expect.
        _subscriptions.push_back(
            bus->Subscribe<Core::CurrencyChangedSignal>([this](const Core::CurrencyChangedSignal& s) {
                Note("currency " + RewardIdentifier(s.CurrencyType).ToString() + " " + std::to_string(s.Diff));
            }));
        _subscriptions.push_back(
            bus->Subscribe<Core::ShardBalanceChangedSignal>([this](const Core::ShardBalanceChangedSignal& s) {
                Note("shard " + s.ShardId + " " + std::to_string(s.Diff));
            }));
        _subscriptions.push_back(bus->Subscribe<Core::VehicleUnlockedSignal>(
            [this](const Core::VehicleUnlockedSignal& s) { Note("vehicle " + s.Identifier); }));
        // A failure carries its reason in the text, so a test can tell one kind of failure from
        // another.
        _subscriptions.push_back(
            bus->Subscribe<Online::PurchaseResultSignal>([this](const Online::PurchaseResultSignal& s) {
                Note(std::string("result ") + (s.Result.Success ? "success" : "failure " + s.Result.FailureReason));
            }));
        // Noted apart from the result above, so a test can check which of the two came first.
        _subscriptions.push_back(bus->Subscribe<Online::PurchaseFlowEndedSignal>(
            [this](const Online::PurchaseFlowEndedSignal& s) { Note(s.Success ? "flow ended" : "flow failed"); }));
    }

    // The container and settings are held here because the bindings refer to them while the
    // project runs.
    std::shared_ptr<RewardableContainer> _rewardables;
    std::shared_ptr<Lumarth::UIFramework::UISettings> _ui;
    kit::DiContainer* _project = nullptr;
    // Each handle keeps one handler subscribed; the destructor drops them before the testbed
    // stops.
    std::vector<kit::Disposable> _subscriptions;
    kit::Disposable _progression;
};

} // namespace Game::Meta::Shop::testing
