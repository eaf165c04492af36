/*
 * Drives the difficulty scaling through its signals and reads the outcome back from real units and
 * from the level's in-game data. The order in a test matters: the tables and the mission come
 * first, then the units that are to be scaled, then the level's load, because the load is when the
 * rating and the tables are applied. Damage is sent as a registration request on the bus, so it
 * passes the pre-operation hooks, and is measured as the health the receiver lost. The last tests
 * replace the light rig by a mission world that really loads chunks and runs frames, to check
 * health against the moment the units wake.
 */
#include "game/battle/mission/difficulty/CoreGameplayDifficultyController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/mission/difficulty/testing/DifficultyRig.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/EnemyUnitMovementActionsHandler.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/units/world/testing/MissionWorldRig.h"
#include "game/battle/weapons/damage/DamageSystemInstaller.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/testing/FakeProjectile.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/testing/TestShip.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/StatNames.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/types/damage/HealOperationData.h"
#include "game/battle/weapons/types/damage/HealOperationInfo.h"
#include "game/battle/weapons/damage/HealRegistrationRequestSignal.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::CoreGameplayDifficultyController_test {
namespace {

using Core::MissionProgressType;
using Pellan::PellanKeltaIntegration::Load::DamageScaleData;
using Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData;
using Pellan::PellanKeltaIntegration::Load::EnemyMovementScaleData;
using Pellan::PellanKeltaIntegration::Load::HpScalingPoint;
using testing::DamageTable;
using testing::DifficultyRig;
using testing::HpTable;
using testing::MakeMission;
using testing::MovementTable;
using Weapons::OwnerRef;

constexpr MissionProgressType Regular = MissionProgressType::Regular;

// A plane as a level's copy of its model is before it wakes.
Units::PlaneGameUnit* MakeTestPlane(const std::string& name, int baseHealth) {
    engine::GameObject* root = engine::GameObject::Create(name);
    // Inactive before the component is added, so that the plane does not wake until its authored
    // values and health are in place.
    root->SetActive(false);
    auto* plane = root->AddComponent<Units::PlaneGameUnit>();
    plane->SetAuthoredValues(UnitType::Plane1, Units::UnitBehaviour::Enemy, Units::UnitNavigationSpace::Aerial, false);
    plane->SetBaseHealthPoints(baseHealth);
    // Set along with the full health, since this plane stays inactive and never fills its current
    // health by waking.
    plane->SetCurrentHealthPoints(baseHealth);
    return plane;
}

// A projectile whose blueprint says how much it hurts.
class DamagingProjectile final : public Weapons::Testing::FakeProjectile {
public:
    // What the blueprint answers for the Damage stat. The precision tests use it as the floor: the
    // part of a hit above this number is the extra that may be cut.
    float damage = 0.0f;
    using IHaveStats::GetStatValue;
    // Any stat but Damage reads as 0.
    float GetStatValue(const std::string& statId) override {
        return statId == Weapons::StatNames::Of(Weapons::ProjectileStatType::Damage) ? damage : 0.0f;
    }
};

// The difficulty system over a regular mission of player level 3, on the
// test's tables; helpers to hit a receiver as the weapons do.
struct ScalingRig : DifficultyRig {
    // The rig is started before a test has set its tables. That works because the tables are
    // filled into the same configuration object and are read at the level's load.
    ScalingRig() { Start(); }

