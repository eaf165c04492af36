// The sea's decorations: the patrol ship's waypoint loop, the effects that
// switch at the sea's surface and thin out with distance, and the distant
// burst's sound and splash.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/environment/NavigateShip.h"
#include "game/battle/flow/environment/ParticleEmitByCollision.h"
#include "game/battle/flow/environment/ParticleEmitCtrlByDistance.h"
#include "game/battle/flow/environment/ParticlesControl.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::SceneDecorations_test {
namespace {

// One step of a tenth of a second, so the frame counts below read as tenths: Run(12, Dt) is 1.2 s.
// The distance tests step at 1/60 s instead, because what they check is counted in frames.
constexpr float Dt = 0.1f;

// Needs a real agent that moves, since the waypoint index advances only when the ship comes near
// its destination. The test first checks what the agent is given on the first frame, then sails a
// full lap to see the index wrap.
TEST(NavigateShip, SailsItsWaypointsInALoopAndEasesOffItsStartingAcceleration) {
    engine::Engine engine;
    engine::GameObject* ship = engine::GameObject::Create("PatrolBoat");
    auto* agent = ship->AddComponent<engine::NavMeshAgent>();
    std::vector<engine::GameObject*> points;
    // Three corners of a square with sides of 150. The closing leg from the last point back to the
    // first is its diagonal, about 212, so the wrap is also the longest leg.
    for (engine::Vector3 at : {engine::Vector3(0, 0, 150), engine::Vector3(150, 0, 150), engine::Vector3(150, 0, 0)}) {
        points.push_back(engine::GameObject::Create("Waypoint" + std::to_string(points.size())));
        points.back()->transform()->SetPosition(at);
    }
    engine::GameObject* patrol = engine::GameObject::Create("Patrol");
    // The object stays inactive until the ship, the turning speed and the waypoints are set, so
    // the component wakes with its fields filled.
    patrol->SetActive(false);
    auto* navigate = patrol->AddComponent<NavigateShip>();
    navigate->ship = ship;
    navigate->angularSpeed = 90.0f;
    for (engine::GameObject* point : points) {
        navigate->wayPoints.emplace_back(point);
    }
    patrol->SetActive(true);
    engine.Run(1, Dt);
    // The highest index, not the number of points: three waypoints give 2.
    EXPECT_EQ(navigate->maxWaypoint, 2);
    EXPECT_EQ(agent->destination(), points[0]->transform()->position());
    EXPECT_FALSE(agent->autoBraking);
    // The test sets neither the stopping distance nor the speed, so both tens come from the
    // component. Only the 90 for turning was set above.
    EXPECT_EQ(agent->stoppingDistance, 10.0f);
    EXPECT_EQ(agent->speed, 10.0f);
    EXPECT_EQ(agent->angularSpeed, 90.0f);
    EXPECT_EQ(agent->acceleration, 10.0f) << "at its speed's rate until it is under way";
    engine.Run(12, Dt);
    // 13 frames, or 1.3 s, have passed by now; the acceleration has dropped from the speed's value
    // of 10 to 2.
    EXPECT_EQ(agent->acceleration, 2.0f);

    std::vector<int> visited;
    // Four changes of waypoint take legs of 150, 150, 150 and 212, about 66 s at a speed of 10.
    // The limit of 1500 frames is 150 s, which leaves room for turning and picking up speed, and a
    // ship that gets stuck fails the comparison below and does not hang the test.
    for (int frame = 0; frame < 1500 && visited.size() < 4; ++frame) {
        const int before = navigate->currentWp;
        engine.Run(1, Dt);
        if (navigate->currentWp != before) {
            visited.push_back(navigate->currentWp);
            // The index and the agent's destination have to change in the same frame; otherwise
            // the ship would still be heading for the point it has just reached.
            EXPECT_EQ(agent->destination(), points[static_cast<size_t>(navigate->currentWp)]->transform()->position());
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1})) << "after the last, the first";
}

