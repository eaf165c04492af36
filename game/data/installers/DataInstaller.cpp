/*
 * Sets up the player data on two levels. InstallInto adds one entry for DataManager to the project
 * container, and resolving that entry creates a private container which InstallBindings fills.
 * There the data containers are bound under their shared base class, so the manager can receive
 * them as one ordered group. Code outside reaches the data through the manager and the interfaces
 * bound with it.
 */
#include "game/data/installers/DataInstaller.h"

#include "game/core/services/TimedEventDataContainer.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IRequireInit.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/BundleOfferData.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/DifficultyDataContainer.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/data/player/PassiveIncomeDataContainer.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/MetaData.h"
#include "game/data/player/MetaTutorialData.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/MissionHintData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/PlayerProfileData.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/PurchaseData.h"
#include "game/data/player/RaidEventData.h"
#include "game/data/player/SettingsData.h"
#include "game/data/player/ShardsData.h"
#include "game/data/player/TransientData.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleHpData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/online/cloud/CloudSaveManager.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

// The body of this template is in this source file, so other files cannot instantiate it: a call
// from elsewhere would compile and then fail to link.
template <class T> void DataInstaller::Bind(kit::DiContainer& container) {
    // The cloud data store finds a container's saved members by its run-time class.
    kit::TypeOf<T>();
    // Binds the base class and not T, so a request for T itself is not answered by this line. The
    // word template is required because the type of the chain depends on T; without it the < would
    // be read as less-than.
    container.Bind<DataContainer>().To<T>().AsSingle().NonLazy().template WhenInjectedInto<DataManager>();
}

void DataInstaller::InstallInto(kit::DiContainer& project) {
    // This sees only what is bound at the moment of the call. If it runs before the installer that
    // binds CloudSaveManager, it returns without an error and the game has no DataManager.
    if (!project.HasBinding<Online::CloudSaveManager>()) {
        return;
    }
    // The interfaces are listed by hand, so one that DataManager gains later has to be added here
    // before others can ask for it. The database and the data containers are not in the list and
    // stay private.
    project
        .BindInterfacesAndSelfTo<DataManager, Core::IRequireInit, Core::IInitializableAfter<Online::CloudSaveManager>,
                                 IDataContainerList, Core::IShowArmoryFlag,
                                 Pellan::PellanKeltaIntegration::Load::IAmmoPlayerData>()
        .FromSubContainerResolve()
        .ByInstaller<DataInstaller>()
        .AsSingle()
        .NonLazy();
}

// One line per container, in its fixed place; a container that does not
// exist yet is a comment there: replace the comment with its Bind when it
// arrives.
void DataInstaller::InstallBindings(kit::DiContainer& container) {
    // The entry in the project container resolves to this binding, so DataManager must be bound
    // here as itself.
    container.Bind<DataManager>().AsSingle().NonLazy();
    container.Bind<Pellan::Morsk::DB::DataBaseService>().AsSingle().NonLazy();
    // The numbers mark fixed places, including those held by a comment: 10 is followed by 12
    // because 11 is kept free. Moving a line changes when its container is handled in each pass
    // and, where two containers could answer the same Get<T>, which is found first.
    Bind<CurrencyData>(container); // 1
    Bind<ProgressData>(container); // 2
    Bind<PlayerAmmoInventoryData>(container); // 3
    Bind<VehicleData>(container);     // 4
    Bind<GunProgressData>(container); // 5
    Bind<PurchaseData>(container); // 6
    Bind<UpgradeData>(container); // 7
    Bind<Meta::Tutorial::MetaTutorialData>(container); // 8
    Bind<MetaData>(container); // 9
    Bind<PortData>(container); // 10
    // 11 LeaguesPlayerDataContainer
    Bind<SettingsData>(container); // 12
    Bind<PlayerProfileData>(container); // 13
    Bind<TransientData>(container); // 14
    Bind<MigratorData>(container); // 15
    Bind<LocalData>(container); // 16
    // 17 SharpShooterDataContainer
    // 18 RfgDataContainer
    Bind<PassiveIncomeDataContainer>(container); // 19
    Bind<InfiniteOffersDataContainer>(container); // 20
    Bind<RaidEventData>(container); // 21
    Bind<BundleOfferData>(container); // 22
    Bind<Core::TimedEventDataContainer>(container); // 23
    // 24 FuelDataContainer
    // 25 FourXModeDataContainer
    Bind<VehicleHpData>(container); // 26
    Bind<Core::Tutorial::Ammo::AmmoTutorialData>(container); // 27
    // 28 RewardCalendarDataContainer
    Bind<DifficultyDataContainer>(container); // 29
    // 30 FleetDataContainer
    Bind<ShardsData>(container); // 31
    Bind<VehicleProgressData>(container); // 32
    // The last numbered place. The container after it has no number and comes last in every pass,
    // so a container put into one of the free places above still runs before it.
    Bind<TrophyProgressDataContainer>(container); // 33
    // Which mission hints have granted their rewards, so a restart does not grant them again.
    Bind<MissionHintData>(container);
}

} // namespace Game::Data