    // The player's and the enemies' damage tables have the same type, so swapping the last two
    // arguments still compiles; the player's comes first.
    void Tables(const EnemyHpScaleData& hp, const EnemyMovementScaleData& movement, const DamageScaleData& player,
                const DamageScaleData& enemy) {
        testing::UseTables(configuration, hp, movement, player, enemy);
    }
    // A player's torpedo: the player's ammunition's projectile.
    DamagingProjectile* PlayersProjectile(float damage) {
        auto* ammo = engine::GameObject::Create("Ammo")->AddComponent<Weapons::Testing::TestAmmo>();
        auto* projectile = engine::GameObject::Create("Torpedo")->AddComponent<DamagingProjectile>();
        projectile->damage = damage;
        // Ownership is built as a chain, the player's key to the ammunition and the ammunition to
        // the projectile. A hit by the projectile counts as the player's only by following both
        // links.
        Weapons::Testing::FireSpawned(*bus, Player::PlayerConstants::PlayerOwnershipKey, ammo);
        Weapons::Testing::FireSpawned(*bus, OwnerRef(ammo), projectile);
        return projectile;
    }
    // The default health is far above the largest hit used here (900), so that the loss Hit
    // measures is not cut short by a receiver that runs out.
    Weapons::Testing::TestGameUnit* Receiver(int health = 100000) {
        return Weapons::Testing::MakeTestUnit("Receiver", health);
    }
    // The damage the receiver took from one request.
    int Hit(Weapons::Testing::TestGameUnit& receiver, uint32_t damage, const OwnerRef& op) {
        // The loss is the difference of two readings with no frame between them, so it relies on
        // the request being carried out before AbstractFire returns.
        const int before = receiver.CurrentHealthPoints();
        // The damage is given as a positive number here, while the hooks see it as a negative
        // amount: 800 damage is an amount of -800 in the precision hook below.
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::DamageOperationData>(damage), &receiver, op);
        bus->AbstractFire(Weapons::DamageRegistrationRequestSignal(std::move(info)));
        return before - receiver.CurrentHealthPoints();
    }
};

// One factor with separate numbers for ships and planes, so that a case can check two roundings at
// once.
struct HealthCase {
    // Becomes part of the gtest name, so it must be unique in its suite and hold just letters,
    // digits and underscores.
    const char* name;
    float factor;
    int shipBase;
    int shipScaled;
    int planeBase;
    int planeScaled;
};

class HealthScaling : public ::testing::TestWithParam<HealthCase> {};

// Puts an enemy ship, a friendly one, a plane and a unit that is neither into the container, loads
// the level once and compares. The two ships share their expected value because the side plays no
// part in the health scaling.
TEST_P(HealthScaling, EveryShipAndPlaneOfTheLevelStartsAtTheScaledHealthRoundedHalfToEven) {
    const HealthCase& c = GetParam();
    ScalingRig rig;
    rig.Tables(HpTable(c.factor), MovementTable(1, 1, 0, false), DamageTable(1, 0, false), DamageTable(1, 0, false));
    // Not being played yet when the level loads, as with a mission's first chunk.
    rig.Play(MakeMission(Regular), MissionState::PreLevel);
    Units::Ship* enemy = Weapons::Testing::MakeTestShip("Enemy", c.shipBase, c.shipBase);
    Units::Ship* friendly =
        Weapons::Testing::MakeTestShip("Friend", c.shipBase, c.shipBase, Units::UnitBehaviour::Friendly);
    Units::PlaneGameUnit* plane = MakeTestPlane("Plane", c.planeBase);
    Weapons::Testing::TestGameUnit* other = rig.Receiver(77);
    // The container is how the scaling finds its units, so all four must be in it before the load;
    // the unit of 77 is there to be passed over.
    for (Units::CoreGameUnit* unit : {enemy->CoreGameUnit(), friendly->CoreGameUnit(),
                                      static_cast<Units::CoreGameUnit*>(plane), other->CoreGameUnit()}) {
        rig.units->AddUnit(unit);
    }
    rig.LoadLevel();
    for (Units::Ship* ship : {enemy, friendly}) {
        EXPECT_EQ(ship->BaseHealthPoints(), c.shipScaled) << ship->gameObject()->name();
        EXPECT_EQ(ship->CurrentHealthPoints(), c.shipScaled) << ship->gameObject()->name();
    }
    EXPECT_EQ(plane->BaseHealthPoints(), c.planeScaled);
    EXPECT_EQ(plane->CurrentHealthPoints(), c.planeScaled);
    EXPECT_EQ(other->BaseHealthPoints(), 77) << "neither a ship nor a plane";

    // Scaled once, at the load: a unit that comes later keeps its model's.
    Units::Ship* late = Weapons::Testing::MakeTestShip("Late", c.shipBase, c.shipBase);
    rig.units->AddUnit(late->CoreGameUnit());
    // Starting the level must not scale again: the late ship is in the container by now and still
    // has to keep its model's health.
    rig.StartLevel();
    EXPECT_EQ(late->BaseHealthPoints(), c.shipBase);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthScaling,
                         ::testing::Values(HealthCase{"OneAndAHalf", 1.5f, 1000, 1500, 1, 2},
                                           HealthCase{"AQuarterMoreRoundsHalvesToEven", 1.25f, 6, 8, 2, 2},
                                           HealthCase{"HalvedRoundsHalvesToEven", 0.5f, 5, 2, 3, 2},
                                           HealthCase{"Unchanged", 1.0f, 420, 420, 7, 7}),
                         [](const ::testing::TestParamInfo<HealthCase>& info) { return std::string(info.param.name); });

