#include "game/startup/ProjectInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/IFrameRateCounter.h"
#include "backends/publisher/IPublisherSdk.h"
#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/tutorials/LeaguesMetaTutorial.h"
#include "game/battle/player/UpgradeController.h"
#include "game/battle/player/input/InputProviderHandler.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/CurveProjectileBluePrintHandler.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/projectiles/BlueprintProjectileProvider.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/flow/ActionQueue.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/AnalyticsGameState.h"
#include "game/core/services/TimedEventScheduler.h"
#include "game/core/services/loca/LocaManager.h"
#include "game/core/services/notifications/INotificationHandler.h"
#include "game/core/services/notifications/NotificationManager.h"
#include "game/core/services/particles/ParticleSystemInstaller.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/core/startup/IRequireInit.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/weapons/BlueprintDataSnOverrideHandler.h"
#include "game/data/config/switches/SrDebugHandler.h"
#include "game/data/installers/DataInstaller.h"
#include "game/data/player/DataManager.h"
#include "game/events/leagues/CustomizeManager.h"
#include "game/events/leagues/LeagueAssetsProvider.h"
#include "game/events/leagues/LeagueIconFactory.h"
#include "game/events/leagues/LeaguesManagerStandIn.h"
#include "game/events/leagues/types/LeaguesSignals.h"
#include "game/events/leagues/LeaguesPlayerDataStandIn.h"
#include "game/events/leagues/PlayerProfileManager.h"
#include "game/events/leagues/ProfileAvatarProvider.h"
#include "game/events/timed/EventValidatorStandIn.h"
#include "game/events/timed/RaidEventControllerStandIn.h"
#include "game/events/timed/RewardCalendarScreenControllerStandIn.h"
#include "game/events/timed/RewardCalendarAssetsContainer.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/shop/EconomyInstaller.h"
#include "game/meta/shop/RandomRewardHandler.h"
#include "game/meta/shop/RewardManager.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferAnalytics.h"
#include "game/meta/shop/RewardableContainer.h"
#include "game/meta/shop/liveops/LiveOpsInitWrapper.h"
#include "game/meta/shop/liveops/LiveOpsProductConverter.h"
#include "game/meta/shop/lootbox/LootboxNotificationHandler.h"
#include "game/meta/shop/lootbox/MenuLootBoxController.h"
#include "game/meta/shop/zeradov/ZeradovOfferController.h"
#include "game/meta/tutorial/AmmoTutorialManager.h"
#include "game/modes/fleet/FleetDataContainerStandIn.h"
#include "game/modes/fleet/FleetDefenseManagerStandIn.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "game/modes/fourx/types/FourXSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/online/analytics/PKAnalytics.h"
#include "game/online/performance/ScenePerformanceManager.h"
#include "game/online/publisher/PellanKeltaInitWrapper.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/PurchaseResultHandler.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "game/online/time/ManualTimeProvider.h"
#include "game/online/time/SystemTimeDebugUtil.h"
#include "game/online/time/TrustedTime.h"
#include "game/online/time/TrustedTimeProvider.h"
#include "game/online/update/NoForcedUpdateHandler.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core {
namespace {
using ConfigManager = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using AfterSdk = IInitializableAfter<PellanKeltaInitWrapper>;
} // namespace

