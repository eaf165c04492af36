/*
 * Installs the cloud-save bindings into a container of its own, with in-memory preferences and key
 * storage, and starts the manager against the rig's game server. The tests call
 * CloudSaveManager::Initialize themselves and pump the engine until InitFinished turns true. One
 * run has a server that answers, the other has it offline, and both must end with the manager
 * ready.
 */
#include "game/online/cloud/CloudSaveInstaller.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/gameserver/testing/GameServerTestRig.h"
#include "engine/scene/GameObject.h"
#include "game/online/cloud/CloudSaveManager.h"
#include "game/online/cloud/ServerCloudProvider.h"
#include "game/online/cloud/ServerDataHandler.h"
#include "game/online/leaderboards/ILeaderboardProvider.h"
#include "game/online/leaderboards/ServerLeaderboardProvider.h"
#include "game/online/login/ServerLoginHandler.h"
#include "game/online/server/MemoryPreferences.h"
#include "game/online/server/MemorySecureStorage.h"
#include "kit/di/DiContainer.h"

namespace Game::Online::CloudSaveInstaller_test {
namespace {

using backends::testing::GameServerTestRig;

// The project container with the cloud-save bindings, for a server that is
// up or unreachable.
struct InstalledCloudSave {
    explicit InstalledCloudSave(GameServerTestRig& rig) {
        // The settings and device must be filled in before InstallBindings, which copies both into
        // the session's factory; a later change to the installer would not reach the session.
        auto* installer = engine::GameObject::Create("ProjectContext")->AddComponent<CloudSaveInstaller>();
        installer->sessionSettings.baseUrls[ServerClientEnvironment::Prod] = rig.Server().BaseUrl();
        installer->device.preferences = &prefs;
        installer->device.secureStorage = &keychain;
        installer->device.dataFolder = rig.Folder() / "installed";
        installer->InstallBindings(container);
        container.Start();
    }

    // Declared before the container, so they are destroyed after it: the session holds plain
    // pointers to both.
    MemoryPreferences prefs;
    MemorySecureStorage keychain;
    kit::DiContainer container{"Project"};
};

TEST(CloudSaveInstaller, BindsTheCloudSaveAndTheLeaderboards) {
    GameServerTestRig rig;
    InstalledCloudSave project(rig);
    auto& manager = project.container.Resolve<CloudSaveManager>();
    EXPECT_NE(dynamic_cast<ServerLeaderboardProvider*>(&project.container.Resolve<ILeaderboardProvider>()), nullptr);
    EXPECT_EQ(&project.container.Resolve<Core::IRequireInit>(), static_cast<Core::IRequireInit*>(&manager));
    EXPECT_FALSE(manager.InitFinished());
    EXPECT_EQ(manager.UserId(), "") << "no server login yet";

    auto start = manager.Initialize("publisher-user");
    ASSERT_TRUE(rig.PumpUntil([&] { return manager.InitFinished(); }));
    EXPECT_FALSE(manager.UserId().empty());
    EXPECT_EQ(manager.DataHandler(), &project.container.Resolve<ServerCloudProvider>().DataHandler());
    EXPECT_FALSE(manager.LoginHandler()->IsLoggedIn());
    // The manager's start has used up the provider's one call. The throw comes before the first
    // wait, so the task is faulted at once, without pumping.
    auto again = project.container.Resolve<ServerCloudProvider>().Initialize(
        "publisher-user", Pellan::PellanKeltaIntegration::Load::ServerEnvironment::Prod, {});
    ASSERT_TRUE(again.IsFaulted());
    EXPECT_THROW(again.Result(), std::logic_error) << "Initialize already called";
}

TEST(CloudSaveInstaller, AnUnreachableServerDelaysTheGameByFiveSecondsAtMost) {
    GameServerTestRig rig;
    rig.Server().SetOffline(true);
    InstalledCloudSave project(rig);
    auto& manager = project.container.Resolve<CloudSaveManager>();
    const int64_t start = rig.Engine().GetTime().frameCount;
    auto initialize = manager.Initialize("publisher-user");
    ASSERT_TRUE(rig.PumpUntil([&] { return manager.InitFinished(); }, 400));
    // The limit is 5.0 s, which at 60 frames a second is 300 frames; the bounds allow a frame or
    // two around it.
    const int64_t frames = rig.Engine().GetTime().frameCount - start;
    EXPECT_GE(frames, 299);
    EXPECT_LE(frames, 302);
    EXPECT_EQ(manager.UserId(), "");
    // The time-out ends only the wait for the server; the provider still goes on to initialise its
    // data store.
    EXPECT_TRUE(project.container.Resolve<ServerCloudProvider>().DataHandler().IsInitialized())
        << "the player data can load from the device copy";
}

} // namespace
} // namespace Game::Online::CloudSaveInstaller_test