// The factor of 3 would show as 3000 if it were applied, so the test proves that the switch is
// honoured and not that the factor is neutral.
TEST(HealthScaling, SwitchedOffTheLevelKeepsItsModelsHealth) {
    ScalingRig rig;
    rig.Tables(HpTable(3.0f, false), MovementTable(1, 1, 0, false), DamageTable(1, 0, false), DamageTable(1, 0, false));
    rig.Play(MakeMission(Regular));
    Units::Ship* ship = Weapons::Testing::MakeTestShip("Enemy", 1000, 1000);
    rig.units->AddUnit(ship->CoreGameUnit());
    rig.LoadLevel();
    EXPECT_EQ(ship->BaseHealthPoints(), 1000);
}

// Who the operation's operator is: a projectile owned through the player's ammunition, the
// player's own key, a gun with no link to the player, or an empty reference.
enum class Source { PlayersTorpedo, PlayerItself, EnemyGun, Nobody };

struct DamageCase {
    const char* name;
    Source source;
    // Both tables are set in each case and differ, so that taking the wrong one shows: a player's
    // 500 must become 400 by 0.8, not 1500 by the enemies' 3.0.
    DamageScaleData player;
    DamageScaleData enemy;
    uint32_t damage;
    int taken;
};

class DamageScaling : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageScaling, EachSidesDamageTakesItsOwnMultiplierRoundedHalfToEven) {
    const DamageCase& c = GetParam();
    ScalingRig rig;
    // Health and movement are switched off, which leaves the damage multiplier as the one thing
    // that can change the result.
    rig.Tables(HpTable(1, false), MovementTable(1, 1, 0, false), c.player, c.enemy);
    rig.Play(MakeMission(Regular));
    rig.LoadLevel();
    // Stays empty for Nobody. Damage without an operator is not the player's, so it takes the
    // enemies' multiplier.
    OwnerRef op;
    switch (c.source) {
    case Source::PlayersTorpedo:
        // The projectile's own 500 has no part in the result: the damage dealt is the request's,
        // and this projectile supplies just the ownership.
        op = OwnerRef(rig.PlayersProjectile(500));
        break;
    case Source::PlayerItself:
        op = Player::PlayerConstants::PlayerOwnershipKey;
        break;
    case Source::EnemyGun:
        // Never announced as spawned by anyone, so no chain of owners leads from this gun to the
        // player.
        op = OwnerRef(engine::GameObject::Create("EnemyGun")->AddComponent<Weapons::Testing::TestGun>());
        break;
    case Source::Nobody:
        break;
    }
    auto* receiver = rig.Receiver();
    EXPECT_EQ(rig.Hit(*receiver, c.damage, op), c.taken);
}