// The rows of the binding table stay in their fixed order, one line each. A
// row whose service does not exist yet is a comment in its place: replace the
// comment with the binding when the service arrives.
void ProjectInstaller::InstallBindings(kit::DiContainer& container) {
    engine::Input::SetMultiTouchEnabled(true);
    // The container's settings are kit's defaults: signals are synchronous, a
    // signal without subscribers and unsubscribing a stranger are silent,
    // validation logs instead of throwing and checks only the "at once"
    // bindings, resolving while installing warns.
    PKSceneContext::InitSceneContext(container, SceneContextType::Project);
    kit::SignalBusInstaller::Install(container);
    ProjectSignals::DeclareSignals(container);

    container.BindInterfacesAndSelfTo<InitializablesManager>().AsSingle().CopyIntoAllSubContainers(); // 1
    container.BindInterfacesAndSelfTo<ConfigManager, IRequireInit, AfterSdk>().AsSingle().NonLazy();  // 2
    container.BindInterfacesAndSelfTo<PellanKeltaInitWrapper, IRequireInit>().AsSingle().NonLazy();   // 3
    container.BindInterfacesAndSelfTo<Meta::Shop::LiveOpsInitWrapper, IRequireInit, IInitializableAfterAll>()
        .AsSingle()
        .NonLazy(); // 4
    container.BindInterfacesAndSelfTo<Meta::Shop::LiveOpsProductConverter, Online::ILiveOpsProductConverter>()
        .AsSingle()
        .NonLazy(); // 5
    container.BindInterfacesAndSelfTo<Pellan::PellanKeltaIntegration::PKAdsManager>().AsSingle().NonLazy(); // 6
    container.BindInterfacesAndSelfTo<Online::PKPurchaseManager, IInitializableAfterAll>().AsSingle().NonLazy(); // 7
    container.BindInterfacesAndSelfTo<Online::PurchaseResultHandler>().AsSingle().NonLazy();                // 8
    container.OnPostInstall([&container] { Data::DataInstaller::InstallInto(container); });                 // 9
    container
        .BindInterfacesAndSelfTo<Meta::Shop::ZeradovOfferController, Menus::IZeradovOfferController,
                                 IInitializableAfterAll>()
        .AsSingle()
        .NonLazy(); // 10
    container.BindInterfacesAndSelfTo<LocaManager, IRequireInit, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy(); // 11
    container.BindInterfacesAndSelfTo<GameSceneManager, IRequireInit, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy(); // 12
    container.BindInterfacesAndSelfTo<GameFlowManager, IInitializableAfterAll, Data::IGameFlowProgression>()
        .AsSingle()
        .NonLazy(); // 13
    // The flow fires the fleet battle's request from this container.
    kit::DeclareSignal<Fleet::FleetSignals::FleetBattleOpenRequestSignal>(container);
    kit::DeclareSignal<Fleet::FleetSignals::FleetManagementOpenRequestSignal>(container);
    kit::DeclareSignal<Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal>(container);
    container
        .BindInterfacesAndSelfTo<::UpgradeController, Game::Player::IUpgradePointsProvider,
                                 Game::Player::IUpgradeController, IInitializableAfterAll>()
        .AsSingle()
        .NonLazy(); // 14
    container.BindInterfacesAndSelfTo<UIManager, IRequireInit, IInitializableAfter<Data::DataManager>>()
        .AsSingle()
        .NonLazy(); // 15 (a source after DataManager, row 9)
    // The shared handler is made when the container starts, not while binding: making it reads the
    // preferences and registers the device's channel.
    container.Bind<INotificationHandler>()
        .FromMethod([]() -> INotificationHandler* { return &INotificationHandler::Instance(); })
        .NonLazy();                                                                                           // 16
    container.BindInterfacesAndSelfTo<NotificationManager, IInitializableAfterConfig>().AsSingle().NonLazy(); // 17
    container.BindInterfacesAndSelfTo<Meta::Shop::RewardManager, Meta::Shop::IRewardManager>()
        .AsSingle()
        .NonLazy();                                                                            // 18
    container.BindInterfacesAndSelfTo<Meta::Shop::RandomRewardHandler>().AsSingle().NonLazy(); // 19
    // A missing or damaged asset has been logged by the resources; the game
    // goes on with no rewardables (no cards, no flying icons).
    container.BindInterfacesAndSelfTo<Meta::Shop::RewardableContainer, Meta::Shop::IRewardableContainer>()
        .FromMethod([]() -> std::shared_ptr<Meta::Shop::RewardableContainer> {
            std::shared_ptr<Meta::Shop::RewardableContainer> shipped = Meta::Shop::RewardableContainer::GetInstance();
            return shipped ? shipped
                           : std::make_shared<Meta::Shop::RewardableContainer>(
                                 std::vector<std::shared_ptr<const Meta::Shop::IRewardable>>{});
        })
        .NonLazy();                                                                                                // 20
    container.BindInterfacesAndSelfTo<DevTools::SrDebugHandler, IInitializableAfterConfig>().AsSingle().NonLazy(); // 21
    container.Bind<Menus::XpToRankIconMap>()
        .FromMethod([](kit::DiContainer& owner) {
            std::shared_ptr<Menus::XpToRankIconMap> shipped = Menus::XpToRankIconMap::LoadShipped();
            owner.QueueForInject(*shipped); // 25
            return shipped;
        })
        .NonLazy(); // 22
    // The avatar widgets' catalogue: the shipped one, empty (logged) when it is not shipped.
    container.Bind<Leagues::IProfileAvatarProvider>()
        .FromMethod([]() -> std::shared_ptr<Leagues::IProfileAvatarProvider> {
            return Leagues::ProfileAvatarProvider::Load();
        })
        .AsSingle();
    container
        .BindInterfacesAndSelfTo<Leagues::PlayerProfileManager, Leagues::IPlayerProfileManager,
                                 IInitializableAfterAll>()
        .AsSingle()
        .NonLazy(); // 23
    container.BindInterfacesAndSelfTo<Leagues::CustomizeManager, Leagues::ICustomizeManager>()
        .AsSingle()
        .NonLazy(); // 24
    // Until the leagues exist: a player in no league, leagues without assets.
    container.BindInterfacesAndSelfTo<Leagues::LeaguesPlayerDataStandIn, Leagues::ILeaguesPlayerData>().AsSingle();
    container.BindInterfacesAndSelfTo<Leagues::LeagueAssetsProvider, Leagues::ILeagueAssetsProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<Leagues::LeaguesManagerStandIn, Leagues::ILeaguesManager>().AsSingle();
    // The live-ops shop's templates lie below the leagues and make their icon through it.
    container.Bind<Leagues::ILeagueIconFactory>().To<Leagues::LeagueIconFactory>().AsSingle();
    // Nothing starts a league until the leagues exist; the rank-up actions listen.
    kit::DeclareSignal<Leagues::LeaguesSignals::LeagueStartedSignal>(container);
    kit::DeclareSignal<Leagues::LeaguesSignals::LeaguesUnlockedSignal>(container);
    kit::DeclareSignal<Leagues::LeaguesSignals::LeaguesScreenOpenedSignal>(container);
    // Where the leagues' installer will bind it; it waits for the leagues to unlock.
    container.BindInterfacesAndSelfTo<UI::LeaguesMetaTutorial, IInitializableAfterAll>().AsSingle();
    // Until the reward calendar exists: no calendar event is valid.
    container
        .BindInterfacesAndSelfTo<Events::EventValidatorStandIn, Events::IEventValidator, Events::IEventIdProvider>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<Events::RewardCalendarAssetsContainer, Events::IRewardCalendarAssets>().AsSingle();
    container
        .BindInterfacesAndSelfTo<Events::RewardCalendarScreenControllerStandIn, Events::IRewardCalendarScreenController>()
        .AsSingle();
    // Until the raid event exists: the raid is off.
    container.BindInterfacesAndSelfTo<Events::RaidEventControllerStandIn, Events::IRaidEventController>().AsSingle();
    // Until the fleet mode exists: the player owns no warship and no fleet attacks.
    container.BindInterfacesAndSelfTo<Fleet::FleetDataContainerStandIn, Fleet::IFleetDataContainer>().AsSingle();
    container.BindInterfacesAndSelfTo<Fleet::FleetDefenseManagerStandIn, Fleet::IFleetDefenseManager>().AsSingle();
    // The arsenal over the blueprint list of the blueprint system installer.
    container.Bind<Weapons::GunHandler>().AsSingle();
    container.Bind<Weapons::AmmoHandler>().AsSingle();
    container.BindInterfacesAndSelfTo<Weapons::Arsenal, Weapons::IArsenal>().AsSingle();
    container.Bind<Weapons::VehicleHandler>().AsSingle().NonLazy();                    // 26
    container.BindInterfacesAndSelfTo<GameFlow::ScenePerformanceManager>().AsSingle(); // 27
    container.BindInterfacesAndSelfTo<Meta::Shop::MenuLootBoxController, IInitializableAfter<Data::DataManager>>()
        .AsSingle()
        .NonLazy(); // 28
    container.BindInterfacesAndSelfTo<Meta::Shop::LootboxNotificationHandler, IInitializableAfterAll>()
        .AsSingle()
        .NonLazy(); // 29
    InstallTimeProvider(container); // 30
    container
        .BindInterfacesAndSelfTo<Tutorial::Ammo::AmmoTutorialManager, IInitializableAfter<Data::DataManager>>()
        .AsSingle()
        .NonLazy(); // 31
    if (UISettings) { // 32
        Lumarth::UIFramework::UIFrame* frame = UISettings->BuildUIFrame();
        engine::Object::DontDestroyOnLoad(frame->gameObject());
        *_uiFrame = frame;
        container.BindInstance(*frame);
    }
    container.BindInterfacesAndSelfTo<TimedEventScheduler, IInitializableAfterAll>().AsSingle(); // 33
    // 34 SharpShooterAnalytics: interfaces and self, single, on use
    // 35 RaceForGloryAnalytics: interfaces and self, single, on use
    container.BindInterfacesAndSelfTo<Game::Shop::InfiniteOfferAnalytics>().AsSingle(); // 36
    // 37 FourXAnalytics: interfaces and self, single, on use
    container.BindInterfacesAndSelfTo<ActionQueue>().AsSingle().NonLazy(); // 38
    // 39 FuelController: interfaces and self, single, at once
    kit::DeclareSignal<FourX::FourXModeFuelSpendRequestSignal>(container); // 40
    // 41 FourXMissionHandlerWrapper: interfaces and self, single, at once
    container
        .BindInterfacesAndSelfTo<Pellan::PellanKeltaIntegration::Load::BlueprintDataSnOverrideHandler,
                                 IInitializableAfterAll>()
        .AsSingle()
        .NonLazy();                                                                           // 42
    container.BindInterfacesAndSelfTo<Player::InputProviderHandler>().AsSingle().NonLazy();   // 43
    container.BindInterfacesAndSelfTo<Weapons::CurveProjectileBluePrintHandler>().AsSingle(); // 44
    container.BindInterfacesAndSelfTo<Weapons::BlueprintProjectileProvider, Weapons::IEnemyGunProjectileProvider>()
        .AsSingle(); // 45
    // Until the game server's version check exists: no update is ever forced.
    container.BindInterfacesAndSelfTo<Online::NoForcedUpdateHandler, Online::IForcedUpdateHandler>().AsSingle();
    // The context the analytics adds to its events, from the containers and
    // sections the game has so far.
    container
        .BindInterfacesAndSelfTo<Pellan::PellanKeltaIntegration::AnalyticsGameState,
                                 Pellan::PellanKeltaIntegration::IAnalyticsGameState>()
        .AsSingle();

    // Last, into the same container:
    container.Install<ParticleSystemInstaller>();
    container.Install<Weapons::DamageSystemAdapterInstaller>();
    container.Install<Meta::Shop::EconomyInstaller>();
    LevelSignals::DeclareSignals(container);
}

