/*
 * Runs the player-data start-up against a local game server rig, with an in-memory device standing
 * in for phone storage. A Project builds the container and its bindings, and its Start brings up
 * the cloud save first and the DataManager after it. The first test writes values through one
 * Project, fires the signal that saves them, destroys it and reads them back through a second
 * Project on the same Device and rig. The other tests cover a keychain that throws and a project
 * built without a device. Device and rig have to outlive each Project, which holds pointers into
 * the device.
 */
#include "game/data/installers/DataInstaller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <string_view>

#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/TimedEventDataContainer.h"
#include "game/core/startup/IRequireInit.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/DifficultyDataContainer.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/InfiniteOffersDataContainer.h"
#include "game/data/player/BundleOfferData.h"
#include "game/data/player/PassiveIncomeDataContainer.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/data/player/ICloudLoginHandler.h"
#include "game/data/player/IDataContainerList.h"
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
#include "game/data/player/SettingsData.h"
#include "game/data/player/RaidEventData.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/MetaData.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/TransientData.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleHpData.h"
#include "game/data/player/ShardsData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/online/cloud/CloudSaveInstaller.h"
#include "game/online/cloud/CloudSaveManager.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "game/online/server/ISecureStorage.h"
#include "game/online/server/MemoryPreferences.h"
#include "game/online/server/MemorySecureStorage.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Data::DataInstaller_test {
namespace {

using backends::testing::GameServerTestRig;

// A keychain the platform refuses to open: the session's start throws.
class LockedKeychain final : public Online::ISecureStorage {
public:
    // The offline test looks for this message inside the logged start failure, so the text has to
    // change in both places. All three operations throw it, so it does not matter which one the
    // session calls first.
    void Set(std::string_view, std::string_view) override { throw std::runtime_error("the keychain is locked"); }
    std::optional<std::string> Get(std::string_view) const override {
        throw std::runtime_error("the keychain is locked");
    }
    void Delete(std::string_view) override { throw std::runtime_error("the keychain is locked"); }
};

// What stays on the device between runs.
struct Device {
    // Kept outside Project, so a second container can be started on what the first one stored.
    Online::MemoryPreferences prefs;
    Online::MemorySecureStorage keychain;
    // Points at this object's own keychain by default. A test that wants another storage replaces
    // it before building the Project, whose constructor reads the pointer once.
    Online::ISecureStorage* keychainInUse = &keychain;
};

// A project container as the game builds it (one run), with or without the
// cloud save.
struct Project {
    // A null device leaves the cloud save bindings out altogether; the rest of the set-up is the
    // same in both cases.
    Project(GameServerTestRig& rig, Device* device) {
        engine::ApplicationSettings app = rig.Engine().Service<engine::ApplicationService>().Settings();
        // Derived from the rig's folder, so two projects on one rig get the same path and the
        // second finds the files of the first.
        app.persistentDataPath = rig.Folder() / "data";
        rig.Engine().Service<engine::ApplicationService>().Configure(app);
        kit::SignalBusInstaller::Install(container);
        kit::DeclareSignal<Core::SceneChangedSignal>(container);
        kit::DeclareSignal<Online::PurchaseResultSignal>(container);
        // Registered as a callback instead of being called here, because the cloud save bindings
        // are added further down and the player data depends on them: with a null device no
        // DataManager gets bound. The lambda captures this, so the Project must stay at its
        // address.
        container.OnPostInstall([this] { DataInstaller::InstallInto(container); });
        if (device) {
            auto* installer = engine::GameObject::Create("ProjectContext")->AddComponent<Online::CloudSaveInstaller>();
            // The production entry is pointed at the rig's loopback server, so the session talks
            // to that one.
            installer->sessionSettings.baseUrls[Online::ServerClientEnvironment::Prod] = rig.Server().BaseUrl();
            // Plain pointers into the caller's Device, which therefore has to be declared before
            // the Project and destroyed after it.
            installer->device.preferences = &device->prefs;
            installer->device.secureStorage = device->keychainInUse;
            installer->device.dataFolder = rig.Folder() / "device";
            // Called by hand, and before the container starts, so that the bindings are in place
            // by then.
            installer->InstallBindings(container);
        }
        container.Start();
    }