// Halves go to even here too: 10 x 1.25 = 12.5 is taken as 12 and 3 x 1.5 = 4.5 as 4. With a table
// off the damage passes whole, 10 rather than 30 for the enemy gun.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageScaling,
    ::testing::Values(
        DamageCase{"APlayersTorpedoAtEightTenths", Source::PlayersTorpedo, DamageTable(0.8f), DamageTable(3.0f), 500,
                   400},
        DamageCase{"ThePlayerAsOperator", Source::PlayerItself, DamageTable(0.8f), DamageTable(3.0f), 500, 400},
        DamageCase{"AnEnemyGunWithTheEnemiesTableOff", Source::EnemyGun, DamageTable(0.8f),
                   DamageTable(3.0f, 0.0f, false), 10, 10},
        DamageCase{"AnEnemyGunAtOneAndAQuarter", Source::EnemyGun, DamageTable(0.8f), DamageTable(1.25f), 10, 12},
        DamageCase{"WithoutAnOperatorItIsTheEnemies", Source::Nobody, DamageTable(0.8f), DamageTable(1.5f), 3, 4},
        DamageCase{"ThePlayersTableOff", Source::PlayersTorpedo, DamageTable(0.8f, 0.0f, false), DamageTable(3.0f),
                   500, 500}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(DamageScaling, HealsAreLeftAloneAndTheHookGoesWithTheLevel) {
    ScalingRig rig;
    // Both sides at one half, so the results below do not depend on whose operation it is.
    rig.Tables(HpTable(1, false), MovementTable(1, 1, 0, false), DamageTable(0.5f), DamageTable(0.5f));
    rig.Play(MakeMission(Regular));
    rig.LoadLevel();
    auto* receiver = rig.Receiver(1000);
    // Lowered to leave room for the heal below the full 1000. Were heals scaled like damage, the
    // 30 would arrive as 15 and the health would read 115.
    receiver->health.currentHealth = 100;
    auto heal = std::make_shared<Weapons::HealOperationInfo>(std::make_shared<Weapons::HealOperationData>(30),
                                                             receiver, OwnerRef());
    rig.bus->AbstractFire(Weapons::HealRegistrationRequestSignal(std::move(heal)));
    EXPECT_EQ(receiver->CurrentHealthPoints(), 130);
    EXPECT_EQ(rig.Hit(*receiver, 40, OwnerRef()), 20);

    rig.UnloadLevel(true);
    EXPECT_EQ(rig.Hit(*receiver, 40, OwnerRef()), 40) << "between levels nothing is scaled";
    // Also shows that hooks do not pile up: one left over from the first load would halve the
    // damage twice, 40 to 10.
    rig.LoadLevel();
    EXPECT_EQ(rig.Hit(*receiver, 40, OwnerRef()), 20) << "the next chunk is scaled again";
}

// The precision mechanic raises a precision hit's damage before the
// difficulty's hook runs; a precision strike is announced inside that pass.
struct PrecisionRig : ScalingRig {
    // Leaves the level loaded and the projectile owned by the player. The player's multiplier is
    // 1, so a difference in the damage can come from the precision reduction alone.
    explicit PrecisionRig(float reduction, bool playerTableOn = true) {
        Tables(HpTable(1, false), MovementTable(1, 1, 0, false), DamageTable(1.0f, reduction, playerTableOn),
               DamageTable(1.0f, 0.0f, false));
        Play(MakeMission(Regular));
        LoadLevel();
        projectile = PlayersProjectile(500);
        auto& hooks = mission->Resolve<Weapons::IPreHealthOperationStreamProvider>();
        // Stands in for the precision mechanic, at its priority, so that the raised amount is
        // already set when the difficulty's hook sees the operation.
        precisionHook = hooks.Subscribe(
            [this](const Weapons::IHealthOperationInfo& info) {
                if (precisionHit) {
                    // Replaces the requested damage altogether; it is negated because damage is a
                    // negative amount.
                    info.OperationData()->SetAmount(-*precisionHit);
                    // Fired from inside the hook, while the operation is still under way: the
                    // strike does not carry the operation, so the controller has to know it
                    // already.
                    bus->Fire(Weapons::PrecisionStrikeSignal(nullptr, projectile));
                }
            },
            Weapons::HealthOperationPriorities::PrecisionShotCalculation);
    }
    DamagingProjectile* projectile = nullptr;
    // Empty means an ordinary hit: the hook then neither changes the amount nor announces a
    // strike.
    std::optional<int> precisionHit;
    // Keeps the subscription for the rig's life. The hook captures this, so the rig must not be
    // copied or moved; as a member of the derived type the handle is destroyed before the base's
    // bus and mission.
    kit::Disposable precisionHook;
};

// The projectile's own damage is 500. A hit of 800 has 300 extra, and half of it cut leaves 650;
// 701 has 201 extra, a quarter cut leaves 650.75, taken as 651. At 400 or 500 there is no extra
// and nothing changes. A reduction of 1.5 stops at the projectile's 500 instead of going on down
// to 300.
TEST(PrecisionScaling, OnlyTheExtraAboveTheProjectilesDamageIsCut) {
    struct Case {
        float reduction;
        int hit;
        int taken;
    };
    for (const Case c : {Case{0.5f, 800, 650}, Case{0.5f, 400, 400}, Case{0.5f, 500, 500}, Case{1.0f, 800, 500},
                         Case{1.5f, 900, 500}, Case{0.25f, 701, 651}}) {
        SCOPED_TRACE(std::to_string(c.reduction) + " on " + std::to_string(c.hit));
        // A fresh rig for each case, since the reduction is fixed before the level is loaded in
        // the constructor.
        PrecisionRig rig(c.reduction);
        rig.precisionHit = c.hit;
        auto* receiver = rig.Receiver();
        EXPECT_EQ(rig.Hit(*receiver, 500, OwnerRef(rig.projectile)), c.taken);
    }
}

// The same hit with the table on is cut to 650, so 800 shows that the switch covers the precision
// reduction as well as the multiplier.
TEST(PrecisionScaling, ThePlayersTableOffLeavesThePrecisionHitWhole) {
    PrecisionRig rig(0.5f, false);
    rig.precisionHit = 800;
    EXPECT_EQ(rig.Hit(*rig.Receiver(), 500, OwnerRef(rig.projectile)), 800);
}

// The strike comes with no damage request around it, so there is no operation to cut. It is logged
// once, and the ordinary hit after it must pass whole: the stray strike may not carry over to the
// next operation.
TEST(PrecisionScaling, AStrikeWithoutAnOperationUnderWayIsReportedAndChangesNothing) {
    PrecisionRig rig(0.5f);
    kit::LogCapture log;
    rig.bus->Fire(Weapons::PrecisionStrikeSignal(nullptr, rig.projectile));
    EXPECT_EQ(log.CountContaining("[HP_OP_INFO_MISSING]"), 1u);
    EXPECT_EQ(rig.Hit(*rig.Receiver(), 500, OwnerRef(rig.projectile)), 500);
}

TEST(DifficultyScaling, ATutorialIsLeftAloneButItsValuesAreStillRecorded) {
    ScalingRig rig;
    // All four tables are on and far from neutral, so anything applied to the tutorial would show:
    // 2000 health, half the speed, 50 damage of 100.
    rig.Tables(HpTable(2.0f), MovementTable(0.5f, 2.0f, 1.0f), DamageTable(0.5f), DamageTable(0.5f));
    rig.Play(MakeMission(Regular, 1, LevelType::Tutorial), MissionState::PreLevel);
    Units::Ship* ship = Weapons::Testing::MakeTestShip("Enemy", 1000, 1000);
    rig.units->AddUnit(ship->CoreGameUnit());
    // Read before the load, to compare with the same ship afterwards.
    const float speed = ship->GetComponent<Units::ShipGameUnit>()->SpeedMultiplier;
    rig.LoadLevel();
    EXPECT_EQ(ship->BaseHealthPoints(), 1000);
    EXPECT_FLOAT_EQ(ship->GetComponent<Units::ShipGameUnit>()->SpeedMultiplier, speed);
    EXPECT_EQ(rig.controller->MovementActionsHandler(), nullptr);
    EXPECT_EQ(rig.Hit(*rig.Receiver(), 100, OwnerRef()), 100);

    // The values are recorded at the level's start, not at its load, so they can be read only
    // after this.
    rig.StartLevel();
    const auto& recorded = rig.missionManager.CurrentMissionConfig->GetCurrentChunk()->InGameData()->DifficultyParameters;
    // The rating and eight table values.
    EXPECT_EQ(recorded.Count(), 9u);
    EXPECT_EQ(std::get<float>(recorded.At("HpScaleRatio")), 2.0f);
    // The rating is held as int64_t and the table values as float. std::get throws on the wrong
    // alternative, so the types are checked along with the numbers.
    EXPECT_EQ(std::get<int64_t>(recorded.At("difficultyRating")), 3) << "the player's level";
}

TEST(DifficultyScaling, TheTrackingMapHoldsTheValuesInForceInItsOrderWhetherSwitchedOnOrNot) {
    ScalingRig rig;
    // Health, movement and the enemies' damage are off and the player's damage is on; all of their
    // values are expected in the map alike.
    rig.Tables(HpTable(1.5f, false), MovementTable(0.75f, 1.5f, 0.4f, false), DamageTable(0.8f, 0.25f),
               DamageTable(1.25f, 0.1f, false));
    rig.Play(MakeMission(Regular, 1, LevelType::Regular, 6));
    rig.LoadLevel();
    rig.StartLevel();
    const auto& recorded = rig.missionManager.CurrentMissionConfig->GetCurrentChunk()->InGameData()->DifficultyParameters;
    // Collected by walking the dictionary, because the order of the entries is under test and
    // lookups by key would not show it.
    std::vector<std::string> keys;
    for (const auto& entry : recorded) {
        keys.push_back(entry.Key);
    }
    const std::vector<std::string> expected = {"difficultyRating",
                                               "PlayerDamageMultiplier",
                                               "PlayerPrecisionShotReductionPercentage",
                                               "DamageMultiplier",
                                               "PrecisionShotReductionPercentage",
                                               "NormalSpeedRatio",
                                               "AlertSpeedRatio",
                                               "CorrectDodgeDecisionPercentage",
                                               "HpScaleRatio"};
    EXPECT_EQ(keys, expected);
    const std::vector<float> values = {0.8f, 0.25f, 1.25f, 0.1f, 0.75f, 1.5f, 0.4f, 1.5f};
    // The expected keys start with the rating, which is not a float and is checked on its own;
    // hence value i belongs to key i + 1. Exact comparison is right here, as the values are passed
    // on without arithmetic.
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(std::get<float>(recorded.At(expected[i + 1])), values[i]) << expected[i + 1];
    }
    EXPECT_EQ(std::get<int64_t>(recorded.At("difficultyRating")), 6);
}

