#include "game/battle/weapons/projectiles/BluePrintCurveProjectileBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/AudioJournal.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/CurveProjectileTemplates.h"
#include "game/battle/weapons/projectiles/testing/CurveShellRig.h"
#include "kit/tween/Tweens.h"

namespace Game::Weapons::BluePrintCurveProjectileBase_test {
namespace {

using Testing::CurveShellRig;
using engine::Vector3;

constexpr float Speed = 50.0f;

float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }

// Where a flight ends, how long it takes and which way it goes, for hits
// and misses at short and long range. A hit ends at the aim point itself
// and calls back exactly then; a miss comes down at sea level ten units
// beyond the aim point (seen from the shell) give or take the scatter,
// never calls back and splashes; the time is the distance to the unscattered
// end over the speed, and beyond the direct-shot distance the shell arcs.
TEST(CurveShellFlight, EndsWhereItWasAimedInItsTimeOnAnArcOrStraight) {
    struct Case {
        const char* name;
        bool hit;
        Vector3 from;
        Vector3 aim;
        float directShot;
        bool arc;
        // Distance of the unscattered end from the start.
        float distance;
        // Where the flight ends before any scatter.
        Vector3 end;
    };
    const std::vector<Case> cases = {
        {"a hit far away", true, {0, 6, 0}, {30, 2, 90}, 15, true, Distance({0, 6, 0}, {30, 2, 90}), {30, 2, 90}},
        {"a hit close by", true, {0, 6, 0}, {0, 2, 10}, 15, false, Distance({0, 6, 0}, {0, 2, 10}), {0, 2, 10}},
        {"a miss at sea level 200 out", false, {0, 0.5f, 0}, {0, 0, 200}, 15, true, 210.0f, {0, 0, 210}},
        // Beyond along the line from the shell, then down to sea level.
        {"a miss close by", false, {0, 6, 0}, {8, 0, 0}, 30, false, Distance({0, 6, 0}, {16, 0, 0}), {16, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveShellRig rig;
        BluePrintCurveProjectileBase* shell = rig.Spawn(c.from);
        ASSERT_NE(shell, nullptr);
        int hits = 0;
        int explosions = 0;
        shell->Exploded() += [&explosions] { ++explosions; };
        const float firedAt = rig.Now();
        float hitAt = -1.0f;
        shell->Fire(c.hit, c.aim, Speed, c.from, c.directShot, [&] {
            ++hits;
            hitAt = rig.Now();
        });

        EXPECT_EQ(shell->FlewArc(), c.arc);
        EXPECT_NEAR(shell->FlightDuration(), c.distance / Speed, 1e-3f);
        const Vector3 end = shell->FlightPath()[2];
        EXPECT_EQ(shell->FlightPath()[0], c.from);
        if (c.hit) {
            EXPECT_EQ(end, c.end);
        } else {
            EXPECT_EQ(end.y, 0.0f) << "a miss comes down at sea level";
            EXPECT_LE(std::abs(end.x - c.end.x), BluePrintCurveProjectileBase::MissScatterX);
            EXPECT_LE(std::abs(end.z - c.end.z), BluePrintCurveProjectileBase::MissScatterZ);
            EXPECT_NE(end, c.end) << "scattered";
        }

        rig.Seconds(shell->FlightDuration() - 0.1f);
        EXPECT_EQ(hits, 0) << "not before the flight ends";
        rig.Seconds(0.2f);
        if (c.hit) {
            EXPECT_EQ(hits, 1);
            EXPECT_NEAR(hitAt - firedAt, shell->FlightDuration(), 2 * CurveShellRig::Frame);
            EXPECT_LT(Distance(shell->transform()->position(), c.end), 1e-3f);
            EXPECT_EQ(explosions, 0) << "a hit raises nothing by itself";
        } else {
            rig.Seconds(CurveProjectileTemplates::SplashDuration + 0.2f);
            EXPECT_EQ(hits, 0);
            EXPECT_EQ(explosions, 1) << "the splash over, once";
        }
        EXPECT_EQ(rig.log.Count(kit::LogLevel::Error), 0u);
    }
}

// With no swing the arc stays in the vertical plane through muzzle and aim
// point: its middle point lies over the middle of the line, raised by the
// aim point's height plus a height drawn between the blueprint's two.
TEST(CurveShellFlight, WithoutSwingTheArcRisesStraightAboveTheMiddle) {
    CurveShellRig rig(CurveProjectileStatData(0.0f, 3.0f, 7.0f));
    const Vector3 from(5, 6, -4);
    const Vector3 aim(-20, 2, 120);
    for (int shot = 0; shot < 20; ++shot) {
        BluePrintCurveProjectileBase* shell = rig.Spawn(from);
        shell->Fire(true, aim, Speed, from, 15.0f, {});
        const Vector3 middle = shell->FlightPath()[1];
        const Vector3 between = (from + aim) * 0.5f;
        EXPECT_FLOAT_EQ(middle.x, between.x);
        EXPECT_FLOAT_EQ(middle.z, between.z);
        EXPECT_GE(middle.y - between.y, aim.y + 3.0f - 1e-4f);
        EXPECT_LE(middle.y - between.y, aim.y + 7.0f + 1e-4f);
        rig.provider->Despawn(shell, EnemyGunType::MidCannon);
    }
}

// The surfaces a flight meets on its way: land ends it at once, hit or
// miss, its hit unrun; water ends a miss once its splash has played; a
// hitting flight passes the water (the gun decided the hit, and a boat at
// the water line is aimed at the water itself), and anything else too.
TEST(CurveShellFlight, LandEndsItAtOnceWaterEndsAMissAfterTheSplashAndNothingElseStopsIt) {
    struct Case {
        const char* name;
        const char* tag;
        bool hit;
        bool explodes;
        float explodesAfterContact;
    };
    const std::vector<Case> cases = {
        {"a hit over land", "Land", true, true, 0.0f},
        {"a miss over land", "Land", false, true, 0.0f},
        {"a miss into the water", "Ocean", false, true, CurveProjectileTemplates::SplashDuration},
        {"a hit through the water", "Ocean", true, false, 0.0f},
        {"a hit through anything else", "Untagged", true, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveShellRig rig;
        rig.Wall(Vector3(0, 4, 50), c.tag);
        const Vector3 from(0, 4, 0);
        BluePrintCurveProjectileBase* shell = rig.Spawn(from);
        int hits = 0;
        float explodedAt = -1.0f;
        shell->Exploded() += [&] { explodedAt = rig.Now(); };
        shell->Fire(c.hit, Vector3(0, 4, 100), Speed, from, 200.0f, [&hits] { ++hits; });
        EXPECT_EQ(shell->IsHitting(), c.hit);

        // Straight along z at 50 units a second: the wall is met after about a second.
        float stoppedAt = -1.0f;
        float lastZ = shell->transform()->position().z;
        for (int i = 0; i < 200; ++i) {
            rig.Step();
            const float z = shell->transform()->position().z;
            if (stoppedAt < 0.0f && z == lastZ && z > 1.0f && z < 99.0f) {
                stoppedAt = rig.Now();
            }
            lastZ = z;
        }
        EXPECT_FALSE(shell->IsHitting());
        if (!c.explodes) {
            EXPECT_EQ(hits, 1);
            EXPECT_LT(explodedAt, 0.0f);
            EXPECT_NEAR(lastZ, 100.0f, 1e-3f) << "flew through";
            continue;
        }
        EXPECT_EQ(hits, 0);
        ASSERT_GT(stoppedAt, 0.0f) << "stopped at the wall";
        EXPECT_NEAR(lastZ, 50.0f, 2.0f);
        ASSERT_GT(explodedAt, 0.0f);
        EXPECT_NEAR(explodedAt - stoppedAt, c.explodesAfterContact, 3 * CurveShellRig::Frame);
    }
}

// The sounds: the launch as it is fired, the splash on the water, each with
// a pitch and volume drawn in the shell's ranges; without a splash effect
// the shell explodes in the step it touched the water.
TEST(CurveShellFlight, ItsSoundsAreDrawnInTheirRangesAndAMissingSplashEndsTheWaitAtOnce) {
    CurveShellRig rig;
    const Vector3 from(0, 6, 0);
    BluePrintCurveProjectileBase* shell = rig.Spawn(from);
    engine::GameObject* splash = shell->GetComponentInChildren<engine::ParticleSystem>(true)->gameObject();
    engine::Object::DestroyImmediate(splash);
    bool exploded = false;
    shell->Exploded() += [&exploded] { exploded = true; };
    auto& journal = rig.engine.Service<engine::AudioJournal>();
    journal.Clear();
    shell->Fire(false, Vector3(0, 0, 30), Speed, from, 5.0f, {});
    for (int i = 0; i < 400 && !exploded; ++i) {
        rig.Step();
    }
    ASSERT_TRUE(exploded);
    std::vector<std::string> clips;
    for (const engine::AudioJournal::Entry& entry : journal.Entries()) {
        if (entry.kind != engine::AudioJournal::Kind::PlayOneShot) {
            continue;
        }
        clips.push_back(entry.clip);
        EXPECT_GE(entry.pitch, shell->_pitchRange.x);
        EXPECT_LE(entry.pitch, shell->_pitchRange.y);
        EXPECT_GE(entry.volume, shell->_volumeRange.x);
        EXPECT_LE(entry.volume, shell->_volumeRange.y);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"EnemyShellFire", "EnemyShellSplash"}));
    const int64_t splashFrame = journal.Entries().back().frame;
    EXPECT_EQ(splashFrame, rig.engine.GetTime().frameCount) << "exploded in the frame of the splash sound";
}

// A shell used again starts with no listener of its earlier flight, and
// Deactivate drops the current ones.
TEST(CurveShellFlight, CreateAndDeactivateDropTheEarlierListeners) {
    CurveShellRig rig;
    BluePrintCurveProjectileBase* shell = rig.Spawn(Vector3(0, 5, 0));
    int earlier = 0;
    shell->Exploded() += [&earlier] { ++earlier; };
    shell->Create(Vector3(3, 5, 0), engine::Rotations::identity);
    EXPECT_EQ(shell->transform()->position(), Vector3(3, 5, 0));
    int later = 0;
    shell->Exploded() += [&later] { ++later; };
    shell->Exploded().SafeInvoke();
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(later, 1);
    shell->Deactivate();
    shell->Exploded().SafeInvoke();
    EXPECT_EQ(later, 1);
}

} // namespace
} // namespace Game::Weapons::BluePrintCurveProjectileBase_test
