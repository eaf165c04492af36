#include "game/battle/weapons/blueprints/CurveProjectileBluePrintHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/ApplicationService.h"
#include "engine/math/Rotations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/BluePrintCurveProjectileBase.h"
#include "game/battle/weapons/projectiles/testing/CurveShellRig.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "kit/core/Log.h"

namespace Game::Weapons::CurveProjectileBluePrintHandler_test {
namespace {

using Testing::CurveShellRig;

// The shipped list has one shell for each cannon calibre, each found by
// its gun kind; a kind without one (a torpedo) is one error, and the mid
// cannon's shell stands in for it.
TEST(CurveProjectileBluePrints, EachCannonCalibreFindsItsShippedShellAndOtherKindsTheMidOne) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    kit::LogCapture log;
    const std::shared_ptr<BlueprintContainer> shipped = BlueprintContainer::LoadShipped();
    const CurveProjectileBluePrintHandler handler(*shipped);
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 0u);

    struct Case {
        EnemyGunType type;
        const char* identifier;
    };
    for (const Case& c : std::vector<Case>{{EnemyGunType::SmallCannon, "SmallCannonProjectile"},
                                           {EnemyGunType::MidCannon, "MidCannonProjectile"},
                                           {EnemyGunType::BigCannon, "BigCannonProjectile"}}) {
        CurveProjectileBlueprint* blueprint = handler.GetBpFromGunType(c.type);
        ASSERT_NE(blueprint, nullptr) << c.identifier;
        EXPECT_EQ(blueprint->Identifier(), c.identifier);
        EXPECT_EQ(blueprint->SourceGunType(), c.type);
        EXPECT_LE(blueprint->StatData().MinimumCurveHeight(), blueprint->StatData().MaximumCurveHeight());
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);

    CurveProjectileBlueprint* fallback = handler.GetBpFromGunType(EnemyGunType::Torpedo);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->Identifier(), "MidCannonProjectile");
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(log.Entries().back().message,
              "The is no Projectile blueprint assinged for guntype Torpedo. Please add one. using default id");
}

// A list whose two shells share a gun kind keeps the first for it and says
// so; without a mid cannon shell an unmapped kind finds none.
TEST(CurveProjectileBluePrints, ASecondShellOfAKindIsADataErrorAndWithoutTheFallbackNoneIsFound) {
    engine::Engine engine;
    kit::LogCapture log;
    auto first = std::make_shared<CurveProjectileBlueprint>("Light", CurveProjectileData(EnemyGunType::SmallCannon));
    auto second = std::make_shared<CurveProjectileBlueprint>("Lighter", CurveProjectileData(EnemyGunType::SmallCannon));
    const BlueprintContainer list(std::vector<std::shared_ptr<IObjectBlueprint>>{first, second});
    const CurveProjectileBluePrintHandler handler(list);
    ASSERT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(log.Entries().back().message,
              "The curve projectile blueprint Lighter is a second one for gun type SmallCannon; Light stays");
    EXPECT_EQ(handler.GetBpFromGunType(EnemyGunType::SmallCannon), first.get()) << "the first of value 0 counts too";
    EXPECT_EQ(handler.GetBpFromGunType(EnemyGunType::BigCannon), nullptr);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
}

// A stranger's shell: not one of the blueprints'.
class ForeignShell final : public ICurveBasedProjectile {
public:
    void Create(engine::Vector3, engine::Quaternion) override {}
    void Fire(bool, engine::Vector3, float, engine::Vector3, float, std::function<void()>) override {}
    Core::ObservableEvent<>& Exploded() override { return exploded; }
    void Deactivate() override { ++deactivations; }
    Core::ObservableEvent<> exploded;
    int deactivations = 0;
};

// The provider hands out a pooled instance of the kind's blueprint, owned
// by the provider, placed and with the blueprint's arc stats; giving it back
// drops its listeners and returns it to the pool, from which the next shot
// takes it again. Shells not of the blueprints are left alone.
TEST(BlueprintProjectileProvider, HandsOutPlacedPooledShellsWithTheirStatsAndTakesThemBack) {
    CurveShellRig rig(CurveProjectileStatData(1.5f, 2.0f, 4.0f));
    std::vector<std::string> owners;
    kit::Disposable spawned = rig.mission->Bus().Subscribe<IBlueprintObjectSpawnedSignal>(
        [&owners, &rig](const IBlueprintObjectSpawnedSignal& signal) {
            owners.push_back(signal.Owner() == OwnerRef::Of(rig.provider.get()) ? "provider" : "someone else");
        });

    const engine::Vector3 nozzle(4, 6, 2);
    BluePrintCurveProjectileBase* shell = rig.Spawn(nozzle, EnemyGunType::SmallCannon);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Identifier(), "SmallCannonProjectile");
    EXPECT_EQ(shell->transform()->position(), nozzle);
    EXPECT_EQ(shell->StatData().SwingRange(), 1.5f);
    EXPECT_EQ(shell->StatData().MaximumCurveHeight(), 4.0f);
    EXPECT_EQ(owners, std::vector<std::string>{"provider"});

    int heard = 0;
    shell->Exploded() += [&heard] { ++heard; };
    rig.provider->Despawn(shell, EnemyGunType::SmallCannon);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    shell->Exploded().SafeInvoke();
    EXPECT_EQ(heard, 0) << "its listeners went with it";
    EXPECT_EQ(rig.Spawn(nozzle, EnemyGunType::SmallCannon), shell) << "reused";

    ForeignShell foreign;
    rig.provider->Despawn(&foreign, EnemyGunType::SmallCannon);
    EXPECT_EQ(foreign.deactivations, 0);
    EXPECT_EQ(rig.log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Game::Weapons::CurveProjectileBluePrintHandler_test