TEST(DifficultyScaling, TheAdaptiveRatingPicksTheTablesPoint) {
    ScalingRig rig;
    EnemyHpScaleData hp = HpTable(1.0f);
    HpScalingPoint high;
    high.Level = 20;
    high.HpScaleRatio = 2.0f;
    // A second point beside the table's own with ratio 1, so the resulting health tells which of
    // the two was picked: 100 or 200.
    hp.HpScalingPoints.push_back(high);
    rig.Tables(hp, MovementTable(1, 1, 0, false), DamageTable(1, 0, false), DamageTable(1, 0, false));
    // With no adaptive rules the rating is the player's level, as the tests above show; these
    // rules let the stored rating count instead.
    rig.configuration.adaptiveDifficultyConfiguration.adaptiveDifficultyData = {testing::AdaptiveRules(Regular, 1, 30)};
    rig.Play(MakeMission(Regular, 1, LevelType::Regular, 3));
    // Must be stored before the load, which scales with the rating of that moment.
    rig.player.difficulty.SetDifficultyRating(Regular, 20);
    Units::Ship* ship = Weapons::Testing::MakeTestShip("Enemy", 100, 100);
    rig.units->AddUnit(ship->CoreGameUnit());
    rig.LoadLevel();
    EXPECT_EQ(ship->BaseHealthPoints(), 200) << "the stored rating 20, not the player's level 3";
}