// With one waypoint the next index is again 0, so currentWp cannot show whether the ship is still
// being sent. The destination and the path it still has after many arrivals show it.
TEST(NavigateShip, ALoopOfOneWaypointKeepsSendingTheShipThere) {
    engine::Engine engine;
    engine::GameObject* ship = engine::GameObject::Create("PatrolBoat");
    auto* agent = ship->AddComponent<engine::NavMeshAgent>();
    engine::GameObject* point = engine::GameObject::Create("Waypoint");
    point->transform()->SetPosition({0, 0, 30});
    engine::GameObject* patrol = engine::GameObject::Create("Patrol");
    patrol->SetActive(false);
    auto* navigate = patrol->AddComponent<NavigateShip>();
    navigate->ship = ship;
    navigate->wayPoints.emplace_back(point);
    patrol->SetActive(true);
    engine.Run(200, Dt);
    EXPECT_EQ(navigate->currentWp, 0);
    EXPECT_EQ(agent->destination(), point->transform()->position());
    EXPECT_TRUE(agent->hasPath());
    // In 20 s at a speed of 10 a ship that sailed straight on would end about 170 beyond the
    // point. The bound of 40 leaves room for overshooting and turning back.
    EXPECT_LT(glm::length(ship->transform()->position() - point->transform()->position()), 40.0f) << "it stays near";
}

// An emitter that starts at its anchor, a rate of 100 over time, over
// distance and in a burst, with two trail objects.
struct EmitterRig {
    // Declared first because the initialisers below create game objects, which need an engine.
    // Members are destroyed in reverse, so it also goes last.
    engine::Engine engine;
    engine::GameObject* wake = engine::GameObject::Create("Wake");
    engine::GameObject* tiers[2] = {engine::GameObject::Create("Tier1", wake->transform()),
                                    engine::GameObject::Create("Tier2", wake->transform())};
    engine::ParticleSystem* effect = nullptr;
    ParticleEmitCtrlByDistance* control = nullptr;

    // All three emissions start at 100, so a changed value reads as the factor in percent, and the
    // two that the type does not select show whether they were left alone.
    explicit EmitterRig(ParticleEmitCtrlByDistance::EmissionType type) {
        wake->SetActive(false);
        effect = wake->AddComponent<engine::ParticleSystem>();
        effect->emission().rateOverTime = 100.0f;
        effect->emission().rateOverDistance = 100.0f;
        effect->emission().bursts = {{0.0f, 100}};
        control = wake->AddComponent<ParticleEmitCtrlByDistance>();
        control->_emissionType = type;
        control->_useInitialPositionAsAnchor = true;
        for (engine::GameObject* tier : tiers) {
            control->_trailTiers.emplace_back(tier);
        }
        // The emitter has not been moved yet, so the initial position it takes as its anchor is
        // the origin.
        wake->SetActive(true);
    }
    // Moves the emitter out and lets one refresh pass.
    void At(float distance) {
        // With the anchor at the origin and movement along z only, z is the distance itself.
        wake->transform()->SetPosition({0.0f, 0.0f, distance});
        // The distance is checked every 15 frames, so 15 frames in a row hold one check wherever
        // the count stood before.
        engine.Run(15, 1.0f / 60.0f);
    }
    // False as soon as either one is hidden, so a test that needs both hidden asks each of them.
    bool TiersShown() const { return tiers[0]->activeSelf() && tiers[1]->activeSelf(); }
};

TEST(ParticleEmitCtrlByDistance, TheFactorRunsFromTheNearToTheFarDistance) {
    struct Case {
        float distance;
        engine::Vector2 range;
        float factor;
    };
    // The expected value is (far - distance) / (far - near), held between 0 and 1: 100 in 50 to
    // 150 gives 50 / 100 = 0.5, and 250 in 0 to 200 would give -0.25 but counts as 0. The last
    // case has a range of no width, where the division has no answer and 0 is expected.
    for (const Case& c : {Case{0.0f, {0, 200}, 1.0f}, Case{100.0f, {0, 200}, 0.5f}, Case{195.0f, {0, 200}, 0.025f},
                          Case{250.0f, {0, 200}, 0.0f}, Case{50.0f, {50, 150}, 1.0f}, Case{100.0f, {50, 150}, 0.5f},
                          Case{100.0f, {80, 80}, 0.0f}}) {
        EXPECT_FLOAT_EQ(ParticleEmitCtrlByDistance::Factor(c.distance, c.range), c.factor) << c.distance;
    }
}

