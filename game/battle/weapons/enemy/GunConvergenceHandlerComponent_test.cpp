// The guns of a unit turned onto one point ahead of it, raised by the drop
// of a shot on its way there: which guns are aimed, which are skipped, and
// when.

#include "game/battle/weapons/enemy/GunConvergenceHandlerComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/testing/BlueprintMission.h"
#include "game/battle/weapons/testing/FakeGun.h"

namespace Game::Weapons::GunConvergenceHandlerComponent_test {
namespace {

constexpr float Epsilon = 1e-4f;

// A destroyer's guns in hierarchy order under the handler, over three kinds
// of ammunition: shells at 500 units a second, shells that do not move and
// ammunition that names no projectile.
struct ConvergenceRig {
    engine::Engine engine;
    std::shared_ptr<ProjectileBlueprint> shell =
        std::make_shared<ProjectileBlueprint>("Shell", ProjectileData{}, ProjectileStatData(500, 10));
    std::shared_ptr<ProjectileBlueprint> still =
        std::make_shared<ProjectileBlueprint>("Still", ProjectileData{}, ProjectileStatData(0, 10));
    std::shared_ptr<AmmoBlueprint> shells = Ammo("Shells", "Shell");
    std::shared_ptr<AmmoBlueprint> stills = Ammo("Stills", "Still");
    std::shared_ptr<AmmoBlueprint> blanks = Ammo("Blanks", "NoSuchProjectile");
    Testing::BlueprintMission mission{std::make_shared<BlueprintContainer>(
        std::vector<std::shared_ptr<IObjectBlueprint>>{shell, still, shells, stills, blanks})};
    ProjectileHandler projectiles{*mission.list, &mission.container};
    engine::GameObject* unit = engine::GameObject::Create("Destroyer");
    engine::GameObject* turrets = engine::GameObject::Create("Turrets", unit->transform());
    GunConvergenceHandlerComponent* handler = nullptr;

    ConvergenceRig() {
        for (AmmoBlueprint* ammo : {shells.get(), stills.get(), blanks.get()}) {
            ammo->SetProjectileHandler(&projectiles);
        }
        auto* core = unit->AddComponent<Units::CoreGameUnit>();
        core->SetEnabled(false);
        unit->transform()->SetPosition({100.0f, 0.0f, -50.0f});
        unit->transform()->SetRotation(engine::Rotations::Euler(0.0f, 90.0f, 0.0f));
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    }
    static std::shared_ptr<AmmoBlueprint> Ammo(const std::string& id, const std::string& projectile) {
        AmmoBlueprintData data;
        ProjectileLaunchData entry;
        entry.ProjectileId = projectile;
        data.ProjectileData = {entry};
        return std::make_shared<AmmoBlueprint>(id, data, AmmoStatData(1.0f));
    }
    // A gun at `local` (x to the unit's right, z ahead), loading `ammo`.
    Testing::FakeGun* Gun(const std::string& name, engine::Vector3 local, std::shared_ptr<AmmoBlueprint> ammo) {
        auto* gun = engine::GameObject::Create(name, turrets->transform())->AddComponent<Testing::FakeGun>();
        gun->transform()->SetLocalPosition(local);
        if (ammo) {
            gun->data.AvailableAmmunitionTypes = {std::move(ammo)};
        }
        return gun;
    }
    void Start() { handler = turrets->AddComponent<GunConvergenceHandlerComponent>(); }
    void Step(int frames = 1) { engine.Run(frames, 1.0f / 60.0f); }
    // Where the guns meet: 1000 ahead of the unit, 1.5 s of drop above it.
    engine::Vector3 Point() const { return {1100.0f, 14.715f, -50.0f}; }
    static engine::Vector3 Forward(const Testing::FakeGun* gun) { return gun->transform()->forward(); }
};

void ExpectAimedAt(const Testing::FakeGun* gun, engine::Vector3 point) {
    const engine::Vector3 expected = glm::normalize(point - gun->transform()->position());
    const engine::Vector3 forward = ConvergenceRig::Forward(gun);
    EXPECT_NEAR(forward.x, expected.x, Epsilon) << gun->gameObject()->name();
    EXPECT_NEAR(forward.y, expected.y, Epsilon) << gun->gameObject()->name();
    EXPECT_NEAR(forward.z, expected.z, Epsilon) << gun->gameObject()->name();
}

void ExpectAuthored(const Testing::FakeGun* gun) {
    EXPECT_NEAR(ConvergenceRig::Forward(gun).x, 1.0f, Epsilon) << gun->gameObject()->name() << " keeps its aim";
}

TEST(GunConvergence, OneFrameAfterTheUnitExistsItsGunsMeetAheadOfItRaisedByTheShotsDrop) {
    ConvergenceRig rig;
    Testing::FakeGun* bow = rig.Gun("Bow", {0.0f, 5.0f, 40.0f}, rig.shells);
    Testing::FakeGun* unarmed = rig.Gun("Unarmed", {0.0f, 5.0f, 20.0f}, nullptr);
    Testing::FakeGun* still = rig.Gun("Still", {0.0f, 5.0f, 10.0f}, rig.stills);
    Testing::FakeGun* port = rig.Gun("Port", {-8.0f, 4.0f, 0.0f}, rig.shells);
    Testing::FakeGun* blank = rig.Gun("Blank", {0.0f, 5.0f, -10.0f}, rig.blanks);
    Testing::FakeGun* stern = rig.Gun("Stern", {0.0f, 5.0f, -40.0f}, rig.shells);
    rig.Start();
    rig.Step();
    ExpectAuthored(bow);
    rig.Step();

    ExpectAimedAt(bow, rig.Point());
    ExpectAimedAt(port, rig.Point());
    ExpectAuthored(unarmed);
    // Shells that never arrive have no drop to allow for: the gun keeps its
    // aim, where the time to the point would have turned it to no number.
    ExpectAuthored(still);
    // Ammunition without a projectile ends the aiming: the guns after it
    // keep theirs.
    ExpectAuthored(blank);
    ExpectAuthored(stern);
}

TEST(GunConvergence, AHandlerDestroyedBeforeItsFrameOrNotOnAUnitAimsNothing) {
    {
        ConvergenceRig rig;
        Testing::FakeGun* bow = rig.Gun("Bow", {0.0f, 5.0f, 40.0f}, rig.shells);
        rig.Start();
        rig.Step();
        engine::Object::DestroyImmediate(rig.handler);
        rig.Step(3);
        ExpectAuthored(bow);
    }
    ConvergenceRig rig;
    engine::GameObject* loose = engine::GameObject::Create("LooseTurrets");
    Testing::FakeGun* bow = rig.Gun("Bow", {0.0f, 5.0f, 40.0f}, rig.shells);
    bow->transform()->SetParent(loose->transform(), true);
    loose->AddComponent<GunConvergenceHandlerComponent>();
    rig.Step(3);
    ExpectAuthored(bow);
}

} // namespace
} // namespace Game::Weapons::GunConvergenceHandlerComponent_test