TEST(MovementScaling, SwitchedOnTheLevelGetsADodgeHandlerThatSpeedsItsShips) {
    ScalingRig rig;
    rig.Tables(HpTable(1, false), MovementTable(1.5f, 2.0f, 0.75f), DamageTable(1, 0, false), DamageTable(1, 0, false));
    rig.Play(MakeMission(Regular));
    Units::Ship* ship = Weapons::Testing::MakeTestShip("Enemy", 100, 100);
    rig.units->AddUnit(ship->CoreGameUnit());
    auto* naval = ship->GetComponent<Units::ShipGameUnit>();
    // Not 1, so that multiplying can be told from overwriting: 1.2 x 1.5 = 1.8, where a plain
    // assignment would leave 1.5.
    naval->SpeedMultiplier = 1.2f;
    rig.LoadLevel();
    Units::EnemyUnitMovementActionsHandler* handler = rig.controller->MovementActionsHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_FLOAT_EQ(handler->NormalSpeedRatio(), 1.5f);
    // Held by the handler but not applied at the load: the ship gets the normal ratio and runs at
    // 1.8, not at 1.2 x 2.0 = 2.4.
    EXPECT_FLOAT_EQ(handler->AlertSpeedRatio(), 2.0f);
    EXPECT_FLOAT_EQ(handler->CorrectDecisionPercentage(), 0.75f);
    EXPECT_FLOAT_EQ(naval->SpeedMultiplier, 1.8f);
    rig.UnloadLevel();
    EXPECT_EQ(rig.controller->MovementActionsHandler(), nullptr) << "released with the level";
}

