/*
 * Builds a ship model by hand with its effects, damages it or fires signals at it, and checks what
 * it shows and reports. ShipModelRig is the common ground for nearly all of it: it lays out the
 * parts, counts the ship's events and collects the sunk signals. Its Hit lowers the health before
 * it calls the ship, and the ship's handlers rely on that order. Results are read from the active
 * flags of the effect objects, the event counters and the values set on the hull's material.
 */
#include "game/battle/units/kinds/Ship.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/battle/units/world/testing/ShipRig.h"
#include "game/battle/units/world/testing/TestUnits.h"
#include "game/battle/weapons/types/IBullet.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "kit/core/Log.h"

namespace Game::Units::Ship_test {
namespace {

using testing::ShipRig;
using testing::ShipSpec;

// Reads the values back from the material: 1 stands for an intact zone and 0 for a struck one. In
// the cases below x is the bow, y the middle and z the stern, and w falls to 0 with any of them.
engine::Vector4 Zones(engine::Renderer& renderer) {
    return renderer.material()->GetVector(engine::Shader::PropertyToID(Ship::DamageDistributionProperty));
}

float Emission(engine::Renderer& renderer) {
    return renderer.material()->GetFloat(engine::Shader::PropertyToID(Ship::EmissionMultiplierProperty));
}

// A ship model as the template builder lays it out, with every effect.
struct ShipModelRig : ShipRig {
    ShipGameUnit* unit = nullptr;
    Ship* ship = nullptr;
    engine::MeshRenderer* hull = nullptr;
    // What the ship was given at the start. A test that needs another part changes a copy and
    // calls SetParts again.
    Ship::Parts parts;
    // Counts HitByTorpedo, while wasHit counts ShipWasHit. They differ on the killing hit, which
    // raises the first and not the second.
    int hits = 0;
    int wasHit = 0;
    int destroyed = 0;
    std::vector<CoreSignals::UnitSunkSignal> sunk;
    // Declared after sunk, so it is destroyed before the list its handler writes to.
    kit::Disposable listening;

    // Made as a child of the unit, which must exist by then, and left switched off. An effect
    // found active later was therefore switched on by the ship or by the test itself.
    engine::GameObject* Effect(const std::string& name, bool particles = false) {
        engine::GameObject* object = engine::GameObject::Create(name, unit->transform());
        if (particles) {
            object->AddComponent<engine::ParticleSystem>();
        }
        object->SetActive(false);
        return object;
    }

    explicit ShipModelRig(int health = 1000, bool underwater = false) {
        ShipSpec spec;
        spec.MovePoints = {engine::Vector3(0.0f, 0.0f, 300.0f)};
        spec.Length = 160.0f;
        unit = MakeShip(spec);
        // A kinematic body is not driven by forces, so the depth tests can put the ship where they
        // want it with SetPosition.
        unit->Rigidbody()->SetIsKinematic(true);
        engine::GameObject* hullObject = engine::GameObject::Create("HullLive", unit->transform());
        hull = hullObject->AddComponent<engine::MeshRenderer>();
        hull->SetSharedMaterial(engine::Material::Create(static_cast<engine::Shader*>(nullptr)));
        parts.Collider = unit->gameObject()->AddComponent<engine::CapsuleCollider>();
        // The capsule lies along z and is 160 long, so the hull reaches from -80 to 80. The
        // impacts used in the tests, between -70 and 70, all fall within it.
        parts.Collider->SetRadius(9.0f);
        parts.Collider->SetHeight(160.0f);
        parts.Collider->SetDirection(2);
        parts.Fire = Effect("Fire");
        parts.Flame = Effect("FlameTemplate", true);
        parts.UnderwaterDamaged = Effect("UnderwaterTemplate", true);
        parts.SinkingFoams = Effect("Foams");
        parts.PreciseExplosion = Effect("Precise");
        parts.SinkingSmokes = Effect("SinkingSmokes", true);
        parts.Splash = Effect("Splash");
        // The splash and the smoke belong to a ship under way, so they start switched on.
        // Otherwise the checks that a killing hit ends them would pass without the ship doing
        // anything.
        parts.Splash->SetActive(true);
        parts.Smoke = {Effect("Smoke", true)};
        parts.Smoke[0]->SetActive(true);
        parts.Smoke[0]->GetComponent<engine::ParticleSystem>()->Play();
        parts.UnderwaterExplosion = Effect("UnderwaterExplosion");
        parts.ChainExplosions = Effect("ChainExplosions");
        parts.HullRenderer = hull;
        // Laid out before it wakes, as a copy of its template is.
        unit->gameObject()->SetActive(false);
        ship = unit->gameObject()->AddComponent<Ship>();
        ship->SetParts(parts);
        ship->SetBaseHealthPoints(health);
        // The ship wakes here, with its parts and health already set. The handlers are added
        // afterwards, so nothing raised while it wakes is counted.
        unit->gameObject()->SetActive(true);
        ship->HitByTorpedo() += [this](Ship* const&) { ++hits; };
        ship->ShipWasHit() += [this] { ++wasHit; };
        ship->ShipDestroyedEvent() += [this] { ++destroyed; };
        listening = bus->Subscribe<CoreSignals::UnitSunkSignal>(
            [this](const CoreSignals::UnitSunkSignal& signal) { sunk.push_back(signal); });
        // Gives the ship's start-up its frames before a test does anything to it.
        Ticks(2);
        ship->SetUnderwaterLevel(underwater);
    }

