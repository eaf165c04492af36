/*
 * Builds a project container and a mission container under it, as in the game, and checks that the
 * weapon services work together on the real blueprint files. The blueprint system goes into the
 * project, the stat and shooting systems into the mission. The test then follows one gun and one
 * projectile from the Arsenal's handlers into the stat system, and ends by requiring that no error
 * was logged on the way.
 */
#include "game/battle/weapons/blueprints/ShootingSystemInstaller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "game/battle/player/vehicle/PlayerVehicleTemplates.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/BlueprintSystemInstaller.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/stats/StatSystemInstaller.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::ShootingSystemInstaller_test {
namespace {

// The project's blueprint system under a mission container with the stat and
// shooting systems, over the shipped blueprint files.
TEST(ShootingSystemInstaller, TheMissionsHandlersAndStatsStandOnTheShippedBlueprints) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    // Changes only the assets path in a copy of the current settings. This has to come before the
    // containers start, since the blueprints are read from that path.
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    // The shipped vehicle names its body's template, which start-up registers.
    Player::PlayerVehicleTemplates::Register(engine);
    // Capturing begins before the containers are set up, so an error while loading or injecting
    // blueprints also fails the count at the end.
    kit::LogCapture log;

    kit::DiContainer project("Project");
    kit::SignalBusInstaller::Install(project);
    project.Install(*engine::GameObject::Create("ProjectContext")->AddComponent<BlueprintSystemInstaller>());
    // NonLazy has the handler made with the project's start, so the vehicle templates must be
    // registered by then.
    project.Bind<VehicleHandler>().AsSingle().NonLazy(); // as the project installer binds it
    project.Start();
    // The mission is a child container: what its installers bind stays in it, while the project's
    // bindings can still be resolved from it.
    std::unique_ptr<kit::DiContainer> mission = project.CreateSubContainer("Mission");
    engine::GameObject* context = engine::GameObject::Create("SceneContext");
    mission->Install(*context->AddComponent<StatSystemInstaller>());
    mission->Install(*context->AddComponent<ShootingSystemInstaller>());
    mission->Start();

    EXPECT_TRUE(mission->Resolve<kit::SignalBus>().IsSignalDeclared<IBlueprintObjectSpawnedSignal>());
    auto& arsenal = mission->Resolve<Arsenal>();
    // The projectile handler comes as a pointer that may be null, unlike the gun handler's
    // reference, so the test stops here before using it.
    ASSERT_NE(arsenal.ProjectileHandler(), nullptr) << "the mission's arsenal has the projectiles";
    GunBlueprint* gatling = nullptr;
    ASSERT_TRUE(arsenal.GunHandler().TryGetBlueprint(GunType::GatlingGun, gatling));
    ProjectileBlueprint* pellet = nullptr;
    ASSERT_TRUE(arsenal.ProjectileHandler()->TryGetBlueprint(ProjectileType::Pellet_762x51mm, pellet));

    // Every blueprint is a stat container of the mission's stat system.
    auto& stats = mission->Resolve<StatHandler>();
    const OwnerRef player = OwnerRef::Named("Player");
    stats.ApplyContainerBasedEffect(player, *gatling, GunStatType::RoundsPerMinute,
                                    EffectData("RPMUpgrade", EffectData::EffectType::Percentage, 0.5f));
    // 1800 is 1200 raised by half, the 0.5 of the effect. The pellet's damage belongs to another
    // container and has no effect on it, so it is read unchanged.
    EXPECT_FLOAT_EQ(stats.GetValueFor(player, *gatling, GunStatType::RoundsPerMinute), 1800);
    EXPECT_FLOAT_EQ(stats.GetValueFor(player, *pellet, ProjectileStatType::Damage), 12);

    std::vector<std::string> ammoIds;
    EXPECT_TRUE(arsenal.TryGetAvailableAmmunitionTypes("GatlingGun", ammoIds));
    EXPECT_EQ(ammoIds, (std::vector<std::string>{"7.62x51mmShell"}));
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Game::Weapons::ShootingSystemInstaller_test
