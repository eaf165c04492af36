/*
 * Checks the listed attacks at three depths: the parts AddAttacks builds from handmade entries,
 * the shipped model texts against the shipped blueprints, and two shipped units fighting the
 * player's boat in a running mission. The mission tests register the kinds before the rig starts,
 * place an instance of a unit's prefab near the boat, then count shots and hits through signals on
 * the rig's bus. In both, PlayerRevealedSignal is fired by hand, so the moment the player is
 * revealed is under the test's control.
 */
#include "game/battle/weapons/enemy/EnemyAttackKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/enemy/AimAttackController.h"
#include "game/battle/weapons/enemy/HomingProjectileController.h"
#include "game/battle/weapons/enemy/PlaneBombController.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/Target.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/json/Json.h"

namespace Game::Weapons::EnemyAttackKinds_test {
namespace {

// Gives each field a value that is easy to recognise after the copy. The fire configurations are
// left unset on purpose, so a test can tell that an absent option stays absent.
Units::UnitAttackData Attack(const std::string& controller, const std::string& gun, const std::string& ammo) {
    Units::UnitAttackData attack;
    attack.Controller = controller;
    attack.Position = engine::Vector3(0.0f, -2.0f, 1.0f);
    attack.Rotation = engine::Vector3(0.0f, 90.0f, 0.0f);
    attack.GunType = gun;
    attack.AmmoType = ammo;
    attack.AttackConfiguration.attackInterval = {2.0f, 3.0f};
    attack.AttackConfiguration.damageOverride = 7;
    return attack;
}

// The unknown entry stands between two good ones, so the test also shows that the loop goes on
// after leaving one out.
TEST(EnemyAttackKinds, EachListedAttackBecomesAPartWithItsControllerAndAnUnknownOneIsLeftOut) {
    engine::Engine engine;
    EnemyAttackKinds::Register(engine);
    // The second call must add nothing: with the builder listed twice, each attack would be built
    // twice on the model.
    EnemyAttackKinds::Register(engine);
    for (const std::string_view kind : EnemyAttackKinds::Kinds) {
        const std::vector<Units::UnitModelKinds::Builder> extensions = Units::UnitModelKinds::ExtensionsOf(kind);
        EXPECT_EQ(std::count(extensions.begin(), extensions.end(), &EnemyAttackKinds::AddAttacks), 1) << kind;
    }

    Units::UnitModelData data;
    data.Template = "Plane";
    data.UnitType = ::Game::UnitType::Plane1;
    data.Attacks = {Attack("PlaneBombController", "BombHatch", "SimpleBomb"),
                    Attack("Cannon", "ArtilleryGun", "20.3cmSKC-34Shell"),
                    Attack("AimAttackController", "ArtilleryGun", "20.3cmSKC-34Shell")};
    engine::GameObject* root = engine::GameObject::Create("Model");
    root->SetActive(false);
    kit::LogCapture log;
    EnemyAttackKinds::AddAttacks(*root, data);
    // Exactly one error for three entries: the good ones must stay silent, and the bad one must
    // not be reported twice.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error,
                             "The unit model Plane1 names the attack controller \"Cannon\", which is none; "
                             "the attack is left out"));
    // Three entries minus the unknown one leave two children in entry order, so
    // PlaneBombController is child 0 and AimAttackController moves up from place 2 to child 1. The
    // count is a fatal check because the lines below index the children.
    ASSERT_EQ(root->transform()->childCount(), 2);
    auto* bombs = root->transform()->GetChild(0)->gameObject()->GetComponent<PlaneBombController>();
    auto* aim = root->transform()->GetChild(1)->gameObject()->GetComponent<AimAttackController>();
    ASSERT_NE(bombs, nullptr);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(bombs->gunType, "BombHatch");
    EXPECT_EQ(bombs->ammoType, "SimpleBomb");
    EXPECT_EQ(bombs->attackConfiguration.damageOverride, 7u);
    EXPECT_FALSE(bombs->attackConfiguration.fireConfigurations.has_value());
    EXPECT_EQ(bombs->transform()->localPosition(), engine::Vector3(0.0f, -2.0f, 1.0f));
    // The angle is compared with a tolerance, unlike the position, because it is read back from a
    // rotation and may come out slightly off 90.
    EXPECT_NEAR(bombs->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(aim->gunType, "ArtilleryGun");
}

// Walks the real data instead of samples, so a renamed blueprint, an ammunition type its gun does
// not list or a bad interval in a model text fails here, with the model's path in the message.
TEST(EnemyAttackKinds, ShippedAttacksNameTheirControllersGunsAndTheGunsOwnAmmunition) {
    engine::Engine engine;
    engine::ApplicationSettings settings = engine.Service<engine::ApplicationService>().Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    engine.Service<engine::ApplicationService>().Configure(settings);
    const std::shared_ptr<BlueprintContainer> shipped = BlueprintContainer::LoadShipped();
    // Searches by identifier and gives null for an unknown one. The casts below turn null into
    // null as well, so one check covers both a missing blueprint and one of the wrong type.
    auto find = [&shipped](const std::string& id) -> IObjectBlueprint* {
        for (const auto& blueprint : shipped->Blueprints()) {
            if (blueprint->Identifier() == id) {
                return blueprint.get();
            }
        }
        return nullptr;
    };
    std::vector<std::string> controllers;
    for (const auto& model : engine.Service<engine::ResourceStore>().LoadAllTexts("Units")) {
        SCOPED_TRACE(model->path);
        Units::UnitModelData data;
        // A fresh capture for each model, made before the parse, ties any error counted below to
        // this one text.
        kit::LogCapture log;
        kit::Json::Populate(model->text, data);
        ASSERT_EQ(log.Count(kit::LogLevel::Error), 0u);
        for (const Units::UnitAttackData& attack : data.Attacks) {
            controllers.push_back(attack.Controller);
            const auto* gun = dynamic_cast<const GunBlueprint*>(find(attack.GunType));
            ASSERT_NE(gun, nullptr) << attack.GunType;
            ASSERT_NE(dynamic_cast<const AmmoBlueprint*>(find(attack.AmmoType)), nullptr) << attack.AmmoType;
            bool loads = false;
            // It is not enough that the ammunition exists: the gun must list it too. Null entries
            // in the gun's list are skipped, and an empty list leaves loads false, which fails the
            // check.
            for (const std::shared_ptr<AmmoBlueprint>& ammo : gun->ObjectData().AvailableAmmunitionTypes) {
                loads = loads || (ammo && ammo->Identifier() == attack.AmmoType);
            }
            EXPECT_TRUE(loads) << attack.GunType << " does not load " << attack.AmmoType;
            // The interval is a range from x to y: equal ends pass, a reversed pair does not, and
            // the lower end must be above zero, which puts both ends above zero.
            EXPECT_LE(attack.AttackConfiguration.attackInterval.x, attack.AttackConfiguration.attackInterval.y);
            EXPECT_GT(attack.AttackConfiguration.attackInterval.x, 0.0f);
        }
    }
    // The exact totals catch an attack that has dropped out of a model altogether, which the loop
    // above would pass over in silence. Adding an attack of one of these three kinds to a shipped
    // model means raising its number here.
    EXPECT_EQ(std::count(controllers.begin(), controllers.end(), "PlaneBombController"), 2) << "the planes' bombs";
    EXPECT_EQ(std::count(controllers.begin(), controllers.end(), "AimAttackController"), 1)
        << "the plane hunt's strafing plane";
    EXPECT_EQ(std::count(controllers.begin(), controllers.end(), "HomingProjectileController"), 1)
        << "the stinger boss";
}

// The shipped plane over the player's boat, its bomb hatch made from its
// model: once the player is revealed, marked bombs fall and hurt the boat.
TEST(EnemyAttackKinds, TheShippedPlanesBombsFallOnTheRevealedPlayer) {
    Testing::PlayerMissionRig rig;
    rig.projectExtras = [](kit::DiContainer& project) { kit::DeclareSignal<Core::LevelEndedSignal>(project); };
    EnemyAttackKinds::Register(rig.engine);
    rig.Start();
    auto mission = rig.Mission();
    rig.Play(*mission);
    Player::IPlayerVehicle* boat = rig.Vehicle().PlayerVehicle;
    ASSERT_NE(boat, nullptr);
    boat->SetVisibility(true, false);
    // A fixed seed makes the shared random draws start from the same state on each run.
    kit::EngineRandom::Shared().InitState(3);

    engine::GameObject* model = Units::UnitPrefabContainer::GetInstance()->GetUnitPrefab(::Game::UnitType::Plane1);
    ASSERT_NE(model, nullptr);
    engine::GameObject* copy = engine::Object::Instantiate(model);
    const engine::Vector3 aim = boat->BodyTransform()->position();
    // The plane starts 80 units above the boat and 40 short of it along z. It looks at a point at
    // its own height, so it heads level over the boat instead of diving at it.
    copy->transform()->SetPosition(aim + engine::Vector3(0.0f, 80.0f, -40.0f));
    copy->transform()->LookAt(aim + engine::Vector3(0.0f, 80.0f, 0.0f));
    copy->SetActive(true);
    auto* bombs = copy->GetComponentInChildren<PlaneBombController>(true);
    ASSERT_NE(bombs, nullptr);
    ASSERT_NE(bombs->Gun(), nullptr);
    EXPECT_EQ(bombs->Gun()->Identifier(), "BombHatch");
    // The controller has already found its target here, before the reveal, so the quiet spell that
    // follows is not for want of one.
    EXPECT_EQ(bombs->TargetTransform(), boat->BodyTransform());

    int released = 0;
    int marked = 0;
    int hits = 0;
    std::vector<IProjectile*> falling;
    kit::CompositeDisposable listening;
    // One signal may carry several projectiles, so the count grows by the size of its list, not by
    // one. The same projectiles are queued in falling for the mark check.
    listening.Add(rig.Bus().Subscribe<IAmmoFiredSignal>([&](const IAmmoFiredSignal& signal) {
        released += static_cast<int>(signal.Projectiles().size());
        falling.insert(falling.end(), signal.Projectiles().begin(), signal.Projectiles().end());
    }));
    listening.Add(rig.Bus().Subscribe<IPlayerHealthDamagedSignal>([&](const IPlayerHealthDamagedSignal&) { ++hits; }));
    // These steps run before the reveal with the plane already active, so a controller that
    // ignored the player's hidden state would show up as a release here.
    rig.Step(200);
    EXPECT_EQ(released, 0) << "the player has not given itself away";
    rig.Bus().AbstractFire(PlayerRevealedSignal{});
    for (int frame = 0; frame < 1500; ++frame) {
        rig.Step();
        // A frame after its release, on its way down.
        for (IProjectile* bomb : falling) {
            marked += bomb->SceneObject()->GetComponent<Core::UI::Target>() != nullptr;
        }
        // Emptied every frame, so each bomb is looked at once. This keeps marked comparable with
        // released, and no pointer is held on to for a bomb that may be gone in a later frame.
        falling.clear();
    }
    EXPECT_GE(released, 5);
    EXPECT_EQ(marked, released) << "bombs are slow: every one is marked";
    // Only some bombs need to hit: the plane and the boat both act during the run, so the test
    // asks for damage, not for a number of hits.
    EXPECT_GT(hits, 0);
    EXPECT_LT(boat->CurrentHealthPoints(), boat->BaseHealthPoints());
}

} // namespace
} // namespace Game::Weapons::EnemyAttackKinds_test