    // The damage system's view: the health goes down first.
    void Hit(int damage, engine::Vector3 localImpact) {
        // The operation carries the change in health, so damage of 200 goes in as -200 and the
        // heal of -50 as 50. The impact is given in the ship's own space and handed over in world
        // space.
        const ShipHealthOperation data{-damage, unit->transform()->TransformPoint(localImpact)};
        // Stops at zero, so damage beyond what is left does not make the health negative.
        ship->SetCurrentHealthPoints(std::max(0, ship->CurrentHealthPoints() - damage));
        // Asked after the health went down, so a killing hit reaches only OnHealthDepleted and any
        // other only OnHealthChanged.
        if (ship->IsAlive()) {
            ship->OnHealthChanged(data);
        } else {
            ship->OnHealthDepleted(data);
        }
    }
};

// After the damage come the expected results: the HitByTorpedo count, the ShipWasHit count and the
// number of fire points.
struct HitCase {
    std::string name;
    int damage;
    int hits;
    int wasHit;
    size_t flames;
};

class HitThreshold : public ::testing::TestWithParam<HitCase> {};

// The limit itself does not count. Of 1000 health a tenth is 100: damage of 100 shows nothing,
// while 101 raises both events, adds one fire point and switches on the smoke. A heal changes the
// health too but must not pass for a hit.
TEST_P(HitThreshold, OnlyHitsAboveATenthOfTheHealthShow) {
    const HitCase& c = GetParam();
    ShipModelRig rig;
    rig.Hit(c.damage, engine::Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(rig.hits, c.hits);
    EXPECT_EQ(rig.wasHit, c.wasHit);
    EXPECT_EQ(rig.ship->FirePoints().size(), c.flames);
    EXPECT_EQ(rig.parts.SinkingSmokes->activeSelf(), c.hits > 0);
    EXPECT_EQ(rig.destroyed, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitThreshold,
                         ::testing::Values(HitCase{"ExactlyATenth", 100, 0, 0, 0},
                                           HitCase{"JustAbove", 101, 1, 1, 1},
                                           HitCase{"Heal", -50, 0, 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(Ship, TheKillingHitStopsTheShipOnceWithoutAHitOfItsOwn) {
    ShipModelRig rig;
    // Taken before the hit, because the ship destroys this object and the pointer in parts would
    // then lead nowhere.
    const engine::Ref<engine::GameObject> splash(rig.parts.Splash);
    rig.Hit(1000, engine::Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(rig.hits, 1);
    EXPECT_EQ(rig.destroyed, 1);
    EXPECT_EQ(rig.wasHit, 0);
    EXPECT_TRUE(rig.ship->IsLinerStopped());
    EXPECT_TRUE(rig.unit->IsDamaged);
    EXPECT_TRUE(rig.parts.Fire->activeSelf());
    EXPECT_TRUE(rig.parts.SinkingFoams->activeSelf());
    EXPECT_FALSE(rig.parts.UnderwaterExplosion->activeSelf());
    EXPECT_FALSE(rig.parts.Smoke[0]->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The destroyed splash is gone only after a tick, so the reference is checked after one.
    rig.Ticks(1);
    EXPECT_FALSE(splash) << "the wake goes with the ship's way";
}

struct ZoneCase {
    std::string name;
    // Positions along the ship's z axis, struck one after the other with no time between them.
    std::vector<float> impactsAlong;
    engine::Vector4 zones;
};

class DamageZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DamageZones, AHitClearsTheZoneItStruck) {
    // A hit of 20000 is a fifth of this health, well above the tenth that shows. Even three of
    // them leave 40000, so the ship stays alive and only the zones change.
    ShipModelRig rig(100000);
    EXPECT_EQ(Zones(*rig.hull), engine::Vector4(1.0f));
    for (float along : GetParam().impactsAlong) {
        rig.Hit(20000, engine::Vector3(0.0f, 0.0f, along));
    }
    // The two waits end at 0.2 and 0.3 seconds, on either side of the quarter second after which
    // the zones change.
    rig.Seconds(0.2f);
    EXPECT_EQ(Zones(*rig.hull), engine::Vector4(1.0f)) << "a quarter of a second later";
    rig.Seconds(0.1f);
    EXPECT_EQ(Zones(*rig.hull), GetParam().zones);
}

// An impact at 70 or -70 counts as an end of the hull, while one at 30 still belongs to the
// middle. Hits on several zones add up: the last case clears all three, so a later hit must not
// restore what an earlier one cleared.
INSTANTIATE_TEST_SUITE_P(Cases, DamageZones,
                         ::testing::Values(ZoneCase{"Bow", {70.0f}, {0.0f, 1.0f, 1.0f, 0.0f}},
                                           ZoneCase{"Stern", {-70.0f}, {1.0f, 1.0f, 0.0f, 0.0f}},
                                           ZoneCase{"Middle", {30.0f}, {1.0f, 0.0f, 1.0f, 0.0f}},
                                           ZoneCase{"AllThree", {70.0f, -70.0f, 30.0f}, {0.0f, 0.0f, 0.0f, 0.0f}}),
                         [](const auto& info) { return info.param.name; });

// The test never moves the ship, so the wait alone decides. Nothing is reported at 2.9 seconds and
// one signal has come by 3.1. The further three seconds show that it is not repeated.
TEST(Ship, AnAfloatShipCountsAsSunkOnceItsWaitIsOver) {
    ShipModelRig rig;
    rig.Hit(1000, engine::Vector3(0.0f));
    rig.Seconds(2.9f);
    EXPECT_TRUE(rig.sunk.empty());
    rig.Seconds(0.2f);
    ASSERT_EQ(rig.sunk.size(), 1u);
    EXPECT_EQ(rig.sunk[0].Unit, rig.unit);
    rig.Seconds(3.0f);
    EXPECT_EQ(rig.sunk.size(), 1u);
}

// One second in, the wait of about three is still running, and a depth of 15.5 brings the signal
// on the next tick. The four seconds that follow run past the end of that wait, which must not
// report the ship again.
TEST(Ship, AShipDeepEnoughFirstCountsAsSunkThenAndNeverAgain) {
    ShipModelRig rig;
    rig.Hit(1000, engine::Vector3(0.0f));
    rig.Seconds(1.0f);
    EXPECT_TRUE(rig.sunk.empty());
    rig.unit->transform()->SetPosition(engine::Vector3(0.0f, -15.5f, 0.0f));
    rig.Ticks(1);
    EXPECT_EQ(rig.sunk.size(), 1u);
    rig.Seconds(4.0f);
    EXPECT_EQ(rig.sunk.size(), 1u);
}

// The first hit leaves 800 health and shows the damage; the second takes exactly that and destroys
// the ship.
TEST(Ship, UnderWaterTheDamageUsesItsOwnEffectAndTheShipSinksAt300) {
    ShipModelRig rig(1000, true);
    rig.Hit(200, engine::Vector3(0.0f, 0.0f, 10.0f));
    ASSERT_EQ(rig.ship->FirePoints().size(), 1u);
    // The fire point is found by the template's name within its own, as a copy may carry more than
    // that name.
    EXPECT_NE(rig.ship->FirePoints()[0]->gameObject()->name().find("UnderwaterTemplate"), std::string::npos);
    rig.Hit(800, engine::Vector3(0.0f));
    EXPECT_FALSE(rig.parts.SinkingFoams->activeSelf());
    EXPECT_FALSE(rig.parts.Fire->activeSelf());
    EXPECT_TRUE(rig.parts.UnderwaterExplosion->activeSelf());
    // This is far below the depth at which an afloat ship counts as sunk, yet it must not count
    // here. Single ticks between the checks leave the depth, not a wait, as the cause.
    rig.unit->transform()->SetPosition(engine::Vector3(0.0f, -100.0f, 0.0f));
    rig.Ticks(1);
    EXPECT_TRUE(rig.sunk.empty()) << "15 under is not deep under water";
    rig.unit->transform()->SetPosition(engine::Vector3(0.0f, -300.0f, 0.0f));
    rig.Ticks(1);
    EXPECT_EQ(rig.sunk.size(), 1u);
}

TEST(Ship, ThermalVisionSetsTheEmissionOnBothRenderers) {
    ShipModelRig rig;
    // The value the ship has set by itself, before any signal arrives.
    EXPECT_FLOAT_EQ(Emission(*rig.hull), 0.15f);
    rig.bus->Fire(Core::SetShipEmission(2.5f));
    EXPECT_FLOAT_EQ(Emission(*rig.hull), 2.5f);
    // The unit has a mesh renderer of its own besides the model's hull, and one signal must reach
    // both.
    EXPECT_FLOAT_EQ(Emission(*rig.unit->ShipMeshRenderer()), 2.5f);
}

TEST(Ship, ACertainBrokenHullAlwaysShowsAtDestruction) {
    ShipModelRig rig;
    engine::GameObject* broken = rig.Effect("Broken");
    Ship::Parts parts = rig.parts;
    parts.BrokenBody = broken;
    // The ship is already awake here, so the parts and the chance set now must be the ones used at
    // destruction.
    rig.ship->SetParts(parts);
    rig.ship->SimulationChance = 1.0f;
    rig.Hit(1000, engine::Vector3(0.0f));
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_FALSE(rig.hull->gameObject()->activeSelf());
}

// At destruction the broken hull shows by its chance; with it the ship's
// guns go (they stood on the hull that went), and without it they stay.
struct BrokenHullCase {
    std::string name;
    float chance;
    bool withController;
    // Whether the broken hull is expected to show; the intact one must then be hidden, and the
    // other way round.
    bool broken;
};

class BrokenHull : public ::testing::TestWithParam<BrokenHullCase> {};

TEST_P(BrokenHull, HidesTheGunsExactlyWhenItShows) {
    const BrokenHullCase& c = GetParam();
    ShipModelRig rig;
    engine::GameObject* broken = rig.Effect("Broken");
    Ship::Parts parts = rig.parts;
    parts.BrokenBody = broken;
    rig.ship->SetParts(parts);
    rig.ship->SimulationChance = c.chance;
    // Plain objects that the ship knows nothing about. Only the controller lists them, so without
    // it nothing hides them.
    std::vector<engine::GameObject*> guns;
    for (const char* name : {"BowGun", "SternGun"}) {
        guns.push_back(engine::GameObject::Create(name, rig.unit->transform()));
    }
    // The guns' own controller, which lists and hides them, is the weapons'
    // (EnemyGunsController_test); the ship finds it by the units' interface.
    testing::TestEnemyGuns* controller = nullptr;
    // Added after the ship has woken, so a search made only during its start-up would miss the
    // controller.
    if (c.withController) {
        controller = rig.unit->gameObject()->AddComponent<testing::TestEnemyGuns>();
        controller->guns.assign(guns.begin(), guns.end());
    }
    rig.Hit(1000, engine::Vector3(0.0f));
    EXPECT_EQ(broken->activeSelf(), c.broken);
    EXPECT_EQ(rig.hull->gameObject()->activeSelf(), !c.broken);
    for (engine::GameObject* gun : guns) {
        // A gun goes only if the hull breaks and a controller is there. In CertainWithoutGuns the
        // hull breaks, but no controller exists and both guns stay active.
        EXPECT_EQ(gun->activeSelf(), !(c.broken && c.withController)) << gun->name();
    }
    if (controller) {
        // One call has to hide all the guns; a second call would fail here even though the guns
        // look the same.
        EXPECT_EQ(controller->hideCalls, c.broken ? 1 : 0);
    }
}

// Chances of 1 and 0 leave nothing to the random draw.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenHull,
                         ::testing::Values(BrokenHullCase{"Certain", 1.0f, true, true},
                                           BrokenHullCase{"Never", 0.0f, true, false},
                                           BrokenHullCase{"CertainWithoutGuns", 1.0f, false, true}),
                         [](const auto& info) { return info.param.name; });

// A round of a machine gun, as the damage system names the operator.
class TestRound : public engine::MonoBehaviour, public Weapons::IBullet {};
// Does not implement IBullet, so it stands for a killer that is not a machine gun's round.
class TestTorpedo : public engine::MonoBehaviour {};

struct DestroyedCase {
    std::string name;
    bool byRound;
    bool thisShip;
    bool chainExplosions;
};

class MachineGunKill : public ::testing::TestWithParam<DestroyedCase> {};

// Only the signal is fired and the ship's health is not touched. The chain explosions therefore
// depend on two things in the signal: the killer is a round, and the destroyed unit is this very
// ship.
TEST_P(MachineGunKill, SetsOffTheChainExplosionsOnlyForARoundThatKilledThisShip) {
    const DestroyedCase& c = GetParam();
    ShipModelRig rig;
    // The cast gives both branches one type; the torpedo then converts to it by itself.
    engine::MonoBehaviour* slayer =
        c.byRound ? static_cast<engine::MonoBehaviour*>(engine::GameObject::Create("Round")->AddComponent<TestRound>())
                  : engine::GameObject::Create("Torpedo")->AddComponent<TestTorpedo>();
    // Only there to be named as the destroyed unit in the signal. The rig's ship hears the signal
    // as well and must not take it for its own.
    engine::GameObject* other = engine::GameObject::Create("OtherShip");
    Ship* otherShip = other->AddComponent<Ship>();
    Weapons::DamageOperationData data(1000);
    rig.bus->AbstractFire(Weapons::UnitDestroyedSignal(c.thisShip ? static_cast<IGameUnit*>(rig.ship) : otherShip,
                                                       Weapons::OwnerRef::Of(slayer), &data));
    EXPECT_EQ(rig.parts.ChainExplosions->activeSelf(), c.chainExplosions);
}

INSTANTIATE_TEST_SUITE_P(Cases, MachineGunKill,
                         ::testing::Values(DestroyedCase{"ByARound", true, true, true},
                                           DestroyedCase{"ARoundKilledAnother", true, false, false},
                                           DestroyedCase{"ByATorpedo", false, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST(Ship, AMachineGunKillWithoutChainExplosionsOnlyWarns) {
    ShipModelRig rig;
    Ship::Parts parts = rig.parts;
    // The part is optional: without it the ship logs a warning and carries on, where using the
    // null pointer would crash.
    parts.ChainExplosions = nullptr;
    rig.ship->SetParts(parts);
    kit::LogCapture log;
    Weapons::DamageOperationData data(1000);
    auto* round = engine::GameObject::Create("Round")->AddComponent<TestRound>();
    rig.bus->AbstractFire(Weapons::UnitDestroyedSignal(rig.ship, Weapons::OwnerRef::Of(round), &data));
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "_chainExplosions was not referenced, aborts vfx."));
}

// What the damage system hands over: a projectile's damage says where it
// struck (a flame column and a damage zone there), a plain damage does not.
TEST(Ship, TheDamageSystemsProjectileDamageShowsWhereItStruck) {
    ShipModelRig rig(1000);
    const engine::Vector3 bow = rig.unit->transform()->TransformPoint(engine::Vector3(0.0f, 0.0f, 70.0f));
    Weapons::DamageOperationData plain(200);
    rig.ship->SetCurrentHealthPoints(800);
    // Goes through the interface, whose call takes the damage system's data rather than the ship's
    // own operation that Hit uses. The health is lowered by hand first, from 1000 to 800 and then
    // to 600, to keep the same order.
    static_cast<Weapons::IHaveHealthPoints*>(rig.ship)->OnHealthChanged(plain);
    EXPECT_EQ(rig.wasHit, 1);
    // ShipWasHit was raised, but with no place of impact there is nowhere to put a flame.
    EXPECT_TRUE(rig.ship->FirePoints().empty());
    Weapons::ProjectileDamageData projectile(bow, 200);
    rig.ship->SetCurrentHealthPoints(600);
    static_cast<Weapons::IHaveHealthPoints*>(rig.ship)->OnHealthChanged(projectile);
    EXPECT_EQ(rig.wasHit, 2);
    EXPECT_EQ(rig.ship->FirePoints().size(), 1u);
    // Past the quarter second the zones take to change. Only the bow is cleared, which shows that
    // the world position was brought back into the ship's space.
    rig.Seconds(0.3f);
    EXPECT_EQ(Zones(*rig.hull), engine::Vector4(0.0f, 1.0f, 1.0f, 0.0f));
}

TEST(Ship, ItsNightLightsShowOnlyUnderADarkSky) {
    for (const bool dark : {true, false}) {
        ShipModelRig rig;
        // The sky is matched by its material's name, so DaySky, which is not in this list, counts
        // as light.
        rig.levelDefinition.darkSkyboxes = {"NightSky"};
        engine::GameObject* lights = rig.Effect("NightLights");
        Ship::Parts parts = rig.parts;
        parts.NightLights = lights;
        rig.ship->SetParts(parts);
        engine::Material* sky = engine::Material::Create(static_cast<engine::Shader*>(nullptr));
        sky->SetName(dark ? "NightSky" : "DaySky");
        // Set before the signal, because the ship looks at the sky when the level reports that it
        // is loaded.
        engine::RenderSettings::Active().skybox = sky;
        rig.bus->Fire(LevelLoadCompleteSignal{});
        EXPECT_EQ(lights->activeSelf(), dark) << (dark ? "night" : "day");
    }
}

TEST(Ship, APrecisionStrikeOnThisShipLightsItsExplosion) {
    ShipModelRig rig;
    // A strike without a target must neither light the explosion nor trip over the null.
    rig.bus->Fire(Weapons::PrecisionStrikeSignal(nullptr, nullptr));
    EXPECT_FALSE(rig.parts.PreciseExplosion->activeSelf());
    rig.bus->Fire(Weapons::PrecisionStrikeSignal(rig.ship, nullptr));
    EXPECT_TRUE(rig.parts.PreciseExplosion->activeSelf());
    EXPECT_TRUE(rig.parts.SinkingSmokes->activeSelf());
}

TEST(Ship, AModelWithoutItsNavalUnitFailsItsStartUp) {
    // The plain rig, since ShipModelRig would make the naval unit whose absence is tested.
    ShipRig rig;
    kit::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Wreck");
    object->AddComponent<Ship>();
    // The ship looks for its unit during start-up, so a single tick is enough to bring the error.
    rig.Ticks(1);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Wreck does not have $ShipGameUnit component attached to it."));
}

} // namespace
} // namespace Game::Units::Ship_test