Lumarth::UIFramework::UIFrame* ProjectInstaller::BuiltFrame() const {
    return _uiFrame->Get();
}

Online::TimeType ProjectInstaller::ChooseTimeType(int storedValue, bool developmentBuild) {
    if (!developmentBuild) {
        return Online::TimeType::Trusted;
    }
    switch (storedValue) {
    case static_cast<int>(Online::TimeType::Device):
        return Online::TimeType::Device;
    case static_cast<int>(Online::TimeType::Manual):
        return Online::TimeType::Manual;
    default:
        return Online::TimeType::Trusted;
    }
}

void ProjectInstaller::InstallTimeProvider(kit::DiContainer& container) {
    // Release builds never read the preference: a value left behind by a
    // development build must not let a player wind the clock.
    const bool developmentBuild = engine::Application::isDebugBuild();
    const int stored = developmentBuild ? Online::SystemTimeDebugUtil::GetTimeType() : 0;
    const Online::TimeType type = ChooseTimeType(stored, developmentBuild);
    kit::Log::Info("[SystemTime Util]: " + std::string(Online::TimeTypeName(type)) + " time will be used");
    switch (type) {
    case Online::TimeType::Manual:
        container.BindInterfacesAndSelfTo<Online::ManualTimeProvider, Online::ITimeProvider>().AsSingle();
        break;
    case Online::TimeType::Device:
        container.BindInterfacesAndSelfTo<Online::DeviceTimeProvider, Online::ITimeProvider>().AsSingle();
        break;
    case Online::TimeType::Trusted:
        container.BindInterfacesAndSelfTo<Online::TrustedTimeProvider, Online::ITimeProvider>().AsSingle();
        break;
    }
    // The clock's object comes with the container, whichever provider reads
    // it, so that its reset has run before any service asks for the time.
    container.BindInterfacesAndSelfTo<Online::TrustedTimeObject>().AsSingle().NonLazy();
}

void ProjectInstaller::Start() {
    // The SDK's frame-rate counter measures in the background, unseen.
    const ProjectContext* context = GetComponent<ProjectContext>();
    kit::DiContainer* container = context ? context->Container() : nullptr;
    if (auto* sdk = container ? container->TryResolve<backends::IPublisherSdk>() : nullptr) {
        sdk->FrameRateCounter().SetMode(backends::FrameRateCounterMode::Background);
    }
    engine::Application::SetTargetFrameRate(60);
    Pellan::PellanKeltaIntegration::PKAnalytics::ClearAnalyticsBuffer(); // 3
    engine::Input::SetMultiTouchEnabled(true);
}

} // namespace Game::Core
