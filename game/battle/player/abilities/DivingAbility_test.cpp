#include "game/battle/player/abilities/DivingAbility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/player/abilities/DivingAbilityData.h"
#include "game/battle/player/abilities/StrikeAbilityData.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationInfo.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/data/config/sections/abilities/DivingAbilityConfigData.h"
#include "game/data/config/sections/abilities/StrikeAbilityConfigData.h"
#include "kit/core/Log.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Player::DivingAbility_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::DivingAbilityConfigData;
using Weapons::Testing::PlayerMissionRig;
using Weapons::Testing::TestGameUnit;

// A regular level of the player's systems under way with the shipped boat
// (1000 health) and an enemy ship of 1000 health; the dive's services come
// from the mission.
class Dive : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Start();
        mission = rig.Mission();
        rig.Play(*mission);
        rig.Step(2);
        data->Inject(*rig.mission);
        ASSERT_NE(data->VirtualCameraController, nullptr);
        ASSERT_NE(data->PlayerVehicleInitializationHandler, nullptr);
        ASSERT_NE(data->PreHealthOperationStreamProvider, nullptr);
        ASSERT_NE(data->OwnershipHandler, nullptr);
        ASSERT_NE(Vehicle(), nullptr);
        ASSERT_NE(data->VirtualCameraController->ActiveCamera(), nullptr);
        enemy = Weapons::Testing::MakeTestUnit("Enemy", 1000);
        startY = VehicleY();
        cameraY = data->VirtualCameraController->ActiveCamera()->transform()->position().y;
        ASSERT_GT(cameraY, 0.0f);
        ASSERT_EQ(Environment(), LevelEnvironmentType::Regular);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Object::Destroy(enemy->gameObject());
    }

    IPlayerVehicle* Vehicle() { return rig.Vehicle().PlayerVehicle; }
    float VehicleY() { return Vehicle()->Transform()->position().y; }
    float DepthY() const { return startY - 2.0f * cameraY; }
    LevelEnvironmentType Environment() { return rig.Vehicle().VehicleEnvironmentType(); }

    kit::Task<bool> Use(kit::CancellationToken token = {}) { return ability.UseAbility(data, config, token); }
    // What a blow of 100 from an enemy takes off the receiver, through the
    // damage system.
    int Hit(Weapons::IHaveHealthPoints& receiver) {
        const int before = receiver.CurrentHealthPoints();
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::ProjectileDamageData>(engine::Vector3(0.0f), 100u), &receiver,
            Weapons::OwnerRef(enemy));
        Weapons::DamageRegistrationRequestSignal request(std::move(info));
        rig.Bus().AbstractFire(request);
        rig.Step();
        return before - receiver.CurrentHealthPoints();
    }
    int HitVehicle() { return Hit(*Vehicle()); }
    // What a heal of 50 gives the vehicle.
    int HealVehicle() {
        const int before = Vehicle()->CurrentHealthPoints();
        auto info = std::make_shared<Weapons::HealOperationInfo>(std::make_shared<Weapons::HealOperationData>(50u),
                                                                 Vehicle(), Weapons::OwnerRef(enemy));
        rig.Bus().AbstractFire(Weapons::HealRegistrationRequestSignal(std::move(info)));
        rig.Step();
        return Vehicle()->CurrentHealthPoints() - before;
    }
    void StepSeconds(float seconds) { rig.Step(static_cast<int>(seconds / PlayerMissionRig::Frame + 0.5f)); }

    PlayerMissionRig rig;
    std::shared_ptr<MissionConfig> mission;
    std::shared_ptr<DivingAbilityData> data = std::make_shared<DivingAbilityData>();
    std::shared_ptr<DivingAbilityConfigData> config = std::make_shared<DivingAbilityConfigData>();
    DivingAbility ability;
    TestGameUnit* enemy = nullptr;
    float startY = 0.0f;
    float cameraY = 0.0f;
};

// With the defaults: 1.25 s down, 10 s at depth, 1.25 s up, used. Under
// water the player's vehicle takes no damage and no heal; an enemy ship is
// hit as always; once the vehicle is no longer under water, hits count
// again, before the dive has ended.
TEST_F(Dive, AFullDiveGoesDownStaysAndComesUpAndOnlyTheSubmergedPlayerIsSpared) {
    EXPECT_EQ(HitVehicle(), 100) << "above water";
    kit::Task<bool> use = Use();
    StepSeconds(0.6f);
    EXPECT_LT(VehicleY(), startY);
    EXPECT_GT(VehicleY(), DepthY()) << "on its way down";
    StepSeconds(0.75f);
    EXPECT_NEAR(VehicleY(), DepthY(), 1e-3f) << "twice the camera's height below where it was";
    ASSERT_EQ(Environment(), LevelEnvironmentType::Underwater);
    EXPECT_EQ(HitVehicle(), 0);
    EXPECT_EQ(HealVehicle(), 0) << "heals are zeroed too";
    EXPECT_EQ(Hit(*enemy), 100) << "only the player's objects are spared";

    StepSeconds(9.5f);
    EXPECT_NEAR(VehicleY(), DepthY(), 1e-3f) << "still at depth";
    EXPECT_FALSE(use.IsCompleted());
    int frames = 0;
    while (Environment() == LevelEnvironmentType::Underwater && frames < 200) {
        rig.Step();
        ++frames;
    }
    ASSERT_NE(Environment(), LevelEnvironmentType::Underwater);
    ASSERT_FALSE(use.IsCompleted()) << "surfacing, the immunity hook is still there";
    EXPECT_EQ(HitVehicle(), 100) << "no longer under water: hit as always";

    int rest = 0;
    while (!use.IsCompleted() && rest < 200) {
        rig.Step();
        ++rest;
    }
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_TRUE(use.Result()) << "used";
    const float total = 0.6f + 0.75f + 9.5f + 4 * PlayerMissionRig::Frame +
                        static_cast<float>(frames + rest) * PlayerMissionRig::Frame;
    EXPECT_NEAR(total, 12.5f, 0.15f);
    EXPECT_NEAR(VehicleY(), startY, 1e-4f);
    EXPECT_EQ(HitVehicle(), 100);
}

