#include "game/battle/units/behaviours/ShipArtileryController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/AudioJournal.h"
#include "engine/constraints/LookAtConstraint.h"
#include "engine/device/ApplicationService.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/behaviours/ShipProjectileView.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/world/testing/ShipRig.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Units::ShipArtileryController_test {
namespace {

// The shipped shoot-back destroyer on a stepped engine with the game's
// layers and the sea at height 0, outside any level.
struct BatteryRig {
    static constexpr float Dt = testing::ShipRig::Dt;

    testing::ShipRig ships;
    engine::Engine& engine = ships.engine;
    kit::LogCapture log;

    BatteryRig() {
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.assetsPath = PK_ASSETS_DIR;
        application.Configure(settings);
        Core::PhysicsLayers::Apply(engine);
        Core::TriggerSurfaces::AddOcean(0.0f);
        kit::EngineRandom::Shared().InitState(17);
    }

    ShipArtileryController* Destroyer(engine::Vector3 at = engine::Vector3(0.0f), float yaw = 0.0f) {
        engine::GameObject* model = UnitPrefabContainer::GetInstance()->GetUnitPrefab(UnitType::Destroyer3_shootBack);
        engine::GameObject* copy = engine::Object::Instantiate(model);
        copy->transform()->SetPosition(at);
        copy->transform()->SetEulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
        return copy->GetComponent<ShipArtileryController>();
    }
    engine::Transform* Target(engine::Vector3 at) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform()->SetPosition(at);
        return target->transform();
    }
    // A solid block standing on the sea, `height` tall.
    void Block(engine::Vector3 at, float height) {
        engine::GameObject* block = engine::GameObject::Create("Block");
        block->transform()->SetPosition(at + engine::Vector3(0.0f, height / 2.0f, 0.0f));
        block->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(20.0f, height, 20.0f));
    }
    void Ticks(int n) { ships.Ticks(n); }
    void Seconds(float s) { ships.Seconds(s); }
    // Steps until `done` holds, at most `seconds`; whether it did.
    template <class F> bool Until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Dt) && !done(); ++i) {
            ships.Ticks(1);
        }
        return done();
    }
    void ExpectNoErrors() {
        for (const auto& entry : log.Entries()) {
            if (entry.level == kit::LogLevel::Error) {
                ADD_FAILURE() << entry.message;
            }
        }
    }
};

float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

// The model's battery: two turrets with a barrel each, resting, nothing
// queued, no shells made before the first salvo.
TEST(ShipArtilery, TheShippedDestroyerCarriesARestingBattery) {
    BatteryRig rig;
    ShipArtileryController* battery = rig.Destroyer();
    ASSERT_NE(battery, nullptr);
    ASSERT_EQ(battery->GunObjects().size(), 2u);
    for (engine::LookAtConstraint* turret : battery->GunObjects()) {
        ASSERT_NE(turret, nullptr);
        EXPECT_EQ(turret->sourceCount(), 0);
    }
    EXPECT_FALSE(battery->IsLookAtActive());
    EXPECT_TRUE(battery->Projectiles().empty());
    rig.ExpectNoErrors();
}

