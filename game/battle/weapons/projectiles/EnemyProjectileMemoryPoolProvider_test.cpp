#include "game/battle/weapons/projectiles/EnemyProjectileMemoryPoolProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/EnemyProjectilePools.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Weapons::EnemyProjectileMemoryPoolProvider_test {
namespace {

using engine::Vector3;

template <class TShell> TShell* Template(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto* ball = object->AddComponent<engine::SphereCollider>();
    ball->SetRadius(0.3f);
    ball->SetIsTrigger(true);
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return object->AddComponent<TShell>();
}

// The three calibre pools (the big one also standing for torpedoes and
// missiles) over shells made in code, on a stepped engine with the sea.
struct PoolRig {
    engine::Engine engine;
    SmallProjectilePool small{Template<SmallCannonProjectile>("Small")};
    MidProjectilePool mid{Template<MidCannonProjectile>("Mid")};
    BigProjectilePool big{Template<BigCannonProjectile>("Big")};
    BigProjectilePool torpedoes{Template<BigCannonProjectile>("Torpedo")};
    BigProjectilePool missiles{Template<BigCannonProjectile>("Missile")};
    EnemyProjectileMemoryPoolProvider provider{&mid, &small, &big, &torpedoes, &missiles};

    PoolRig() {
        Core::PhysicsLayers::Apply(engine);
        Core::TriggerSurfaces::AddOcean(0.0f);
        kit::EngineRandom::Shared().InitState(9);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            engine.Tick(0.02f);
        }
    }
};

// Each kind takes its shell from its pool, placed where asked; torpedoes
// and missiles share the one meant for torpedoes; other kinds get none.
// Back goes each shell to that pool with its listeners dropped, unless it
// is not of the pool's type.
TEST(EnemyProjectileMemoryPoolProvider, EachKindUsesItsPoolAndOthersGetNone) {
    PoolRig rig;
    struct Case {
        EnemyGunType type;
        std::string pool;
    };
    const std::vector<Case> cases = {
        {EnemyGunType::SmallCannon, "Small"}, {EnemyGunType::MidCannon, "Mid"},     {EnemyGunType::BigCannon, "Big"},
        {EnemyGunType::Torpedo, "Torpedo"},   {EnemyGunType::Missile, "Torpedo"},   {EnemyGunType::MediumAmmo, ""},
        {EnemyGunType::HeavyAmmo, ""},        {EnemyGunType::MachineGunAmmo, ""},
    };
    const Vector3 at(1, 5, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        ICurveBasedProjectile* shell = rig.provider.Spawn(c.type, at, engine::Rotations::identity);
        if (c.pool.empty()) {
            EXPECT_EQ(shell, nullptr);
            continue;
        }
        auto* component = dynamic_cast<CurveBasedProjectileBase*>(shell);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->gameObject()->name(), c.pool);
        EXPECT_EQ(component->transform()->position(), at);
        EXPECT_TRUE(component->IsActive());

        int heard = 0;
        shell->Exploded() += [&heard] { ++heard; };
        // Not the pool of this shell's type: left as it is.
        rig.provider.Despawn(shell, c.type == EnemyGunType::SmallCannon ? EnemyGunType::MidCannon
                                                                         : EnemyGunType::SmallCannon);
        EXPECT_TRUE(component->IsActive());
        rig.provider.Despawn(shell, c.type);
        EXPECT_FALSE(component->IsActive());
        shell->Exploded().SafeInvoke();
        EXPECT_EQ(heard, 0) << "the pool dropped its listeners";
    }
    EXPECT_TRUE(rig.missiles.Pool().SpawnedObjects().empty()) << "missiles come from the torpedo pool";
}

// The older shell ends half a unit under the water: a hit at the aim
// point's x and z, calling back at the end of its flight; a miss about ten
// units beyond. Its time counts the distance to the aim point at sea level,
// which the arc's height and the scatter do not lengthen. A hit goes
// through the water line to its end.
TEST(EnemyProjectileMemoryPoolProvider, OlderShellsEndUnderTheWaterAndTimeTheirFlightAtSeaLevel) {
    PoolRig rig;
    const Vector3 nozzle(0, 8, 0);
    const Vector3 player(0, 3, 100);
    const float speed = 40.0f;

    ICurveBasedProjectile* hit = rig.provider.Spawn(EnemyGunType::MidCannon, nozzle, engine::Rotations::identity);
    auto* hitShell = dynamic_cast<CurveBasedProjectileBase*>(hit);
    int hits = 0;
    hit->Fire(true, player, speed, nozzle, 15.0f, [&hits] { ++hits; });
    EXPECT_EQ(hitShell->FlightPath()[2], Vector3(0, CurveBasedProjectileBase::EndDepth, 100));
    EXPECT_TRUE(hitShell->FlewArc());
    EXPECT_NEAR(hitShell->FlightDuration(), glm::length(Vector3(0, 0, 100) - nozzle) / speed, 1e-4f);

    ICurveBasedProjectile* miss = rig.provider.Spawn(EnemyGunType::MidCannon, nozzle, engine::Rotations::identity);
    auto* missShell = dynamic_cast<CurveBasedProjectileBase*>(miss);
    miss->Fire(false, player, speed, nozzle, 500.0f, {});
    const Vector3 end = missShell->FlightPath()[2];
    EXPECT_FALSE(missShell->FlewArc());
    EXPECT_EQ(end.y, CurveBasedProjectileBase::EndDepth);
    EXPECT_LE(std::abs(end.x), CurveBasedProjectileBase::MissScatterX);
    // Beyond the player by ten units along the line from the shell, less
    // what of it goes up and down.
    const float beyond = 10.0f * 100.0f / glm::length(Vector3(0, 5, 100));
    EXPECT_LE(std::abs(end.z - (100.0f + beyond)), CurveBasedProjectileBase::MissScatterZ);
    EXPECT_NEAR(missShell->FlightDuration(), glm::length(Vector3(0, 0, 100.0f + beyond) - nozzle) / speed, 1e-4f);

    rig.Seconds(hitShell->FlightDuration() - 0.1f);
    EXPECT_EQ(hits, 0);
    rig.Seconds(0.2f);
    EXPECT_EQ(hits, 1);
}

} // namespace
} // namespace Game::Weapons::EnemyProjectileMemoryPoolProvider_test