// The hook runs at its priority: after the usual ones (which see the full
// blow), before the last one (which sees it zeroed).
TEST_F(Dive, TheImmunityRunsAfterTheUsualHooksAtItsOwnPriority) {
    std::vector<int> seen;
    Weapons::IPreHealthOperationStreamProvider& hooks = *data->PreHealthOperationStreamProvider;
    kit::Disposable early = hooks.Subscribe(
        [&seen](const Weapons::IHealthOperationInfo& info) { seen.push_back(info.OperationData()->Amount()); },
        Weapons::HealthOperationPriorities::ArmorBoostMitigation);
    kit::Disposable last = hooks.Subscribe(
        [&seen](const Weapons::IHealthOperationInfo& info) { seen.push_back(info.OperationData()->Amount()); },
        Weapons::HealthOperationPriorities::Absolute);
    EXPECT_EQ(DivingAbility::ImmunityPriority, 2147483646);
    kit::Task<bool> use = Use();
    StepSeconds(1.4f);
    ASSERT_EQ(Environment(), LevelEnvironmentType::Underwater);
    seen.clear();
    HitVehicle();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], 0);
    EXPECT_EQ(seen[1], 0);
}

// The level's end at depth: the use fails, the hook ends at once (the
// vehicle, still deep, is hit again) and it eases back up in 1.25 s.
TEST_F(Dive, ALevelEndAtDepthFailsTheUseEndsTheImmunityAndBringsTheVehicleBack) {
    kit::CancellationTokenSource levelEnd;
    kit::Task<bool> use = Use(levelEnd.Token());
    StepSeconds(3.0f);
    ASSERT_EQ(Environment(), LevelEnvironmentType::Underwater);
    levelEnd.Cancel();
    rig.Step();
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_FALSE(use.Result()) << "a cancelled dive answers false";
    EXPECT_LT(VehicleY(), startY);
    EXPECT_EQ(HitVehicle(), 100) << "the immunity ended with the use";
    StepSeconds(1.3f);
    EXPECT_NEAR(VehicleY(), startY, 1e-4f);
}

// Cancelled on the way down, the move down stops and the vehicle comes
// back; cancelled on the way up, the surfacing finishes by itself.
TEST_F(Dive, ACancelWhileMovingLeavesTheVehicleWhereItStarted) {
    for (const float cancelAt : {0.5f, 11.6f}) {
        kit::CancellationTokenSource levelEnd;
        kit::Task<bool> use = Use(levelEnd.Token());
        StepSeconds(cancelAt);
        const float y = VehicleY();
        ASSERT_LT(y, startY) << cancelAt;
        ASSERT_GT(y, DepthY()) << cancelAt << ": moving";
        levelEnd.Cancel();
        rig.Step();
        ASSERT_TRUE(use.IsCompleted()) << cancelAt;
        EXPECT_FALSE(use.Result()) << cancelAt;
        float lowest = VehicleY();
        for (int i = 0; i < 70; ++i) {
            rig.Step();
            lowest = std::min(lowest, VehicleY());
        }
        EXPECT_GE(lowest, y - 1e-3f) << cancelAt << ": it never goes on down";
        EXPECT_NEAR(VehicleY(), startY, 1e-4f) << cancelAt;
    }
}

// Paused with a time scale of 0, the stay at depth still runs out on the
// wall clock; the way up waits for game time.
TEST_F(Dive, APausedGameStillEndsTheStayButNotTheWayUp) {
    kit::Task<bool> use = Use();
    StepSeconds(1.4f);
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(10.0f);
    EXPECT_FALSE(use.IsCompleted());
    EXPECT_NEAR(VehicleY(), DepthY(), 1e-3f) << "the way up has begun but waits for game time";
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(1.3f);
    ASSERT_TRUE(use.IsCompleted()) << "the stay ran out while paused";
    EXPECT_TRUE(use.Result());
    EXPECT_NEAR(VehicleY(), startY, 1e-4f);
}

// Records of another kind, or no active camera: false, the vehicle stays
// and no immunity is left behind.
TEST_F(Dive, WithoutItsRecordsOrAnActiveCameraNothingDives) {
    auto noCamera = std::make_shared<DivingAbilityData>(*data);
    noCamera->VirtualCameraController = nullptr;
    struct Case {
        const char* what;
        std::shared_ptr<IAbilityData> data;
        std::shared_ptr<const IAbilityConfigData> config;
    };
    const Case cases[] = {
        {"another ability's data", std::make_shared<RammingAbilityData>(), config},
        {"another ability's settings", data,
         std::make_shared<Pellan::PellanKeltaIntegration::Load::RammingAbilityConfigData>()},
        {"no settings", data, nullptr},
        {"no active camera", noCamera, config},
    };
    for (const Case& c : cases) {
        DivingAbility fresh;
        kit::Task<bool> use = fresh.UseAbility(c.data, c.config, {});
        ASSERT_TRUE(use.IsCompleted()) << c.what;
        EXPECT_FALSE(use.Result()) << c.what;
        rig.Step(5);
        EXPECT_FLOAT_EQ(VehicleY(), startY) << c.what;
        EXPECT_EQ(HitVehicle(), 100) << c.what << ": no hook left";
    }
}

} // namespace
} // namespace Game::Player::DivingAbility_test