// The aimed barrel's shell ends exactly at the target's ground point; every
// other barrel's ends 10 units short of it towards the ship, within its
// scatter (4 across x, 2 across z), and each arc's middle is raised by the
// model's curve height. The aimed shell splashes there and tells the salvo.
TEST(ShipArtilery, TheAimedShellLandsOnTheTargetAndTheOthersFallShortWithScatter) {
    struct Case {
        engine::Vector3 target;
    };
    const std::vector<Case> cases = {{{0.0f, 0.0f, 200.0f}}, {{150.0f, 3.0f, -120.0f}}, {{-90.0f, 0.0f, 40.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.target.x << "," << c.target.z);
        BatteryRig rig;
        ShipArtileryController* battery = rig.Destroyer();
        engine::Transform* target = rig.Target(c.target);
        battery->SetTarget(target);
        battery->InstantiateProjectiles();
        ASSERT_EQ(battery->Projectiles().size(), 2u);
        const engine::Vector3 ship = battery->transform()->position();
        const engine::Vector3 toShip = glm::normalize(ship - c.target);
        for (int draw = 0; draw < 8; ++draw) {
            battery->ShootProjectile(0, true, {});
            const std::array<engine::Vector3, 3> aimed = battery->ProjectileVector();
            EXPECT_FLOAT_EQ(aimed[2].x, c.target.x);
            EXPECT_FLOAT_EQ(aimed[2].y, -0.5f);
            EXPECT_FLOAT_EQ(aimed[2].z, c.target.z);

            battery->ShootProjectile(1, false, {});
            const std::array<engine::Vector3, 3> other = battery->ProjectileVector();
            const engine::Vector3 shortPoint = c.target + 10.0f * toShip;
            EXPECT_LE(std::fabs(other[2].x - shortPoint.x), 4.0f + 1e-3f);
            EXPECT_LE(std::fabs(other[2].z - shortPoint.z), 2.0f + 1e-3f);
            EXPECT_LT(GroundDistance(other[2], ship), GroundDistance(aimed[2], ship)) << "short of the target";
            for (const auto& path : {aimed, other}) {
                const float raise = path[1].y - (path[0].y - 0.5f) / 2.0f;
                EXPECT_GE(raise, 4.0f - 1e-3f);
                EXPECT_LE(raise, 12.0f + 1e-3f);
                EXPECT_FLOAT_EQ(path[1].x, (path[0].x + path[2].x) / 2.0f);
            }
        }
        rig.ExpectNoErrors();
    }

    // A whole flight: the aimed shell meets the sea at the target and its
    // callback runs once; the shell hides after its splash.
    BatteryRig rig;
    ShipArtileryController* battery = rig.Destroyer();
    battery->SetTarget(rig.Target(engine::Vector3(0.0f, 0.0f, 240.0f)));
    battery->InstantiateProjectiles();
    ShipProjectileView* shell = battery->Projectiles()[0];
    std::vector<engine::Vector3> splashes;
    battery->ShootProjectile(0, true, [&] { splashes.push_back(shell->transform()->position()); });
    EXPECT_TRUE(shell->IsActive());
    ASSERT_TRUE(rig.Until([&] { return !shell->IsActive(); }, 20.0f));
    ASSERT_EQ(splashes.size(), 1u);
    // The arc comes down shallow: it meets the water a few units before its
    // end, on the ship's side of the target.
    EXPECT_LT(GroundDistance(splashes[0], engine::Vector3(0.0f, 0.0f, 240.0f)), 10.0f);
    EXPECT_LT(splashes[0].z, 240.0f);
    EXPECT_NEAR(splashes[0].x, 0.0f, 1e-3f);
    EXPECT_LE(splashes[0].y, 0.3f + 1e-3f) << "at the water";
    rig.ExpectNoErrors();
}

// Within the straight-shot distance the shell flies the straight line from
// the muzzle to its end; beyond it, an arc well above that line.
TEST(ShipArtilery, ShortRangeShotsFlyStraightAndLongOnesArc) {
    struct Case {
        float range;
        bool straight;
    };
    for (const Case c : {Case{12.0f, true}, Case{15.0f, true}, Case{40.0f, false}, Case{200.0f, false}}) {
        SCOPED_TRACE(c.range);
        BatteryRig rig;
        ShipArtileryController* battery = rig.Destroyer();
        // Across the bow, so the turret's own muzzle offset does not count.
        battery->SetTarget(rig.Target(engine::Vector3(c.range, 0.0f, 0.0f)));
        battery->InstantiateProjectiles();
        ShipProjectileView* shell = battery->Projectiles()[0];
        battery->ShootProjectile(0, true, {});
        const std::array<engine::Vector3, 3> path = battery->ProjectileVector();
        const engine::Vector3 line = glm::normalize(path[2] - path[0]);
        float farthest = 0.0f;
        while (shell->IsActive() && shell->transform()->position().y > 0.5f) {
            const engine::Vector3 off = shell->transform()->position() - path[0];
            farthest = std::max(farthest, glm::length(off - glm::dot(off, line) * line));
            rig.Ticks(1);
        }
        if (c.straight) {
            EXPECT_LT(farthest, 1e-2f);
        } else {
            EXPECT_GT(farthest, 2.0f);
        }
    }
}

// The line of fire: a block taller than the arc can clear stops the salvo's
// barrels, so its callback never runs; a low one the shells fly over does not.
TEST(ShipArtilery, ASalvoBlockedByATallObstacleNeverCallsBack) {
    struct Case {
        float height;
        bool blocked;
    };
    for (const Case c : {Case{40.0f, true}, Case{13.0f, true}, Case{11.0f, false}}) {
        SCOPED_TRACE(c.height);
        BatteryRig rig;
        ShipArtileryController* battery = rig.Destroyer();
        engine::Transform* target = rig.Target(engine::Vector3(0.0f, 0.0f, 200.0f));
        rig.Block(engine::Vector3(0.0f, 0.0f, 100.0f), c.height);
        int calls = 0;
        battery->ActivateLookAt();
        battery->EnqueueFire(target, 1, [&] { ++calls; });
        rig.Seconds(12.0f);
        EXPECT_EQ(calls, c.blocked ? 0 : 1);
        EXPECT_EQ(battery->RunningSalvos(), 0) << "the salvo ended";
        for (ShipProjectileView* shell : battery->Projectiles()) {
            EXPECT_FALSE(shell->IsActive());
        }
        rig.ExpectNoErrors();
    }
}

// Salvos queued while the turrets rest wait for the aim: the first starts in
// the frame the blend in completes, and each later one when the one before
// has splashed.
TEST(ShipArtilery, SalvosWaitForTheTurretsToFinishTurningIn) {
    BatteryRig rig;
    ShipArtileryController* battery = rig.Destroyer();
    engine::Transform* target = rig.Target(engine::Vector3(0.0f, 0.0f, 120.0f));
    int calls = 0;
    battery->EnqueueFire(target, 3, [&] { ++calls; });
    rig.Seconds(5.0f);
    EXPECT_EQ(battery->QueuedSalvos(), 3);
    EXPECT_EQ(battery->RunningSalvos(), 0);
    EXPECT_TRUE(battery->Projectiles().empty()) << "no shell made before the first salvo";

    battery->ActivateLookAt();
    int frames = 0;
    while (!battery->IsLookAtActive() && frames < 300) {
        EXPECT_EQ(battery->RunningSalvos(), 0);
        EXPECT_EQ(battery->QueuedSalvos(), 3);
        rig.Ticks(1);
        ++frames;
    }
    ASSERT_TRUE(battery->IsLookAtActive());
    EXPECT_GE(frames * BatteryRig::Dt, 1.5f - 1e-3f) << "the blend takes the turret speed";
    EXPECT_LE(frames * BatteryRig::Dt, 2.0f + 2 * BatteryRig::Dt) << "plus at most 0.5 s of start delay";
    EXPECT_EQ(battery->RunningSalvos(), 1);
    EXPECT_EQ(battery->QueuedSalvos(), 2);

    ASSERT_TRUE(rig.Until([&] { return calls == 3; }, 30.0f));
    EXPECT_EQ(battery->QueuedSalvos(), 0);
    rig.Seconds(1.0f);
    EXPECT_EQ(battery->RunningSalvos(), 0);
    rig.ExpectNoErrors();
}

// A shell that meets land stops there and stays shown; its barrel waits for
// it, so the salvo never ends and the queue stands still, until StopFire
// ends the salvo and empties the queue.
TEST(ShipArtilery, AShellOnLandHoldsItsSalvoUntilTheFireStops) {
    BatteryRig rig;
    ShipArtileryController* battery = rig.Destroyer();
    engine::Transform* target = rig.Target(engine::Vector3(0.0f, 0.0f, 150.0f));
    Core::TriggerSurfaces::AddLand("Island", engine::Bounds(engine::Vector3(0.0f, 1.0f, 150.0f),
                                                            engine::Vector3(80.0f, 4.0f, 80.0f)));
    int calls = 0;
    battery->ActivateLookAt();
    battery->EnqueueFire(target, 2, [&] { ++calls; });
    ASSERT_TRUE(rig.Until([&] { return battery->RunningSalvos() == 1; }, 5.0f));
    rig.Seconds(8.0f);
    std::vector<engine::Vector3> stopped;
    for (ShipProjectileView* shell : battery->Projectiles()) {
        EXPECT_TRUE(shell->IsActive());
        stopped.push_back(shell->transform()->position());
        EXPECT_GT(stopped.back().y, 0.0f) << "above the sea, on the land";
    }
    rig.Seconds(20.0f);
    for (size_t i = 0; i < stopped.size(); ++i) {
        EXPECT_EQ(battery->Projectiles()[i]->transform()->position(), stopped[i]) << "where it stopped";
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(battery->RunningSalvos(), 1);
    EXPECT_EQ(battery->QueuedSalvos(), 1);

    battery->StopFire();
    EXPECT_EQ(battery->QueuedSalvos(), 0);
    rig.Ticks(2);
    EXPECT_EQ(battery->RunningSalvos(), 0);
    rig.ExpectNoErrors();
}

// StopFire in the middle of a salvo: a shell in flight still splashes, but
// without its callback, and a barrel still waiting never fires.
TEST(ShipArtilery, StopFireLetsFlyingShellsSplashHarmlesslyAndWaitingBarrelsNeverFire) {
    BatteryRig rig;
    auto& journal = rig.engine.Service<engine::AudioJournal>();
    const auto firedSince = [&journal](size_t from) {
        size_t fired = 0;
        const auto& entries = journal.Entries();
        for (size_t i = from; i < entries.size(); ++i) {
            fired += entries[i].kind == engine::AudioJournal::Kind::PlayOneShot && entries[i].clip == "ShipShellFire";
        }
        return fired;
    };
    ShipArtileryController* battery = rig.Destroyer();
    battery->_shootingDelayRange = {0.1f, 0.1f};
    engine::Transform* target = rig.Target(engine::Vector3(0.0f, 0.0f, 300.0f));
    int calls = 0;
    battery->ActivateLookAt();
    battery->EnqueueFire(target, 5, [&] { ++calls; });
    ASSERT_TRUE(rig.Until([&] { return !battery->Projectiles().empty() && battery->Projectiles()[0]->IsActive(); },
                          5.0f));
    battery->StopFire();
    EXPECT_EQ(battery->QueuedSalvos(), 0);
    rig.Seconds(15.0f);
    EXPECT_EQ(calls, 0);
    for (ShipProjectileView* shell : battery->Projectiles()) {
        EXPECT_FALSE(shell->IsActive()) << "splashed and hidden";
    }
    EXPECT_FALSE(battery->IsLookAtActive());
    for (engine::LookAtConstraint* turret : battery->GunObjects()) {
        EXPECT_FALSE(turret->constraintActive());
        EXPECT_EQ(turret->weight(), 0.0f);
    }

    // Again, stopped while both barrels still wait: neither fires.
    battery->ActivateLookAt();
    battery->EnqueueFire(target, 5, [&] { ++calls; });
    ASSERT_TRUE(rig.Until([&] { return battery->RunningSalvos() == 1; }, 3.0f));
    const size_t before = journal.Entries().size();
    battery->StopFire();
    rig.Seconds(3.0f);
    EXPECT_EQ(firedSince(before), 0u);
    EXPECT_EQ(battery->RunningSalvos(), 0);
    EXPECT_EQ(calls, 0);
    rig.ExpectNoErrors();
}

// A second target joins the first in every turret: the turrets aim between
// the two, while the shells fly at the new one.
TEST(ShipArtilery, ConstraintSourcesPileUpWhenTheTargetChanges) {
    BatteryRig rig;
    ShipArtileryController* battery = rig.Destroyer();
    engine::Transform* first = rig.Target(engine::Vector3(-100.0f, 0.0f, 100.0f));
    engine::Transform* second = rig.Target(engine::Vector3(100.0f, 0.0f, 100.0f));
    battery->SetTarget(first);
    battery->ActivateLookAt();
    int calls = 0;
    battery->EnqueueFire(second, 1, [&] { ++calls; });
    ASSERT_TRUE(rig.Until([&] { return battery->IsLookAtActive(); }, 3.0f));
    rig.Ticks(1);
    for (engine::LookAtConstraint* turret : battery->GunObjects()) {
        EXPECT_EQ(turret->sourceCount(), 2);
        const engine::Vector3 forward = turret->transform()->forward();
        const engine::Vector3 between =
            glm::normalize(engine::Vector3(0.0f, 0.0f, 100.0f) - turret->transform()->position());
        EXPECT_GT(glm::dot(forward, between), 0.999f);
    }
    battery->ShootProjectile(0, true, {});
    EXPECT_FLOAT_EQ(battery->ProjectileVector()[2].x, 100.0f);
    EXPECT_FLOAT_EQ(battery->ProjectileVector()[2].z, 100.0f);
}

// The shell's own sounds: the firing sound each time it is switched on, the
// splash sound at the water, each at a pitch and volume from its ranges; on
// land it plays neither splash nor callback.
TEST(ShipProjectileView, SoundsOnFiringAndSplashingButNotOnLand) {
    BatteryRig rig;
    ShipArtileryController* battery = rig.Destroyer();
    battery->SetTarget(rig.Target(engine::Vector3(0.0f, 0.0f, 100.0f)));
    battery->InstantiateProjectiles();
    ShipProjectileView* shell = battery->Projectiles()[0];
    auto& journal = engine::Engine::Current()->Service<engine::AudioJournal>();
    journal.Clear();
    int calls = 0;
    battery->ShootProjectile(0, true, [&] { ++calls; });
    ASSERT_TRUE(rig.Until([&] { return !shell->IsActive(); }, 10.0f));
    EXPECT_EQ(calls, 1);
    std::vector<std::string> clips;
    for (const auto& entry : journal.Entries()) {
        if (entry.kind == engine::AudioJournal::Kind::PlayOneShot) {
            clips.push_back(entry.clip);
            EXPECT_GE(entry.pitch, 0.9f);
            EXPECT_LE(entry.pitch, 1.1f);
            EXPECT_GE(entry.volume, 0.05f);
            EXPECT_LE(entry.volume, 0.1f);
        }
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"ShipShellFire", "ShipShellSplash"}));

    // The same shell again, at land this time.
    Core::TriggerSurfaces::AddLand("Reef", engine::Bounds(engine::Vector3(0.0f, 1.0f, 60.0f),
                                                          engine::Vector3(30.0f, 20.0f, 30.0f)));
    journal.Clear();
    battery->ShootProjectile(0, true, [&] { ++calls; });
    rig.Seconds(6.0f);
    EXPECT_TRUE(shell->IsActive());
    EXPECT_EQ(calls, 1);
    clips.clear();
    for (const auto& entry : journal.Entries()) {
        if (entry.kind == engine::AudioJournal::Kind::PlayOneShot) {
            clips.push_back(entry.clip);
        }
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"ShipShellFire"}));
    rig.ExpectNoErrors();
}

