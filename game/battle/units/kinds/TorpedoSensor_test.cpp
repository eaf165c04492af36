/*
 * Checks two sensors that take their size from a ship's capsule and the same configured ratio:
 * TorpedoSensor, which alerts its ship, and AttackSensor, which raises an event. The torpedo tests
 * build a SensorRig, call Initialize on its sensor, let bodies fly in through real physics steps
 * and count the alert signals collected from the bus. The attack tests call the trigger handler
 * directly and concentrate on when the size is applied, since that sensor waits for the
 * configuration while TorpedoSensor falls back to the default at once.
 */
#include "game/battle/units/kinds/TorpedoSensor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/AttackSensor.h"
#include "game/battle/units/world/testing/ShipRig.h"
#include "game/battle/units/world/testing/TestProjectile.h"
#include "game/battle/units/world/testing/TestUnits.h"
#include "game/core/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/web/WebRequestService.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Game::Units::TorpedoSensor_test {
namespace {

using testing::MakeProjectile;
using testing::ShipRig;
using testing::ShipSpec;

// A ship with its capsule hurt box and a sensor ball attached as the
// spawner attaches it.
struct SensorRig : ShipRig {
    ShipGameUnit* ship = nullptr;
    TorpedoSensor* sensor = nullptr;
    std::vector<CoreSignals::ShipAlertedSignal> alerts;
    // Declared last so that it is destroyed first: the handler writes to alerts, which must
    // outlive the subscription.
    kit::Disposable listening;