TEST(MovementScaling, SwitchedOffNoHandlerExistsAndSpeedsAreLeftAlone) {
    ScalingRig rig;
    rig.Tables(HpTable(1, false), MovementTable(1.5f, 2.0f, 1.0f, false), DamageTable(1, 0, false),
               DamageTable(1, 0, false));
    rig.Play(MakeMission(Regular));
    Units::Ship* ship = Weapons::Testing::MakeTestShip("Enemy", 100, 100);
    rig.units->AddUnit(ship->CoreGameUnit());
    auto* naval = ship->GetComponent<Units::ShipGameUnit>();
    naval->SpeedMultiplier = 1.2f;
    rig.LoadLevel();
    EXPECT_EQ(rig.controller->MovementActionsHandler(), nullptr);
    EXPECT_FLOAT_EQ(naval->SpeedMultiplier, 1.2f);
}

// Leaves the configuration without any table. Missing tables must act as switched-off ones,
// without an error in the log; the capture is made before the rig so that its setup is covered
// too.
TEST(DifficultyScaling, WithoutTablesNothingIsScaled) {
    kit::LogCapture log;
    ScalingRig rig;
    rig.Play(MakeMission(Regular));
    Units::Ship* ship = Weapons::Testing::MakeTestShip("Enemy", 100, 100);
    rig.units->AddUnit(ship->CoreGameUnit());
    rig.LoadLevel();
    EXPECT_EQ(ship->BaseHealthPoints(), 100);
    EXPECT_EQ(rig.Hit(*rig.Receiver(), 40, OwnerRef()), 40);
    EXPECT_EQ(rig.controller->MovementActionsHandler(), nullptr);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// All units face the same way, 90 degrees about the vertical axis; the type, the position and the
// path are what differ.
LevelUnitConfig UnitAt(UnitType type, engine::Vector3 position, std::vector<engine::Vector3> movePoints) {
    LevelUnitConfig unit;
    unit.Type = type;
    unit.TransformData = LevelSystem::TransformData(position, engine::Vector3(0.0f, 90.0f, 0.0f));
    unit.MovePoints = std::move(movePoints);
    return unit;
}

// A shipped tanker (300 health) and a shipped plane (20) in each of two
// chunks.
std::shared_ptr<MissionConfig> TankerAndPlaneMission() {
    std::vector<std::shared_ptr<LevelRuntimeConfig>> runtimes;
    // The bound of 2 is repeated in WithChunkInfo below, so the two must change together. Apart
    // from the design id the levels are alike, so a difference in health can come only from the
    // way a chunk is loaded.
    for (int chunk = 0; chunk < 2; ++chunk) {
        LevelConfig level;
        level.DesignId = 30 + chunk;
        level.LevelType = LevelType::Regular;
        level.EnvironmentType = LevelEnvironmentType::Regular;
        level.UnitSpeedModifier = 1.0f;
        level.InitialCameraPosition = {0.0f, 0.0f, 0.0f};
        // The tanker comes first and the plane second; the test below picks the units from the
        // container by these positions.
        level.Units = {UnitAt(UnitType::Tanker, {0, 0, 400}, {{0, 0, 400}, {300, 0, 400}}),
                       UnitAt(UnitType::Plane1, {-300, 110, 300}, {{-300, 110, 300}, {0, 110, 500}, {300, 110, 300}})};
        // Taken while the level is still whole, as the next line moves it into the runtime config.
        const LevelIdentifier id = level.Identifier();
        runtimes.push_back(std::make_shared<LevelRuntimeConfig>(id, std::move(level)));
        runtimes.back()->WithChunkInfo(chunk, 2);
    }
    return std::make_shared<MissionConfig>(MissionProgressType::Regular, 3, std::move(runtimes));
}

// The tanker and plane values are the full health expected after scaling the shipped 300 and 20.
struct ChunkCase {
    const char* name;
    int chunk;
    float factor;
    int tanker;
    int plane;
};

class ChunkHealth : public ::testing::TestWithParam<ChunkCase> {};

// In a mission's first chunk the ships and planes take their full health
// once the level is played, after the load has scaled it. In a later chunk
// the mission is being played while the chunk loads, so they take their
// model's health on their first frames, before the load completes: the
// scaling sets their current health too.
TEST_P(ChunkHealth, EveryChunkStartsAtTheScaledFullHealth) {
    const ChunkCase& c = GetParam();
    // This and the next locals are declared before the rig, which is handed their addresses:
    // locals are destroyed in reverse order, so they outlive it.
    MissionManager missionManager;
    testing::DifficultyConfiguration configuration;
    // Only the health has a table here; movement and damage are left without one and so unscaled.
    configuration.enemyUnitHpScalingConfiguration.hpScaleData = {HpTable(c.factor)};
    Data::DifficultyDataContainer difficulty;
    Data::DataManager data;
    data.Use({&difficulty}, {});
    kit::LogCapture log;
    Units::testing::MissionWorldRig rig(&missionManager, [&data](kit::DiContainer& mission) {
        kit::DeclareSignal<MissionEndedSignal>(mission);
        mission.Install<Weapons::DamageSystemInstaller>();
        mission.BindInstance(data);
        mission.Install<DifficultySystemInstaller>();
    });
    // The rating handler and the controller each keep their own pointer to the tables, so both
    // have to be given the test's before the listeners are initialised.
    rig.mission->Resolve<AdaptiveDifficultyRatingHandler>().UseConfiguration(&configuration);
    rig.mission->Resolve<CoreGameplayDifficultyController>().UseConfiguration(&configuration);
    // The controller subscribes to the loads in this call; done after the load request, it would
    // miss the level.
    for (Core::IInitializableAfterAll* listener :
         rig.mission->ResolveAll<Core::IInitializableAfterAll>(kit::Lookup::Local)) {
        listener->OnAllInitFinished();
    }
    bool loaded = false;
    kit::Disposable listening = rig.bus->Subscribe<LevelLoadCompleteSignal>([&loaded] { loaded = true; });

    std::shared_ptr<MissionConfig> mission = TankerAndPlaneMission();
    missionManager.CurrentMissionConfig = mission;
    mission->CurrentChunkIndex = c.chunk;
    // The one thing that decides when the units take their health: PreLevel keeps them waiting
    // until the level is played, Ongoing lets them do it during the load.
    missionManager.CurrentMissionState = c.chunk == 0 ? MissionState::PreLevel : MissionState::Ongoing;
    rig.bus->Fire(LevelLoadRequestSignal(mission->GetCurrentChunk(), c.chunk > 0));
    auto& units = rig.mission->Resolve<Units::IUnitsContainer>();
    // The units already exist right after the request, long before the load completes. Asserted
    // first, because the next lines index into the list.
    ASSERT_EQ(units.AllUnits().size(), 2u);
    Units::Ship* tanker = units.AllUnits()[0]->GetComponent<Units::Ship>();
    // A plane is itself the registered unit and is reached by a cast, while a ship is a component
    // beside its unit.
    auto* plane = dynamic_cast<Units::PlaneGameUnit*>(units.AllUnits()[1]);
    ASSERT_NE(tanker, nullptr);
    ASSERT_NE(plane, nullptr);
    // The load takes several frames. The limit of 120 ticks, two seconds of game time, makes a
    // load that never completes fail at the assertion below instead of hanging.
    for (int i = 0; i < 120 && !loaded; ++i) {
        rig.engine.Tick(1.0f / 60.0f);
    }
    ASSERT_TRUE(loaded);
    missionManager.CurrentMissionState = MissionState::Ongoing;
    // A few frames of play, so that first-chunk units wake and take their full health, and so that
    // anything overwriting the scaled health afterwards would be seen.
    for (int i = 0; i < 5; ++i) {
        rig.engine.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(tanker->BaseHealthPoints(), c.tanker);
    // The current health is the telling check for the second chunk: with just the full health
    // scaled, the tanker would stand at 300 of 450, or at 300 with a full health of 150.
    EXPECT_EQ(tanker->CurrentHealthPoints(), c.tanker);
    EXPECT_EQ(plane->BaseHealthPoints(), c.plane);
    EXPECT_EQ(plane->CurrentHealthPoints(), c.plane);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// 300 and 20 at 1.5 are 450 and 30, at 0.5 they are 150 and 10. Lowering is tried on the second
// chunk, where the units have already taken the larger health of their model.
INSTANTIATE_TEST_SUITE_P(Cases, ChunkHealth,
                         ::testing::Values(ChunkCase{"FirstChunkRaised", 0, 1.5f, 450, 30},
                                           ChunkCase{"SecondChunkRaised", 1, 1.5f, 450, 30},
                                           ChunkCase{"SecondChunkLowered", 1, 0.5f, 150, 10}),
                         [](const ::testing::TestParamInfo<ChunkCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::CoreGameplayDifficultyController_test