// The shells stand loose in the scene: they go with their battery, a shell
// in flight included, and none calls back into it afterwards.
TEST(ShipArtilery, TheShellsGoWithTheirBattery) {
    BatteryRig rig;
    ShipArtileryController* battery = rig.Destroyer();
    battery->SetTarget(rig.Target(engine::Vector3(0.0f, 0.0f, 200.0f)));
    battery->InstantiateProjectiles();
    std::vector<engine::Ref<ShipProjectileView>> shells;
    for (ShipProjectileView* shell : battery->Projectiles()) {
        shells.emplace_back(shell);
    }
    int calls = 0;
    battery->ShootProjectile(0, true, [&] { ++calls; });
    rig.Ticks(10);
    engine::Object::Destroy(battery->gameObject());
    rig.Seconds(6.0f);
    for (const engine::Ref<ShipProjectileView>& shell : shells) {
        EXPECT_FALSE(shell) << "destroyed with the battery";
    }
    EXPECT_EQ(calls, 0);
    rig.ExpectNoErrors();
}

// Bad models: a battery without barrels says so once and never fires; one
// whose shell template went says a shell is missing at each shot.
TEST(ShipArtilery, ABatteryWithoutBarrelsOrShellsTellsAndFiresNothing) {
    BatteryRig rig;
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* battery = bare->AddComponent<ShipArtileryController>();
    int calls = 0;
    battery->EnqueueFire(rig.Target(engine::Vector3(0.0f, 0.0f, 50.0f)), 2, [&] { ++calls; });
    battery->FireArtillery({});
    battery->FireArtillery({});
    rig.Seconds(2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rig.log.Count(kit::LogLevel::Error), 1u);

    ShipArtileryController* shipped = rig.Destroyer();
    shipped->_shootingDelayRange = {0.1f, 0.1f};
    shipped->SetTarget(rig.Target(engine::Vector3(0.0f, 0.0f, 80.0f)));
    shipped->InstantiateProjectiles();
    for (ShipProjectileView* shell : shipped->Projectiles()) {
        engine::Object::DestroyImmediate(shell->gameObject());
    }
    shipped->FireArtillery({});
    rig.Seconds(1.0f);
    size_t warnings = 0;
    for (const auto& entry : rig.log.Entries()) {
        warnings += entry.message == "Projectile view is already destryoed" ? 1 : 0;
    }
    EXPECT_EQ(warnings, 2u) << "one per barrel";
    EXPECT_EQ(shipped->RunningSalvos(), 0);
}

} // namespace
} // namespace Game::Units::ShipArtileryController_test