    // A height of 0 leaves the capsule out, for the test of a unit without one. Initialize is left
    // to each test, so that it can change the scale or choose another unit beforehand.
    explicit SensorRig(float capsuleHeight = 40.0f) {
        Core::PhysicsLayers::Apply(engine);
        ShipSpec spec;
        spec.MovePoints = {engine::Vector3(0.0f, 0.0f, 300.0f)};
        ship = MakeShip(spec);
        ship->gameObject()->SetLayer(Core::PhysicsLayers::Ship);
        if (capsuleHeight > 0.0f) {
            auto* capsule = ship->gameObject()->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(4.0f);
            capsule->SetHeight(capsuleHeight);
        }
        engine::GameObject* ball = engine::GameObject::Create("TorpedoSensor", ship->transform());
        ball->SetLayer(Core::PhysicsLayers::ShipAttachment);
        auto* trigger = ball->AddComponent<engine::SphereCollider>();
        // Radius 0.5 makes the ball 1 across, so the scale Initialize sets is also its diameter,
        // as long as the ship itself is unscaled.
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
        sensor = ball->AddComponent<TorpedoSensor>();
        // The handler holds this, so the rig must stay at its address while it is subscribed.
        listening = bus->Subscribe<CoreSignals::ShipAlertedSignal>(
            [this](const CoreSignals::ShipAlertedSignal& signal) { alerts.push_back(signal); });
    }
};

// The sensor's size: the ship capsule's height times the configured
// ratio (the configuration's default, 2, until it has started).
TEST(TorpedoSensorSize, IsTheCapsuleHeightTimesTheConfiguredRatio) {
    struct Case {
        const char* what;
        // The ratio is given as text, the form SetVariable takes; nullopt means no configuration
        // is started for the case.
        std::optional<std::string> ratio;
        float capsuleHeight;
        float scale;
    };
    // Worked out: 40 * 3 = 120, 100 * 0.5 = 50, and 40 * 2 = 80 with the default ratio.
    const Case cases[] = {
        {"ratio 3, capsule 40", "3", 40.0f, 120.0f},
        {"ratio 0.5, capsule 100", "0.5", 100.0f, 50.0f},
        {"before the configuration", std::nullopt, 40.0f, 80.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the rig, so the configuration is ready when Initialize reads the ratio
        // and outlives the rig at the end of each pass.
        std::optional<Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed> bed;
        if (c.ratio) {
            bed.emplace();
            bed->SetVariable("CoreGameConfiguration", "TorpedoSensorScaleRelativeToShipCollider", *c.ratio);
            ASSERT_TRUE(bed->Start());
        }
        SensorRig rig(c.capsuleHeight);
        rig.sensor->Initialize(*rig.ship);
        EXPECT_EQ(rig.sensor->transform()->localScale(), engine::Vector3(c.scale));
        EXPECT_EQ(rig.sensor->Unit(), rig.ship);
    }
}

TEST(TorpedoSensorSize, WithoutACapsuleItIsAnErrorAndTheModelsSizeStays) {
    kit::LogCapture log;
    SensorRig rig(0.0f);
    // A size unlike the usual 1, so that a scale left alone can be told from one that was reset.
    rig.sensor->transform()->SetLocalScale(engine::Vector3(7.0f));
    rig.sensor->Initialize(*rig.ship);
    EXPECT_EQ(rig.sensor->transform()->localScale(), engine::Vector3(7.0f));
    // The capture starts before the rig is built, so a single entry also shows that building it
    // logs nothing.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, kit::LogLevel::Error);
}

// A projectile flying into the sensor puts its ship on alert; every one
// that enters does. A ship already destroyed hears nothing, nor does a
// unit that is no ship; what enters without being a projectile is nothing.
TEST(TorpedoSensorAlert, EachProjectileEnteringAlertsALiveShip) {
    struct Case {
        const char* what;
        bool destroyed;
        bool projectile;
        size_t alerts;
    };
    const Case cases[] = {
        {"a live ship, two torpedoes", false, true, 2},
        {"a destroyed ship", true, true, 0},
        {"not a projectile", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SensorRig rig;
        rig.sensor->Initialize(*rig.ship); // 80 across
        // Set after Initialize on purpose: the sensor reads the flag when something enters, not
        // when it is set up.
        rig.ship->IsDamaged = c.destroyed;
        // One body from each side, aimed at the centre. At 120 a second from 120 away, a body's
        // centre reaches the sensor's edge, 40 out, after 80 / 120 = 0.67 s, so the 1.2 s run
        // leaves time for both to enter.
        for (float x : {-120.0f, 120.0f}) {
            if (c.projectile) {
                testing::TestProjectile* torpedo =
                    MakeProjectile(engine::Vector3(x, 0.0f, 0.0f), engine::Vector3(-x, 0.0f, 0.0f));
                torpedo->gameObject()->SetLayer(Core::PhysicsLayers::Projectile);
            } else {
                // Takes the torpedo's start and velocity but carries no IProjectile; without
                // gravity it keeps to the sensor's height.
                engine::GameObject* crate = engine::GameObject::Create("Crate");
                crate->transform()->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
                auto* body = crate->AddComponent<engine::Rigidbody>();
                body->SetUseGravity(false);
                body->SetVelocity(engine::Vector3(-x, 0.0f, 0.0f));
                crate->AddComponent<engine::SphereCollider>();
            }
        }
        rig.Seconds(1.2f);
        ASSERT_EQ(rig.alerts.size(), c.alerts);
        for (const CoreSignals::ShipAlertedSignal& alert : rig.alerts) {
            EXPECT_EQ(alert.ShipGameUnit, rig.ship);
            EXPECT_NE(alert.AlertingProjectile, nullptr);
        }
    }
}

TEST(TorpedoSensorAlert, ASensorOnAUnitThatIsNoShipIgnoresEverything) {
    SensorRig rig;
    CoreGameUnit* mine = testing::MakeUnit(UnitType::NavalMine, UnitBehaviour::Enemy, UnitNavigationSpace::Static);
    // The capsule gives the sensor a size, so what is tested is the missing ship, not the missing
    // capsule. At the default ratio it is 10 * 2 = 20 across, and the projectile's centre gets to
    // its edge after about 110 / 120 = 0.92 s, inside the run below.
    mine->gameObject()->AddComponent<engine::CapsuleCollider>()->SetHeight(10.0f);
    rig.sensor->Initialize(*mine);
    EXPECT_EQ(rig.sensor->Unit(), nullptr);
    MakeProjectile(engine::Vector3(-120.0f, 0.0f, 0.0f), engine::Vector3(120.0f, 0.0f, 0.0f))
        ->gameObject()
        ->SetLayer(Core::PhysicsLayers::Projectile);
    rig.Seconds(1.2f);
    EXPECT_TRUE(rig.alerts.empty());
}

// The destroyer's sensor raises its event for what is tagged "Torpedo" only,
// and takes its size once the configuration has started.
TEST(AttackSensor, RaisesForTorpedoesOnlyAndIsSizedOnceTheConfigurationHasStarted) {
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    bed.SetVariable("CoreGameConfiguration", "TorpedoSensorScaleRelativeToShipCollider", "3");
    // Built but not yet finished, so Initialize finds no ratio and has to put the sizing off.
    bed.Build();
    engine::GameObject* destroyer = engine::GameObject::Create("Destroyer");
    auto* hull = destroyer->AddComponent<engine::CapsuleCollider>();
    hull->SetHeight(60.0f);
    engine::GameObject* ball = engine::GameObject::Create("AttackSensor", destroyer->transform());
    ball->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* sensor = ball->AddComponent<AttackSensor>();
    sensor->shipCollider = hull;
    sensor->Initialize();
    hull->SetHeight(10.0f); // read at once: a later change plays no part
    bed.Tick();
    EXPECT_EQ(ball->transform()->localScale(), engine::Vector3(1.0f)) << "waiting for the configuration";
    // Loading needs a varying number of ticks, so this polls, but at most 600 times; the assertion
    // after it tells a load that never finished from a wrong size.
    for (int i = 0; i < 600 && !bed.Config().InitFinished(); ++i) {
        bed.Tick();
        bed.Engine().Service<engine::WebRequestService>().WaitForActivity(20);
    }
    ASSERT_TRUE(bed.Config().InitFinished());
    // One more tick lets the waiting sensor see that the configuration has finished.
    bed.Tick();
    // 60 * 3, from the height at Initialize; the later height of 10 would have given 30.
    EXPECT_EQ(ball->transform()->localScale(), engine::Vector3(180.0f));

    int detected = 0;
    sensor->OnTorpedoDetected() += [&detected] { ++detected; };
    // Each object's name equals its tag, but what is compared is the tag. The handler is called
    // directly, so neither layers nor physics steps play a part.
    for (const char* tag : {"Torpedo", "Untagged", "Ocean"}) {
        engine::GameObject* other = engine::GameObject::Create(tag);
        other->SetTag(tag);
        sensor->OnTriggerEnter(other->AddComponent<engine::SphereCollider>());
    }
    EXPECT_EQ(detected, 1);
}

TEST(AttackSensor, WithoutAShipColliderItIsAnErrorAndKeepsItsSize) {
    engine::Engine engine;
    kit::LogCapture log;
    engine::GameObject* ball = engine::GameObject::Create("AttackSensor");
    auto* sensor = ball->AddComponent<AttackSensor>();
    sensor->Initialize();
    // Gives any sizing that was put off a chance to run before the scale is checked.
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(ball->transform()->localScale(), engine::Vector3(1.0f));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, kit::LogLevel::Error);
}

} // namespace
} // namespace Game::Units::TorpedoSensor_test
