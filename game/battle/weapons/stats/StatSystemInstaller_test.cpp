/*
 * Runs the installer in a real container from binding to destruction. A spawn signal and one
 * effect show that the handlers were already listening and the blueprints already indexed.
 */
#include "game/battle/weapons/stats/StatSystemInstaller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/projectiles/ProjectileStatData.h"
#include "game/battle/weapons/stats/StatDataContainer.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/testing/TestStatObjects.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Weapons::StatSystemInstaller_test {
namespace {

TEST(StatSystemInstaller, MakesTheStatSystemAtOnceAndEmptiesTheStatContainersWithTheContainer) {
    engine::Engine engine;
    auto shell = std::make_shared<Testing::TestStatBlueprint<ProjectileStatData>>("Shell", ProjectileStatData(40, 100));
    auto statData = std::make_shared<StatDataContainer>(std::vector<std::shared_ptr<const IContainStats>>{shell});

    // Held by pointer so that the test can destroy the container halfway through.
    auto container = std::make_unique<kit::DiContainer>("Mission");
    kit::SignalBusInstaller::Install(*container);
    // The signals are declared together with their interfaces, so a listener that subscribed to an
    // interface also hears the concrete signal.
    kit::DeclareSignalWithInterfaces<BlueprintObjectSpawnedSignal, IBlueprintObjectSpawnedSignal,
                                     IStatsObjectSpawnedSignal>(*container);
    kit::DeclareSignalWithInterfaces<BlueprintObjectDeSpawnedSignal, IBlueprintObjectDeSpawnedSignal,
                                     IStatsObjectDeSpawnedSignal>(*container);
    auto* installer = engine::GameObject::Create("Context")->AddComponent<StatSystemInstaller>();
    // This has to be set before Install, which copies the pointer into the binding.
    installer->statDataContainer = statData;
    container->Install(*installer);
    container->Start();

    auto* shellObject = engine::GameObject::Create("Shell")->AddComponent<Testing::TestBlueprintObject>();
    shellObject->identifier = "Shell";
    container->Resolve<kit::SignalBus>().AbstractFire(
        BlueprintObjectSpawnedSignal(OwnerRef::Named("Player"), shellObject));
    // Nothing has resolved the handler before the signal is fired, so it can be counted only if it
    // was made at the start.
    ASSERT_EQ(container->Resolve<OwnershipHandler>().ActiveObjectCount(), 1) << "listening from the start";

    auto& stats = container->Resolve<StatHandler>();
    // The interface and the class must lead to one object, or effects laid through one would be
    // missed by the other.
    EXPECT_EQ(&container->Resolve<IStatHandler>(), &stats);
    stats.ApplyStatBasedEffect(OwnerRef::Named("Player"), ProjectileStatType::Damage, "Upgrade", 10.0f);
    // 100 + 10.
    EXPECT_FLOAT_EQ(stats.GetValueFor(*shellObject, ProjectileStatType::Damage), 110) << "the containers are indexed";

    // The test still shares ownership of the stat data, so it outlives the container and can be
    // asked again.
    container.reset();
    const IContainStats* found = nullptr;
    EXPECT_FALSE(statData->GetData("Shell", found)) << "emptied when the container went";
}

} // namespace
} // namespace Game::Weapons::StatSystemInstaller_test