TEST(ParticleEmitCtrlByDistance, ARateOverTimeThinsOutKeepsItsFloorAndStopsAtTheDisappearDistance) {
    EmitterRig rig(ParticleEmitCtrlByDistance::EmissionType::rateOverLifeTime);
    rig.wake->transform()->SetPosition({0.0f, 0.0f, 100.0f});
    // One frame short of the first check, so the rate is still the full 100 although the emitter
    // is already 100 away.
    rig.engine.Run(14, 1.0f / 60.0f);
    EXPECT_EQ(rig.effect->emission().rateOverTime, 100.0f) << "checked every 15 frames";
    rig.engine.Run(1, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(rig.effect->emission().rateOverTime, 50.0f);
    rig.At(195.0f);
    // The floor does not raise the rate to 10. A result below it is not applied at all, so the 50
    // from the check before stays.
    EXPECT_FLOAT_EQ(rig.effect->emission().rateOverTime, 50.0f) << "2.5 would be under the floor of 10";
    EXPECT_TRUE(rig.TiersShown());
    rig.At(400.0f);
    // Past the disappear distance the floor no longer counts: the rate becomes 0 and the trail
    // objects are switched off.
    EXPECT_EQ(rig.effect->emission().rateOverTime, 0.0f);
    EXPECT_FALSE(rig.tiers[0]->activeSelf());
    EXPECT_FALSE(rig.tiers[1]->activeSelf());
    rig.At(0.0f);
    EXPECT_FLOAT_EQ(rig.effect->emission().rateOverTime, 100.0f) << "back at the anchor";
    EXPECT_FALSE(rig.tiers[0]->activeSelf()) << "nothing shows the trail again";
}

TEST(ParticleEmitCtrlByDistance, BurstsAreTruncatedAndARateOverDistanceKeepsItsLastRateBeyondTheEnd) {
    EmitterRig bursts(ParticleEmitCtrlByDistance::EmissionType::bursts);
    bursts.At(99.0f);
    // The factor at 99 is 101 / 200 = 0.505. A burst's count is a whole number, so 50.5 loses its
    // fraction and is not rounded to 51.
    EXPECT_EQ(bursts.effect->emission().bursts.front().count, 50) << "50.5 truncated";
    bursts.At(500.0f);
    EXPECT_EQ(bursts.effect->emission().bursts.front().count, 0);

    EmitterRig trail(ParticleEmitCtrlByDistance::EmissionType::rateOverDistance);
    trail.At(150.0f);
    // (200 - 150) / 200 = 0.25 of the 100 set by the rig.
    EXPECT_FLOAT_EQ(trail.effect->emission().rateOverDistance, 25.0f);
    EXPECT_EQ(trail.effect->emission().rateOverTime, 100.0f) << "only its own rate";
    trail.At(420.0f);
    // Unlike the rate over time, which drops to 0 out here, this rate keeps the 25 of the last
    // check; only the trail objects go.
    EXPECT_FLOAT_EQ(trail.effect->emission().rateOverDistance, 25.0f);
    EXPECT_FALSE(trail.TiersShown());
}

TEST(ParticleEmitCtrlByDistance, AnAnchorTransformOrNoneAtAll) {
    EmitterRig rig(ParticleEmitCtrlByDistance::EmissionType::rateOverLifeTime);
    rig.control->_useInitialPositionAsAnchor = false;
    rig.At(150.0f);
    EXPECT_EQ(rig.effect->emission().rateOverTime, 100.0f) << "no anchor: distance 0";
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform()->SetPosition({0.0f, 0.0f, 50.0f});
    rig.control->_initialAnchorTransform = anchor->transform();
    // The emitter does not move this time. The anchor given above is picked up at the next check,
    // and the distance becomes 150 - 50 = 100, which halves the rate.
    rig.At(150.0f);
    EXPECT_FLOAT_EQ(rig.effect->emission().rateOverTime, 50.0f);
}

TEST(ParticleEmitByCollision, TheEffectSwitchesEachTimeItsObjectMeetsTheSeasSurface) {
    engine::Engine engine;
    engine::GameObject* drop = engine::GameObject::Create("Drop");
    // The particle system sits on a child, so the component can reach it only through _ps.
    auto* effect = engine::GameObject::Create("Spray", drop->transform())->AddComponent<engine::ParticleSystem>();
    auto* spray = drop->AddComponent<ParticleEmitByCollision>();
    spray->_ps = effect;
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    // The tag is what tells the two colliders apart; the sea and the land are otherwise set up
    // alike.
    sea->SetTag("Ocean");
    auto* surface = sea->AddComponent<engine::BoxCollider>();
    auto* land = engine::GameObject::Create("Land")->AddComponent<engine::BoxCollider>();
    ASSERT_TRUE(effect->isPlaying());
    // The trigger is called directly, so no physics step or frame is needed. Each meeting with the
    // sea flips the state: playing, stopped, unchanged by the land, playing again.
    spray->OnTriggerEnter(surface);
    EXPECT_FALSE(effect->isPlaying());
    spray->OnTriggerEnter(land);
    EXPECT_FALSE(effect->isPlaying()) << "not the sea";
    spray->OnTriggerEnter(surface);
    EXPECT_TRUE(effect->isPlaying());
}

// A distant gun's burst of 5, its sound on the first child, the splash
// template and the main camera at the origin looking along +z.
struct BurstRig {
    engine::Engine engine;
    engine::GameObject* gun = engine::GameObject::Create("DistantGun");
    engine::ParticleSystem* effect = nullptr;
    engine::GameObject* splash = engine::GameObject::Create("ShotSplash");
    ParticlesControl* control = nullptr;

    BurstRig() {
        // A fixed seed makes the splash land in the same place on each run, though the test checks
        // only the limits of that place.
        kit::EngineRandom::Shared().InitState(5);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // The template does not start by itself, so a copy found playing was started by the
        // control.
        splash->AddComponent<engine::ParticleSystem>()->main().playOnAwake = false;
        gun->SetActive(false);
        effect = gun->AddComponent<engine::ParticleSystem>();
        effect->main().loop = false;
        effect->main().duration = 1.0f;
        effect->main().startLifetime = 2.0f;
        effect->emission().rateOverTime = 0.0f;
        // With no rate over time and no loop, all the particles come from this burst. The count is
        // 5 from the start until they die together after 2 s, then 0.
        effect->emission().bursts = {{0.0f, 5}};
        engine::GameObject* sound = engine::GameObject::Create("Boom", gun->transform());
        auto* boom = sound->AddComponent<engine::AudioSource>();
        boom->playOnAwake = false;
        boom->clip = engine::AudioClip::Create("DistantBoom", 1.5f);
        control = gun->AddComponent<ParticlesControl>();
        control->shotSplash = splash;
        gun->SetActive(true);
    }
    // A running total since the engine started, so a second burst shows as 2.
    size_t Sounds() { return engine.Service<engine::AudioJournal>().Count(engine::AudioJournal::Kind::Play); }
    std::vector<engine::GameObject*> Splashes() {
        std::vector<engine::GameObject*> found;
        for (engine::ParticleSystem* system : engine::Object::FindObjectsOfType<engine::ParticleSystem>()) {
            // The suffix marks a copy, which keeps the template and the gun's own effect out of
            // the result.
            if (system->gameObject()->name() == "ShotSplash(Clone)") {
                found.push_back(system->gameObject());
            }
        }
        return found;
    }
};

// The sound comes when all five particles are alive. At 1.2 s they still are, so the second check
// covers a control that would sound again on each frame of a complete burst.
TEST(ParticlesControl, ACompleteBurstSoundsOnceAndThrowsOneSplashEightSecondsLater) {
    BurstRig rig;
    rig.engine.Run(2, Dt);
    EXPECT_EQ(rig.effect->particleCount(), 5);
    EXPECT_EQ(rig.Sounds(), 1u);
    rig.engine.Run(10, Dt);
    EXPECT_EQ(rig.Sounds(), 1u) << "one burst, one sound, however long it stays complete";

    rig.engine.Run(68, Dt);
    EXPECT_TRUE(rig.Splashes().empty()) << "7.9 s";
    // 82 frames have now run. The sound came in the first of them, so this is 8.1 s after it, just
    // past the delay.
    rig.engine.Run(2, Dt);
    const std::vector<engine::GameObject*> splashes = rig.Splashes();
    ASSERT_EQ(splashes.size(), 1u);
    const engine::Vector3 at = splashes.front()->transform()->position();
    // The camera stands at the origin and looks along +z, so the splash's world position is also
    // its offset from the camera: x to the side, z ahead, y below.
    EXPECT_GE(at.x, -5.0f);
    EXPECT_LE(at.x, 5.0f);
    EXPECT_GE(at.z, 2.0f);
    EXPECT_LE(at.z, 14.0f);
    EXPECT_EQ(at.z, static_cast<float>(static_cast<int>(at.z))) << "whole units ahead";
    EXPECT_FLOAT_EQ(at.y, -2.0f);
    EXPECT_TRUE(splashes.front()->GetComponent<engine::ParticleSystem>()->isPlaying());
    rig.engine.Run(31, Dt);
    EXPECT_TRUE(rig.Splashes().empty()) << "gone after 3 s";

    // Once the burst's particles are gone it is armed again.
    rig.effect->Play();
    rig.engine.Run(2, Dt);
    EXPECT_EQ(rig.Sounds(), 2u);
}

} // namespace
} // namespace Game::SceneDecorations_test
