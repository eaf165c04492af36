/*
 * Drives the handler through a mission rig and checks what it leaves on the vehicle, in the
 * mission record and on the signal bus. The fixture starts the rig, then records environment
 * changes and requested heal amounts in two vectors that the tests compare with whole expected
 * lists, so a surplus signal fails as surely as a lacking one. Tests either load and start a level
 * in separate steps or use Play when the level only has to be running.
 */
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/testing/ExpectVector.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/damage/HealOperationInfo.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "kit/core/Log.h"

namespace Game::Weapons::PlayerVehicleInitializationHandler_test {
namespace {

using Testing::PlayerMissionRig;

class PlayerVehicleInitialization : public ::testing::Test {
protected:
    PlayerVehicleInitialization() {
        rig.Start();
        environments = rig.Bus().Subscribe<PlayerVehicleEnvironmentTypeChangedSignal>(
            [this](const PlayerVehicleEnvironmentTypeChangedSignal& s) { changes.push_back(s.EnvironmentType); });
        heals = rig.Bus().Subscribe<IHealRegistrationRequestSignal>([this](const IHealRegistrationRequestSignal& s) {
            healed.push_back(s.HealOperationInfo()->OperationData()->Amount());
        });
    }
    // The handler reports a vehicle it cannot spawn only by logging an error, so each test also
    // fails on any error logged up to here.
    void TearDown() override { EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u); }
    Player::IPlayerVehicle* Vehicle() { return rig.Vehicle().PlayerVehicle; }
    // Declared before the rig, so it is already capturing while the rig is built and still there
    // while the rig is torn down.
    kit::LogCapture log;