namespace Game::Weapons::EnemyAttackKinds_test {
namespace {

// The shipped stinger boss 300 units off the player's boat, bows on: once
// the player is revealed its rockets clear its own hull and home on the boat.
TEST(EnemyAttackKinds, TheShippedStingerBossSendsItsRocketsAtThePlayer) {
    Testing::PlayerMissionRig rig;
    rig.projectExtras = [](kit::DiContainer& project) { kit::DeclareSignal<Core::LevelEndedSignal>(project); };
    EnemyAttackKinds::Register(rig.engine);
    rig.Start();
    auto mission = rig.Mission();
    rig.Play(*mission);
    Player::IPlayerVehicle* boat = rig.Vehicle().PlayerVehicle;
    ASSERT_NE(boat, nullptr);
    boat->SetVisibility(true, false);

    engine::GameObject* model =
        Units::UnitPrefabContainer::GetInstance()->GetUnitPrefab(::Game::UnitType::DestroyerStingerBoss);
    ASSERT_NE(model, nullptr);
    engine::GameObject* copy = engine::Object::Instantiate(model);
    const engine::Vector3 aim = boat->BodyTransform()->position();
    // The boss stands 300 units ahead along z and is turned to face the boat, so its rockets must
    // first get past its own bow.
    copy->transform()->SetPosition(aim + engine::Vector3(0.0f, 0.0f, 300.0f));
    copy->transform()->LookAt(aim);
    copy->SetActive(true);
    auto* launcher = copy->GetComponentInChildren<HomingProjectileController>(true);
    ASSERT_NE(launcher, nullptr);
    ASSERT_NE(launcher->Gun(), nullptr);
    EXPECT_EQ(launcher->Gun()->Identifier(), "StingerLauncher");
    auto* boss = copy->GetComponent<IHaveHealthPoints>();
    ASSERT_NE(boss, nullptr);
    // Read after activation and before the reveal, as the mark against which damage from its own
    // rockets is measured at the end.
    const int bossHealth = boss->CurrentHealthPoints();

    std::vector<IProjectile*> rockets;
    int hits = 0;
    kit::CompositeDisposable listening;
    listening.Add(rig.Bus().Subscribe<IAmmoFiredSignal>([&](const IAmmoFiredSignal& signal) {
        rockets.insert(rockets.end(), signal.Projectiles().begin(), signal.Projectiles().end());
    }));
    listening.Add(rig.Bus().Subscribe<IPlayerHealthDamagedSignal>([&](const IPlayerHealthDamagedSignal&) { ++hits; }));
    rig.Bus().AbstractFire(PlayerRevealedSignal{});
    // Ends at the first hit or after 900 frames. The health check below therefore covers the
    // flight up to that first hit, not a longer fight.
    for (int frame = 0; frame < 900 && hits == 0; ++frame) {
        rig.Step();
    }
    // Checked before the hits, so that a launcher that never fired is told apart from rockets that
    // missed.
    ASSERT_FALSE(rockets.empty());
    EXPECT_GT(hits, 0) << "they reached the boat";
    EXPECT_EQ(boss->CurrentHealthPoints(), bossHealth) << "none struck the boss itself";
}

} // namespace
} // namespace Game::Weapons::EnemyAttackKinds_test
