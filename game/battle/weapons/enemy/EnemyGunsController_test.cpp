#include "game/battle/weapons/enemy/EnemyGunsController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/constraints/LookAtConstraint.h"
#include "engine/core/Engine.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/behaviours/ShipArtileryController.h"
#include "game/battle/units/kinds/SubmarineUnit.h"
#include "game/battle/weapons/enemy/DestroyerShootbackController.h"
#include "game/battle/weapons/enemy/DivingSubmarineGunsController.h"
#include "game/battle/weapons/enemy/EnemyGunBase.h"
#include "game/battle/weapons/enemy/testing/ReturnFireRig.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"

namespace Game::Weapons::EnemyGunsController_test {
namespace {

using engine::Vector3;
using Pellan::PellanKeltaIntegration::Load::EnemyGunSettings;
using Testing::ReturnFireRig;

// The destroyers' gun made quick and sure for a test: one shot a burst at
// 600 rounds a minute, `reload` seconds between bursts, shells at 500 units
// a second.
EnemyGunSettings QuickGun(float damage, float accuracy, float reload = 0.5f) {
    EnemyGunSettings gun;
    gun.GunId = "mid.cannon.destroyer";
    gun.GunType = EnemyGunType::MidCannon;
    gun.DamagePerShot = damage;
    gun.BurstCount = 1;
    gun.RpmFireRate = 600;
    gun.ReloadTimeMin = reload;
    gun.ReloadTimeMax = reload;
    gun.Accuracy = accuracy;
    gun.BulletSpeed = 500.0f;
    gun.ShotDistance = 15.0f;
    return gun;
}

bool AnyShooting(Units::CoreGameUnit* ship) {
    for (EnemyGunBase* gun : ReturnFireRig::GunsOf(ship)) {
        if (gun->IsShooting()) {
            return true;
        }
    }
    return false;
}

// Whether return fire is on for a level: a raid mission, the section off, a
// level other than a regular one, an underwater level and a player below
// the starting level each turn it off with their own line, unless the
// debug preference forces it on. Off, the ship hides its turrets and gives
// up, keeping its older guns; on, it retires them and fires once alerted.
TEST(ReturnFireGates, EachGateTurnsItOffUnlessForced) {
    struct Case {
        const char* name;
        std::function<void(ReturnFireRig&)> setup;
        bool forced;
        bool fires;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"every gate open", {}, false, true, "Ship Units/Destroyer3_shootBack(Clone) Starting to fire"},
        {"a raid mission",
         [](ReturnFireRig& r) { r.missionConfig->MissionProgressType = Core::MissionProgressType::RaidEvent; }, false,
         false, "Mission progress type is Raid Event. Units/Destroyer3_shootBack(Clone) removing guns controller"},
        {"the section off", [](ReturnFireRig& r) { r.section.IsActive = false; }, false, false,
         "Feature is not active. Returning"},
        {"a tutorial level",
         [](ReturnFireRig& r) {
             r.missionConfig = r.rig.Mission({{LevelType::Tutorial, LevelEnvironmentType::Regular}});
         },
         false, false, "Feature only works on regular level. Return"},
        {"an underwater level",
         [](ReturnFireRig& r) { r.missionConfig = r.rig.Mission(LevelEnvironmentType::Underwater); }, false, false,
         "Feature will not work in underwater level. Return"},
        {"a player below the starting level",
         [](ReturnFireRig& r) {
             r.section.StartingLevel = 5;
             r.Level().PlayerLevel = 4;
         },
         false, false, "Player level is 4. Feature will start from 5"},
        {"a raid mission, forced",
         [](ReturnFireRig& r) { r.missionConfig->MissionProgressType = Core::MissionProgressType::RaidEvent; }, true,
         true, "Force enable active"},
        {"the section off, forced", [](ReturnFireRig& r) { r.section.IsActive = false; }, true, true,
         "Force enable active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnFireRig rig;
        if (c.setup) {
            c.setup(rig);
        }
        engine::PlayerPrefs::SetInt(EnemyGunsController::ForceEnableKey, c.forced ? 1 : 0);
        rig.Load();
        rig.ship = rig.Spawn(UnitType::Destroyer3_shootBack, Vector3(10, 0, 180));
        EnemyGunsController* controller = ReturnFireRig::Guns(rig.ship);
        ASSERT_NE(controller, nullptr);
        auto* artillery = rig.ship->GetComponent<Units::ShipArtileryController>();
        ASSERT_NE(artillery, nullptr);
        const std::vector<engine::LookAtConstraint*> turrets = artillery->GunObjects();
        const std::vector<EnemyGunBase*> guns = ReturnFireRig::GunsOf(rig.ship);
        ASSERT_EQ(guns.size(), 2u);
        rig.StartLevel();
        rig.Alert(rig.ship);
        rig.Seconds(rig.section.InitialReloadDelay + 0.1f);

        EXPECT_TRUE(rig.Logged(c.line)) << c.line;
        EXPECT_EQ(controller->IsStopped(), !c.fires);
        EXPECT_EQ(AnyShooting(rig.ship), c.fires);
        for (EnemyGunBase* gun : guns) {
            EXPECT_EQ(gun->gameObject()->activeSelf(), c.fires) << "the turrets hide when it is off";
        }
        // The older guns give way only to guns that fire.
        EXPECT_EQ(rig.ship->GetComponent<Units::ShipArtileryController>() != nullptr, !c.fires);
        EXPECT_EQ(rig.ship->GetComponent<DestroyerShootbackController>() != nullptr, !c.fires);
        for (engine::LookAtConstraint* turret : turrets) {
            if (c.fires) {
                EXPECT_TRUE(turret == nullptr || !turret->gameObject()->activeSelf());
            } else {
                EXPECT_TRUE(turret->gameObject()->activeSelf());
            }
        }
        EXPECT_EQ(rig.Errors(), "");
    }
}

// A ship without a gun in its list says so and gives up.
TEST(ReturnFireGates, AShipWithoutGunsGivesUp) {
    ReturnFireRig rig;
    rig.Load();
    rig.ship = rig.Spawn(UnitType::Destroyer3_shootBack, Vector3(10, 0, 180));
    EnemyGunsController* controller = ReturnFireRig::Guns(rig.ship);
    controller->gunInfoList.clear();
    rig.StartLevel();
    EXPECT_TRUE(rig.Logged("There is no guns attached to this ship Units/Destroyer3_shootBack(Clone). Removing controller"));
    EXPECT_TRUE(controller->IsStopped());
    EXPECT_FALSE(controller->enabled());
}

// What alerts a ship: its own alert and damage to itself; damage to another
// ship and a shot of anyone do not alert a ship that has an alert of its own.
TEST(ReturnFireAlert, AShipIsAlertedByItsOwnAlertOrDamageToItself) {
    struct Case {
        const char* name;
        std::function<void(ReturnFireRig&, Units::CoreGameUnit* other)> event;
        bool alerted;
    };
    const std::vector<Case> cases = {
        {"its own alert", [](ReturnFireRig& r, Units::CoreGameUnit*) { r.Alert(r.ship); }, true},
        {"damage to itself", [](ReturnFireRig& r, Units::CoreGameUnit*) { r.Damage(r.ship, 5); }, true},
        {"damage to another ship", [](ReturnFireRig& r, Units::CoreGameUnit* other) { r.Damage(other, 5); }, false},
        {"someone's shot", [](ReturnFireRig& r, Units::CoreGameUnit*) { r.AmmunitionFired(); }, false},
        {"another ship's alert", [](ReturnFireRig& r, Units::CoreGameUnit* other) { r.Alert(other); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnFireRig rig;
        rig.Load();
        rig.ship = rig.Spawn(UnitType::Destroyer3_shootBack, Vector3(10, 0, 180));
        Units::CoreGameUnit* other = rig.Spawn(UnitType::Destroyer, Vector3(-80, 0, 300));
        rig.StartLevel();
        EnemyGunsController* controller = ReturnFireRig::Guns(rig.ship);
        c.event(rig, other);
        EXPECT_EQ(controller->CanStartFiring(), c.alerted);
        rig.Seconds(rig.section.InitialReloadDelay + 0.1f);
        EXPECT_EQ(AnyShooting(rig.ship), c.alerted);
    }
}

// A ship whose unit has no alert of its own answers the first shot anyone
// fires in the level.
TEST(ReturnFireAlert, AShipWithoutAnAlertOfItsOwnAnswersAnyonesFirstShot) {
    ReturnFireRig rig;
    rig.Load();
    rig.ship = rig.Spawn(UnitType::Destroyer3_shootBack, Vector3(10, 0, 180));
    EnemyGunsController* controller = ReturnFireRig::Guns(rig.ship);
    // Its ship is seen through no ShipGameUnit.
    engine::Object::DestroyImmediate(rig.ship->GetComponent<Units::ShipGameUnit>());
    rig.ship = nullptr;
    rig.StartLevel();
    EXPECT_FALSE(controller->CanStartFiring());
    rig.AmmunitionFired();
    EXPECT_TRUE(controller->CanStartFiring());
    rig.Seconds(rig.section.InitialReloadDelay + 0.1f);
    EXPECT_EQ(controller->Target(), static_cast<IHaveColliders*>(&rig.Vehicle())) << "the player, as an enemy";
}

// The first firing comes the initial delay after the alert; hits while it
// runs add no pause, but the hit that raised the alert starts one; a later
// hit rests every gun for the panic delay. The level's pause, end and loss
// stop the guns; its resume and the continue start them again.
TEST(ReturnFireTiming, TheInitialDelayThePanicPauseAndTheLevelsFlow) {
    ReturnFireRig rig;
    rig.section.GetDeserialized().GunSettings = {QuickGun(1.0f, 1.0f)};
    EnemyGunsController* controller = rig.Play();

    // Alerted by a heavy hit (more than a tenth of its 200 health).
    rig.Damage(rig.ship, 30);
    EXPECT_TRUE(rig.Logged("Units/Destroyer3_shootBack(Clone) was hit. Will wait for 3 seconds"));
    rig.Seconds(rig.section.InitialReloadDelay - 0.2f);
    EXPECT_FALSE(AnyShooting(rig.ship));
    EXPECT_TRUE(controller->IsWaitingForFirstShot());
    rig.Damage(rig.ship, 30);
    rig.Seconds(0.3f);
    EXPECT_TRUE(AnyShooting(rig.ship)) << "the delay over, whatever the hits";
    EXPECT_FALSE(controller->IsWaitingForFirstShot());
    rig.Seconds(1.0f);

    // A hit now rests the guns for the whole pause.
    rig.log.Clear();
    rig.Damage(rig.ship, 30);
    EXPECT_TRUE(rig.Logged("Units/Destroyer3_shootBack(Clone) was hit. Will wait for 3 seconds"));
    rig.Step(2);
    EXPECT_FALSE(AnyShooting(rig.ship));
    rig.Seconds(rig.section.PanicModeDelayInSeconds - 0.2f);
    EXPECT_FALSE(AnyShooting(rig.ship));
    rig.Seconds(0.3f);
    EXPECT_TRUE(AnyShooting(rig.ship));

    // A second hit during a pause starts it over.
    rig.Damage(rig.ship, 30);
    rig.Seconds(2.0f);
    rig.Damage(rig.ship, 30);
    rig.Seconds(2.0f);
    EXPECT_FALSE(AnyShooting(rig.ship)) << "three seconds from the second hit";
    rig.Seconds(1.2f);
    EXPECT_TRUE(AnyShooting(rig.ship));

    rig.Pause(true);
    EXPECT_FALSE(AnyShooting(rig.ship));
    rig.Pause(false);
    EXPECT_TRUE(AnyShooting(rig.ship));

    rig.Bus().Fire(Core::LevelEndedSignal());
    EXPECT_FALSE(AnyShooting(rig.ship));
    EXPECT_TRUE(controller->IsLevelEnded());
    rig.Pause(false);
    EXPECT_FALSE(AnyShooting(rig.ship)) << "an ended level stays quiet";
    EXPECT_TRUE(rig.Logged("Ship Units/Destroyer3_shootBack(Clone) Level was ended. Cant start firing"));
    rig.Bus().Fire(LevelResumeSignal(LoseType::None, 0));
    EXPECT_TRUE(AnyShooting(rig.ship));
    rig.Bus().Fire(CoreSignals::GameLoseRequestSignal(LoseType::None));
    EXPECT_FALSE(AnyShooting(rig.ship));
    EXPECT_TRUE(rig.Logged("Game Lost. Stop firing"));
    EXPECT_EQ(rig.Errors(), "");
}

// Hits and misses end to end: a hit takes the gun's damage times the
// running level's own multiplier, cut down to a whole number, from the
// player (a zero multiplier is an error and counts as 1); a miss comes down
// in the sea. Every shell goes back to its pool.
TEST(ReturnFireDamage, HitsTakeTheLevelsMultiplierCutDownAndEveryShellGoesBack) {
    struct Case {
        const char* name;
        float damage;
        float accuracy;
        float multiplier;
        int perHit;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"7.9 at 1", 7.9f, 1.0f, 1.0f, 7, nullptr},
        {"7.9 at the level's 1.5", 7.9f, 1.0f, 1.5f, 11, nullptr},
        {"7.9 at the level's 3", 7.9f, 1.0f, 3.0f, 23, nullptr},
        {"7.9 at 0", 7.9f, 1.0f, 0.0f, 7,
         "Level_1 has Damage Multiplier 0. It should be more than 0. Setting default value to 1"},
        {"misses", 7.9f, -1.0f, 1.0f, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnFireRig rig;
        rig.section.GetDeserialized().GunSettings = {QuickGun(c.damage, c.accuracy, 100.0f)};
        rig.Level().LevelConfig.ShootBackDamageMultiplier = c.multiplier;
        int spawned = 0;
        int despawned = 0;
        kit::CompositeDisposable counting;
        counting.Add(rig.Bus().Subscribe<IBlueprintObjectSpawnedSignal>([&spawned](const IBlueprintObjectSpawnedSignal& s) {
            spawned += dynamic_cast<BluePrintCurveProjectileBase*>(s.BlueprintObject()) != nullptr ? 1 : 0;
        }));
        counting.Add(
            rig.Bus().Subscribe<IBlueprintObjectDeSpawnedSignal>([&despawned](const IBlueprintObjectDeSpawnedSignal& s) {
                despawned += dynamic_cast<BluePrintCurveProjectileBase*>(s.BlueprintObject()) != nullptr ? 1 : 0;
            }));
        rig.Play();
        rig.Alert(rig.ship);
        // One burst of one shot from each of the two guns.
        rig.Seconds(rig.section.InitialReloadDelay + 3.0f);
        EXPECT_EQ(spawned, 2);
        EXPECT_EQ(despawned, 2) << "hits and splashes alike";
        EXPECT_EQ(rig.Vehicle().CurrentHealthPoints(), 1000 - 2 * c.perHit);
        EXPECT_EQ(rig.playerHits.size(), c.perHit > 0 ? 2u : 0u);
        if (c.error != nullptr) {
            EXPECT_EQ(rig.log.Count(kit::LogLevel::Error), 2u);
            EXPECT_NE(rig.Errors().find(c.error), std::string::npos) << rig.Errors();
        } else {
            EXPECT_EQ(rig.Errors(), "");
        }
    }
}

// A ship turned friendly turns at once on the nearest other enemy ship,
// hits it instead of the player, takes the next nearest once it is sunk,
// and never harms a ship of its own side.
TEST(ReturnFireTargets, ACharmedShipFiresAtTheNearestEnemyShipAndMovesOn) {
    ReturnFireRig rig;
    rig.section.GetDeserialized().GunSettings = {QuickGun(40.0f, 1.0f, 0.3f)};
    rig.Load();
    rig.ship = rig.Spawn(UnitType::Destroyer3_shootBack, Vector3(10, 0, 180));
    Units::CoreGameUnit* near = rig.Spawn(UnitType::Destroyer, Vector3(90, 0, 180));
    Units::CoreGameUnit* far = rig.Spawn(UnitType::Destroyer, Vector3(-190, 0, 180));
    rig.StartLevel();
    EnemyGunsController* controller = ReturnFireRig::Guns(rig.ship);
    EXPECT_EQ(controller->Target(), nullptr);

    rig.ship->SetUnitBehaviour(Units::UnitBehaviour::Friendly);
    EXPECT_TRUE(AnyShooting(rig.ship)) << "at once, without an alert";
    EXPECT_EQ(controller->Target(), static_cast<IHaveColliders*>(near));
    auto* nearShip = near->GetComponent<Units::Ship>();
    ASSERT_TRUE(rig.Until([nearShip] { return nearShip->CurrentHealthPoints() <= 0; }, 10.0f));
    EXPECT_EQ(rig.Vehicle().CurrentHealthPoints(), 1000) << "the player is spared";
    ASSERT_TRUE(rig.Until([&] { return controller->Target() == static_cast<IHaveColliders*>(far); }, 2.0f));
    auto* farShip = far->GetComponent<Units::Ship>();
    ASSERT_TRUE(rig.Until([farShip] { return farShip->CurrentHealthPoints() < farShip->BaseHealthPoints(); }, 3.0f));

    // One of its own side now: the next hit takes nothing and it looks again.
    far->SetUnitBehaviour(Units::UnitBehaviour::Friendly);
    const int left = farShip->CurrentHealthPoints();
    rig.Seconds(1.0f);
    EXPECT_EQ(farShip->CurrentHealthPoints(), left);
    EXPECT_EQ(rig.Errors(), "");
}

// Once its ship is destroyed the controller gives up for good and its guns
// go quiet and hidden.
TEST(ReturnFireTargets, ADestroyedShipStopsForGood) {
    ReturnFireRig rig;
    rig.section.GetDeserialized().GunSettings = {QuickGun(1.0f, 1.0f)};
    EnemyGunsController* controller = rig.Play();
    rig.Alert(rig.ship);
    rig.Seconds(rig.section.InitialReloadDelay + 0.1f);
    ASSERT_TRUE(AnyShooting(rig.ship));
    const std::vector<EnemyGunBase*> guns = ReturnFireRig::GunsOf(rig.ship);
    rig.Damage(rig.ship, 1000);
    EXPECT_TRUE(controller->IsShipDestroyed());
    EXPECT_TRUE(controller->IsStopped());
    for (EnemyGunBase* gun : guns) {
        EXPECT_FALSE(gun->IsShooting());
        EXPECT_FALSE(gun->gameObject()->activeSelf());
    }
    rig.Bus().Fire(LevelResumeSignal(LoseType::None, 0));
    for (EnemyGunBase* gun : guns) {
        EXPECT_FALSE(gun->IsShooting());
    }
}

// The diving submarine's guns stop while it is under water and start again
// when it surfaces.
TEST(DivingSubmarineGuns, StopUnderWaterAndStartOnSurfacing) {
    ReturnFireRig rig;
    rig.section.GetDeserialized().GunSettings = {QuickGun(1.0f, 1.0f)};
    rig.section.GetDeserialized().GunSettings.front().GunId = "small.cannon.submarine";
    EnemyGunsController* controller = rig.Play(UnitType::SubmarineDive);
    ASSERT_NE(dynamic_cast<DivingSubmarineGunsController*>(controller), nullptr);
    rig.Alert(rig.ship);
    rig.Seconds(rig.section.InitialReloadDelay + 0.1f);
    auto* submarine = rig.ship->GetComponent<Units::SubmarineUnit>();
    submarine->SubMerged().SafeInvoke(true);
    EXPECT_FALSE(AnyShooting(rig.ship));
    EXPECT_TRUE(rig.Logged("[GUN] Diving now. Should stop firing"));
    submarine->SubMerged().SafeInvoke(false);
    EXPECT_TRUE(AnyShooting(rig.ship));
    EXPECT_TRUE(rig.Logged("[GUN] Going up now. Should Start firing"));
}

// The controller lists every gun below the ship, switched-off ones too, and
// hides them all for a sinking ship; a listed gun destroyed meanwhile is
// passed over. The units reach it only through their own interface.
TEST(EnemyGunsController, FindsEveryGunBelowTheShipAndHidesThemPassingOverLostOnes) {
    engine::Engine engine;
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    std::vector<engine::GameObject*> guns;
    for (const char* name : {"BowGun", "SternGun", "SpareGun"}) {
        guns.push_back(engine::GameObject::Create(name, ship->transform()));
        guns.back()->AddComponent<EnemyGunBase>();
    }
    guns.back()->SetActive(false);
    auto* controller = ship->AddComponent<EnemyGunsController>();
    EXPECT_EQ(ship->GetComponent<Units::IEnemyGunsController>(), controller);

    controller->FindGuns();
    ASSERT_EQ(controller->gunInfoList.size(), 3u) << "inactive guns are listed too";
    for (const GunInfo& info : controller->gunInfoList) {
        EXPECT_TRUE(info.GunId().empty());
    }
    engine::GameObject* lost = engine::GameObject::Create("LostGun", ship->transform());
    controller->gunInfoList.emplace_back(lost->AddComponent<EnemyGunBase>(), "lost");
    engine::Object::Destroy(lost);
    engine.Tick(0.02f);

    controller->HideAllGuns();
    for (engine::GameObject* gun : guns) {
        EXPECT_FALSE(gun->activeSelf()) << gun->name();
    }
    EXPECT_TRUE(ship->activeSelf());
}

} // namespace
} // namespace Game::Weapons::EnemyGunsController_test