    PlayerMissionRig rig;
    std::vector<LevelEnvironmentType> changes;
    std::vector<int> healed;
    // The two subscriptions come after the vectors they write to and are therefore destroyed
    // first; no callback can reach a vector that is gone.
    kit::Disposable environments;
    kit::Disposable heals;
};

TEST_F(PlayerVehicleInitialization, TheVehicleFacesYaw180AtTheLevelsPositionAndItsEnvironmentsHeight) {
    struct Case {
        LevelEnvironmentType environment;
        float height;
    };
    // NightVision shows that the height depends on the Underwater bit alone, not on the level
    // being anything but Regular.
    for (const Case& c : {Case{LevelEnvironmentType::Regular, 0.0f}, Case{LevelEnvironmentType::Underwater, -40.0f},
                          Case{LevelEnvironmentType::NightVision, 0.0f}}) {
        auto mission = rig.Mission(c.environment);
        std::vector<Player::IPlayerVehicle*> announced;
        // Made anew in each pass and ended with it, so the list holds the announcements of this
        // one load.
        auto heard = rig.Bus().Subscribe<PlayerVehicleInitializedSignal>(
            [&](const PlayerVehicleInitializedSignal& s) { announced.push_back(s.Vehicle); });
        rig.Load(*mission);
        ASSERT_NE(Vehicle(), nullptr);
        EXPECT_EQ(announced, std::vector<Player::IPlayerVehicle*>{Vehicle()});
        engine::testing::ExpectNear(Vehicle()->Transform()->position(), engine::Vector3(10.0f, c.height, -20.0f));
        EXPECT_NEAR(Vehicle()->Transform()->eulerAngles().y, 180.0f, 1e-3f);
        EXPECT_EQ(rig.Vehicle().VehicleEnvironmentType(), c.environment);
        // The list is not cleared between passes, so from the second pass on this also covers
        // starting and unloading the levels before.
        EXPECT_TRUE(changes.empty()) << "placing announces no change";
        rig.StartLevel(*mission);
        rig.Unload();
        EXPECT_EQ(Vehicle(), nullptr) << "nothing points at the body once it went back to its pool";
    }
}

TEST_F(PlayerVehicleInitialization, OneSignalOnEnteringTheWaterAndOneOnLeavingIt) {
    auto mission = rig.Mission(LevelEnvironmentType::Regular);
    rig.Play(*mission);
    IGunController* launcher = rig.Guns().Current();
    ASSERT_NE(launcher, nullptr);
    engine::Transform* gun = launcher->ControlledGun()->Transform();
    rig.Step(3);
    EXPECT_TRUE(changes.empty());

    // The launcher (and its camera on it) under the water line.
    gun->SetParent(nullptr, true);
    gun->SetPosition(engine::Vector3(0.0f, -10.0f, 0.0f));
    // Several frames pass under water, yet one entry is expected: after the first signal the
    // stored environment already matches.
    rig.Step(5);
    EXPECT_EQ(changes, std::vector<LevelEnvironmentType>{LevelEnvironmentType::Underwater});
    EXPECT_EQ(rig.Vehicle().VehicleEnvironmentType(), LevelEnvironmentType::Underwater);

    // Above the line the chunk's own environment applies again, which is Regular here.
    gun->SetPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
    rig.Step(5);
    EXPECT_EQ(changes,
              (std::vector<LevelEnvironmentType>{LevelEnvironmentType::Underwater, LevelEnvironmentType::Regular}));
}

TEST_F(PlayerVehicleInitialization, HealRequestsAskForWholePercentagesOfTheBaseHealth) {
    struct Case {
        int percent;
        bool fromMenu;
        std::vector<int> heals;
    };
    const Case cases[] = {
        {25, false, {250}}, {33, false, {330}}, // 0.33 * 1000 in floating point truncates to 329
        {7, false, {70}},   {0, false, {}},
        {-10, false, {}},   {50, true, {}}, // the menu heals through the HP providers
    };
    auto mission = rig.Mission();
    rig.Play(*mission);
    for (const Case& c : cases) {
        // The list holds the amounts asked for, not the health gained, so the heals of earlier
        // cases do not influence later ones.
        healed.clear();
        rig.Bus().Fire(Core::VehicleHealRequestSignal(c.percent, c.fromMenu));
        EXPECT_EQ(healed, c.heals) << c.percent << "% from the menu " << c.fromMenu;
    }
    EXPECT_EQ(PlayerVehicleInitializationHandler::HealAmount(33, 1000), 330);
    // 29 * 700 is 20300, and a hundredth of that is 203 exactly.
    EXPECT_EQ(PlayerVehicleInitializationHandler::HealAmount(29, 700), 203);
}

TEST_F(PlayerVehicleInitialization, TheHealthIsKeptIntoTheNextChunk) {
    auto mission = rig.Mission(
        {{LevelType::Regular, LevelEnvironmentType::Regular}, {LevelType::Regular, LevelEnvironmentType::Underwater}},
        600);
    rig.Play(*mission);
    EXPECT_EQ(Vehicle()->CurrentHealthPoints(), 600) << "the mission's health, not a full one";
    // The base health is 1000, so 10 % adds 100 to the 600 the mission began with.
    rig.Bus().Fire(Core::VehicleHealRequestSignal(10, false));
    EXPECT_EQ(Vehicle()->CurrentHealthPoints(), 700);
    EXPECT_EQ(mission->VehicleData->CurrentHp, 700) << "written back";

    rig.Unload(true);
    // The same mission object moves on to its second chunk. The new spawn takes its health from
    // the record, so 700 shows that the write-back was used and not the original 600.
    mission->ChunkCompleted();
    rig.Play(*mission);
    EXPECT_EQ(Vehicle()->CurrentHealthPoints(), 700);
}

TEST_F(PlayerVehicleInitialization, ThePlayerIsRevealedFromTheFirstRevealingSignalUntilTheUnload) {
    auto mission = rig.Mission();
    rig.Play(*mission);
    EXPECT_FALSE(rig.Vehicle().IsPlayerRevealed);
    // The handler subscribes to the interface IPlayerRevealedSignal, so the concrete signal is
    // sent with AbstractFire to reach it.
    rig.Bus().AbstractFire(PlayerRevealedSignal());
    EXPECT_TRUE(rig.Vehicle().IsPlayerRevealed);
    rig.Unload();
    EXPECT_FALSE(rig.Vehicle().IsPlayerRevealed);
}

TEST_F(PlayerVehicleInitialization, ALevelLoadedButNeverStartedStillGivesItsVehicleBack) {
    auto mission = rig.Mission();
    rig.Load(*mission);
    // Kept aside because the handler's own pointer is null after the unload, while the pooled body
    // still exists and can be asked whether it is active.
    Player::IPlayerVehicle* first = Vehicle();
    ASSERT_NE(first, nullptr);
    // StartLevel was never called, so this passes only if the unload subscription does not depend
    // on the level start.
    rig.Unload();
    EXPECT_EQ(Vehicle(), nullptr);
    EXPECT_FALSE(first->SceneObject()->activeSelf()) << "back in its pool";
}

} // namespace
} // namespace Game::Weapons::PlayerVehicleInitializationHandler_test