    // The start-up of the cloud save and then of the player data.
    DataManager& Start(GameServerTestRig& rig) {
        // The manager is handed the cloud save only once that has finished, whether it succeeded
        // or not; the offline test relies on InitFinished turning true after a failed start as
        // well. Both waits use EXPECT because an ASSERT cannot be used in a function that returns
        // a value, so a wait that runs out is recorded and the function still returns the manager.
        auto& cloudSave = container.Resolve<Online::CloudSaveManager>();
        // Stored in a member, so the task object outlives this call instead of being destroyed
        // while the rig is still pumping.
        _cloudStart = cloudSave.Initialize("publisher-user");
        EXPECT_TRUE(rig.PumpUntil([&] { return cloudSave.InitFinished(); }));
        auto& manager = container.Resolve<DataManager>();
        manager.OnInitFinishedFor(cloudSave);
        EXPECT_TRUE(rig.PumpUntil([&] { return manager.InitFinished(); }));
        return manager;
    }

    kit::DiContainer container{"Project"};

private:
    // Declared after the container and so destroyed before it: the task goes while the services it
    // was started on still exist.
    kit::Task<> _cloudStart;
};

TEST(DataInstaller, BindsTheManagerWithItsContainersInOrderForItAlone) {
    GameServerTestRig rig;
    Device device;
    {
        // The inner scope ends the first run: the project is destroyed before the second one is
        // built, as a restart of the game would do.
        Project project(rig, &device);
        auto& manager = project.container.Resolve<DataManager>();
        // Compares addresses, so the list interface has to lead to the very same manager and not
        // to a second instance.
        EXPECT_EQ(&project.container.Resolve<IDataContainerList>(), &manager);
        bool listed = false;
        for (Core::IRequireInit* source : project.container.ResolveAll<Core::IRequireInit>()) {
            listed = listed || source == &manager;
        }
        EXPECT_TRUE(listed) << "the start-up waits for the player data";
        // Compared with Containers() pointer by pointer, which checks identity, order and number
        // at once. A container added to the installer has to be added here too, at the same
        // position.
        const std::vector<DataContainer*> inOrder = {&manager.Get<CurrencyData>(),
                                                     &manager.Get<ProgressData>(),
                                                     &manager.Get<PlayerAmmoInventoryData>(),
                                                     &manager.Get<VehicleData>(),
                                                     &manager.Get<GunProgressData>(),
                                                     &manager.Get<PurchaseData>(),
                                                     &manager.Get<UpgradeData>(),
                                                     &manager.Get<Meta::Tutorial::MetaTutorialData>(),
                                                     &manager.Get<MetaData>(),
                                                     &manager.Get<PortData>(),
                                                     &manager.Get<SettingsData>(),
                                                     &manager.Get<PlayerProfileData>(),
                                                     &manager.Get<TransientData>(),
                                                     &manager.Get<MigratorData>(),
                                                     &manager.Get<LocalData>(),
                                                     &manager.Get<PassiveIncomeDataContainer>(),
                                                     &manager.Get<InfiniteOffersDataContainer>(),
                                                     &manager.Get<RaidEventData>(),
                                                     &manager.Get<BundleOfferData>(),
                                                     &manager.Get<Core::TimedEventDataContainer>(),
                                                     &manager.Get<VehicleHpData>(),
                                                     &manager.Get<Core::Tutorial::Ammo::AmmoTutorialData>(),
                                                     &manager.Get<DifficultyDataContainer>(),
                                                     &manager.Get<ShardsData>(),
                                                     &manager.Get<VehicleProgressData>(),
                                                     &manager.Get<TrophyProgressDataContainer>(),
                                                     &manager.Get<MissionHintData>()};
        EXPECT_EQ(manager.Containers(), inOrder);
        // The containers can be reached through the manager's Get, while the container knows no
        // binding for their base type.
        EXPECT_EQ(project.container.TryResolve<DataContainer>(), nullptr) << "no one else receives a container";

        // On the loopback server, not logged in: a scene change saves the
        // device copy.
        project.Start(rig);
        EXPECT_EQ(DataManager::Instance(), &manager);
        manager.Get<Core::TimedEventDataContainer>().TryAddEvents(7, 60, 30);
        // Set to true only so that the second run can show it is false again; this value is not
        // meant to survive.
        manager.Get<TransientData>().IsMeta = true;
        // A prefix test: rfind with position 0 can match only at index 0, so it gives 0 for a name
        // such as Player_12 and npos for any other, including the empty text used when there is no
        // name.
        EXPECT_EQ(manager.Get<PlayerProfileData>().PlayerProfileDisplayName.value_or("").rfind("Player_", 0), 0u)
            << "a fresh install is named on its first load";
        manager.Get<PlayerProfileData>().SetPlayerProfileDisplayName("Captain");
        manager.Get<PortData>().CurrentDioramaIndex = 3;
        manager.Get<PortData>().SetDirty();
        manager.Get<SettingsData>().HapticsEnabled = true;
        manager.Get<PurchaseData>().SetDidGetFreeSkipit(true);
        manager.Get<MigratorData>().SetCompleted("migrator_2.25_xp_long");
        manager.Get<LocalData>().SetBonusIndex(4);
        // 412.5 has an exact binary form, so the second run can compare it with plain equality
        // after it has been stored and loaded.
        manager.Get<VehicleHpData>().SetHp("VIISubmarine", 412.5f);
        manager.Get<VehicleHpData>().SetIntroduced();
        manager.Get<RaidEventData>().AddLosingStreak();
        // Checked before the offer calls below, so the time seen here comes from the load and not
        // from them.
        EXPECT_NE(manager.Get<BundleOfferData>().LastOfferEndTime(), kit::DateTime::MinValue())
            << "a first load starts the offers' delays from now";
        manager.Get<BundleOfferData>().SetCurrentOfferId("supply_welcome");
        manager.Get<BundleOfferData>().SetOfferShown("supply_welcome");
        // Only this mission type gets a rating; the second run expects 17 here and 0 for Regular,
        // which shows that ratings are kept per type.
        manager.Get<DifficultyDataContainer>().SetDifficultyRating(Core::MissionProgressType::FourXMap, 17);
        manager.Get<ShardsData>().Add("Yamato", 12, Pellan::PellanKeltaIntegration::AnalyticsPlacement(
                                                        Pellan::PellanKeltaIntegration::Placement::shards));
        project.container.Resolve<kit::SignalBus>().Fire(Core::SceneChangedSignal());
        // The condition never holds, so the rig pumps until its limit of 30 and the result is
        // ignored. That gives the work started by the signal time to finish before the project is
        // destroyed.
        rig.PumpUntil([] { return false; }, 30);
    }
    // The global instance has to be cleared with its project, or the next run would start with a
    // pointer to a destroyed manager.
    EXPECT_EQ(DataManager::Instance(), nullptr);

    // A new container on the same device and folder: what it knows beyond the defaults can come
    // only from what the first run stored.
    Project again(rig, &device);
    DataManager& manager = again.Start(rig);
    EXPECT_NE(manager.Get<Core::TimedEventDataContainer>().Find(7), nullptr) << "loaded from the device copy";
    EXPECT_FALSE(manager.Get<TransientData>().IsMeta) << "never stored";
    EXPECT_EQ(manager.Get<PlayerProfileData>().PlayerProfileDisplayName, "Captain") << "the profile loads and saves";
    EXPECT_EQ(manager.Get<PortData>().CurrentDioramaIndex, 3);
    EXPECT_TRUE(manager.Get<SettingsData>().HapticsEnabled) << "the device copy keeps the settings";
    EXPECT_TRUE(manager.Get<PurchaseData>().DidGetFreeSkipit());
    EXPECT_TRUE(manager.Get<MigratorData>().IsCompleted("migrator_2.25_xp_long"));
    EXPECT_EQ(manager.Get<LocalData>().BonusIndex(), 4) << "straight from the key-value database";
    EXPECT_TRUE(manager.Get<VehicleHpData>().Introduced);
    EXPECT_TRUE(manager.Get<VehicleHpData>().HasHp("VIISubmarine"));
    // The 1000 passed in is far from the stored number, so a result that merely echoed the
    // argument would fail.
    EXPECT_EQ(manager.Get<VehicleHpData>().GetHp("VIISubmarine", 1000), 412.5f) << "the persistent HP is kept";
    EXPECT_EQ(manager.Get<RaidEventData>().LosingStreak(), 1);
    EXPECT_EQ(manager.Get<BundleOfferData>().CurrentOfferId(), "supply_welcome") << "kept on the device";
    EXPECT_TRUE(manager.Get<BundleOfferData>().DidShowOfferBefore("supply_welcome"));
    EXPECT_EQ(manager.Get<DifficultyDataContainer>().GetDifficultyRating(Core::MissionProgressType::FourXMap), 17u);
    EXPECT_EQ(manager.Get<DifficultyDataContainer>().GetDifficultyRating(Core::MissionProgressType::Regular), 0u);
    EXPECT_EQ(manager.Get<ShardsData>().GetShardBalance("Yamato"), 12) << "the shard balances are kept";
    EXPECT_EQ(manager.Get<MetaData>().GetSummary().Level, manager.Get<ProgressData>().Level())
        << "the public profile was refreshed by the save";
    // The test gave this name to PlayerProfileData only, so finding it here shows that it was
    // carried over into the public profile.
    EXPECT_EQ(manager.Get<MetaData>().DisplayName, "Captain");
}

// A failed session start must not stop the game: the cloud save still reports that it finished,
// without a user, and the player data loads from the device.
TEST(DataInstaller, ACloudSaveWhoseStartThrowsLoadsThePlayerDataOffline) {
    GameServerTestRig rig;
    Device device;
    LockedKeychain locked;
    // Has to come before the Project is built, since the constructor copies this pointer into the
    // installer.
    device.keychainInUse = &locked;
    // Opened before the project, so messages from its construction and start are both captured.
    kit::LogCapture log;
    Project project(rig, &device);
    DataManager& manager = project.Start(rig);
    EXPECT_TRUE(manager.InitFinished()) << "the loader goes on";
    auto& cloudSave = project.container.Resolve<Online::CloudSaveManager>();
    EXPECT_TRUE(cloudSave.UserId().empty());
    EXPECT_FALSE(cloudSave.LoginHandler()->IsLoggedIn());
    // Exactly one message is expected, with the keychain's exception text in the middle, so the
    // cause is neither lost nor logged twice.
    EXPECT_EQ(log.CountContaining(
                  "The game server session failed to start: the keychain is locked; the game goes on offline"),
              1u);

    // Offline, the device copy still takes the saves.
    manager.Get<PlayerProfileData>().SetPlayerProfileDisplayName("Offline");
    project.container.Resolve<kit::SignalBus>().Fire(Core::SceneChangedSignal());
    rig.PumpUntil([] { return false; }, 30);
    // This is the dataFolder that Project gave to the installer, separate from the persistent data
    // path next to it.
    EXPECT_TRUE(std::filesystem::exists(rig.Folder() / "device")) << "written to the device copy";
}

TEST(DataInstaller, AProjectWithoutTheCloudSaveHasNoPlayerData) {
    GameServerTestRig rig;
    // Start is not called, because it resolves the CloudSaveManager, which is not bound here. The
    // data installer's callback is registered all the same and must bind nothing.
    Project project(rig, nullptr);
    EXPECT_FALSE(project.container.HasBinding<DataManager>());
    EXPECT_EQ(project.container.TryResolve<IDataContainerList>(), nullptr);
}

} // namespace
} // namespace Game::Data::DataInstaller_test
