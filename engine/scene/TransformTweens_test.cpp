#include "engine/scene/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Sequence.h"
#include "kit/tween/Tweens.h"

namespace engine::TransformTweens_test {
namespace {

constexpr float kDt = 0.25f; // exact in binary, so times add up

using testing::ExpectNear;

struct TweenRig {
    Engine engine;
    Transform* t = GameObject::Create("Shell")->transform();
    // The tween first moves in the frame after it was made: n steps are n x kDt.
    void Step(int frames = 1) { engine.Run(frames, kDt); }
};

// --- paths ------------------------------------------------------------------

struct PathCase {
    const char* what;
    std::vector<Vector3> waypoints;
    PathOptions options;
    // Positions after 1, 2, 3 and 4 steps of a 1 s linear tween.
    Vector3 at[4];
    float tolerance;
};

class PathTweenTimes : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTweenTimes, PositionsAtKnownTimes) {
    const PathCase& c = GetParam();
    TweenRig rig;
    TransformTweens::DOPath(rig.t, c.waypoints, 1.0f, c.options).SetEase(kit::Ease::Linear);
    for (int i = 0; i < 4; ++i) {
        rig.Step();
        ExpectNear(rig.t->position(), c.at[i], c.tolerance);
    }
    EXPECT_FALSE(kit::Tweens::IsTweening(rig.t)) << c.what;
}

PathOptions Closed() {
    PathOptions o;
    o.closed = true;
    return o;
}
PathOptions BySegment() {
    PathOptions o;
    o.constantSpeed = false;
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathTweenTimes,
    ::testing::Values(
        // Equal distances in equal times along a line whose points are not
        // evenly spaced.
        PathCase{"a line at constant speed", {{10, 0, 0}, {40, 0, 0}}, {}, {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}},
                 0.05f},
        // The same line by segments: half the time on the short first one
        // (each point is the Catmull-Rom formula at t = 0.5 of its segment).
        PathCase{"a line by segments", {{10, 0, 0}, {40, 0, 0}}, BySegment(),
                 {{3.125f, 0, 0}, {10, 0, 0}, {25.625f, 0, 0}, {40, 0, 0}}, 1e-3f},
        // A first waypoint at the start itself is not a segment of its own.
        PathCase{"a shell's arc from its muzzle", {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, BySegment(),
                 {{4.375f, 5.625f, 0}, {10, 10, 0}, {15.625f, 5.625f, 0}, {20, 0, 0}}, 1e-3f},
        // A closed square: half way round is the far corner, and it ends at home.
        PathCase{"a closed square", {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, Closed(),
                 {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}}, 0.05f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PathTween, LooksAheadAlongThePath) {
    TweenRig rig;
    PathOptions options;
    options.orientation = PathOrientation::ToPath;
    TransformTweens::DOPath(rig.t, {{10, 0, 0}, {10, 0, 10}}, 1.0f, options).SetEase(kit::Ease::Linear);
    rig.Step();
    // Heading +x on the first leg...
    EXPECT_NEAR(Vectors::Angle(rig.t->forward(), Vectors::right), 0.0f, 8.0f);
    rig.Step(3);
    // ... and +z at the end of the second.
    EXPECT_NEAR(Vectors::Angle(rig.t->forward(), Vectors::forward), 0.0f, 8.0f);
}

TEST(PathTween, TakesTheOptionsOfEveryTween) {
    TweenRig rig;
    rig.t->SetPosition({5, 0, 0});
    int laps = 0;
    // Relative waypoints, a delay, endless restart loops on a closed path.
    TransformTweens::DOPath(rig.t, {{10, 0, 0}, {10, 0, 10}}, 1.0f, Closed())
        .SetRelative()
        .SetEase(kit::Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(-1)
        .OnStepComplete([&laps] { ++laps; });
    rig.Step(2);
    ExpectNear(rig.t->position(), {5, 0, 0}, 1e-4f); // still in its delay
    rig.Step(4);
    EXPECT_EQ(laps, 1);
    ExpectNear(rig.t->position(), {5, 0, 0}, 1e-3f); // back home after the lap
    rig.Step(2);
    EXPECT_GT(rig.t->position().x, 10.0f);

    EXPECT_EQ(kit::Tweens::Kill(rig.t), 1);
    const Vector3 stopped = rig.t->position();
    rig.Step(4);
    EXPECT_EQ(rig.t->position(), stopped);
}

TEST(PathTween, InASequenceAndHarmlessOnceItsObjectIsGone) {
    TweenRig rig;
    bool hit = false;
    kit::Tweens::Sequence()
        .Append(TransformTweens::DOPath(rig.t, {{0, 5, 0}, {0, 0, 10}}, 1.0f).SetEase(kit::Ease::Linear))
        .AppendCallback([&hit] { hit = true; });
    rig.Step(4);
    EXPECT_TRUE(hit);
    ExpectNear(rig.t->position(), {0, 0, 10}, 1e-4f);

    TransformTweens::DOPath(rig.t, {{50, 0, 0}}, 1.0f);
    rig.Step();
    Object::Destroy(rig.t->gameObject());
    rig.Step(8);
    EXPECT_FALSE(TransformTweens::DOPath(nullptr, {{1, 0, 0}}, 1.0f).IsActive());
}

// --- punches and shakes -----------------------------------------------------

struct PunchCase {
    const char* what;
    int vibrato;
    float elasticity;
    int swingsOut;  // steps that read above rest
    int swingsBack; // steps that read below rest
};

class PunchReturnsToRest : public ::testing::TestWithParam<PunchCase> {};

TEST_P(PunchReturnsToRest, AndSwingsAsTold) {
    const PunchCase& c = GetParam();
    Engine engine;
    Transform* t = GameObject::Create("Button")->transform();
    t->SetLocalScale({2, 2, 2});
    TransformTweens::DOPunchScale(t, {1, 1, 0}, 1.0f, c.vibrato, c.elasticity).SetEase(kit::Ease::Linear);
    int out = 0;
    int back = 0;
    float highest = 2.0f;
    for (int i = 0; i < 100; ++i) {
        engine.Tick(0.01f);
        const float x = t->localScale().x;
        highest = std::max(highest, x);
        out += x > 2.0f + 1e-4f ? 1 : 0;
        back += x < 2.0f - 1e-4f ? 1 : 0;
        EXPECT_FLOAT_EQ(t->localScale().z, 2.0f);
    }
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2)) << c.what; // exactly at rest
    EXPECT_NEAR(highest, 3.0f, 0.01f) << c.what;          // the first swing goes all the way
    EXPECT_EQ(out > 0, c.swingsOut > 0) << c.what;
    EXPECT_EQ(back > 0, c.swingsBack > 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Punches, PunchReturnsToRest,
                         ::testing::Values(PunchCase{"one swing (no vibration)", 0, 0.0f, 1, 0},
                                           PunchCase{"swings, never past rest", 4, 0.0f, 1, 0},
                                           PunchCase{"swings both ways", 4, 1.0f, 1, 1}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PunchTween, RotationSwingsOnceAndComesBack) {
    Engine engine;
    Transform* t = GameObject::Create("Paratrooper")->transform();
    t->SetLocalEulerAngles({0, 90, 0});
    const Quaternion rest = t->localRotation();
    TransformTweens::DOPunchRotation(t, {30, 30, 30}, 1.0f, 0, 0.0f);
    engine.Run(50, 0.01f);
    EXPECT_GT(Rotations::Angle(t->localRotation(), rest), 20.0f);
    engine.Run(51, 0.01f);
    EXPECT_LT(Rotations::Angle(t->localRotation(), rest), 1e-3f);
}

TEST(ShakeTween, ComesBackAndShakesTheSameWayForTheSameSeed) {
    auto run = [](int seed) {
        Engine engine;
        kit::EngineRandom::Shared().InitState(seed);
        Transform* t = GameObject::Create("Camera")->transform();
        TransformTweens::DOShakePosition(t, 1.0f, {1, 1, 0}, 10).SetEase(kit::Ease::Linear);
        std::vector<Vector3> seen;
        float largest = 0.0f;
        for (int i = 0; i < 20; ++i) {
            engine.Tick(0.05f);
            seen.push_back(t->localPosition());
            largest = std::max(largest, glm::length(t->localPosition()));
            EXPECT_FLOAT_EQ(t->localPosition().z, 0.0f);
        }
        EXPECT_EQ(t->localPosition(), Vector3(0.0f));
        EXPECT_GT(largest, 0.2f);
        EXPECT_LE(largest, std::sqrt(2.0f) + 1e-4f);
        return seen;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

// --- moves, turns, scales -----------------------------------------------------

TEST(TransformTweens, MoveTurnAndScaleEndWhereTold) {
    TweenRig rig;
    Transform* child = GameObject::Create("Turret", rig.t)->transform();
    rig.t->SetPosition({0, 0, 10});
    rig.t->SetEulerAngles({0, 350, 0});
    TransformTweens::DOMove(rig.t, {0, 0, 20}, 1.0f).SetEase(kit::Ease::Linear);
    TransformTweens::DORotate(rig.t, {0, 10, 0}, 1.0f).SetEase(kit::Ease::Linear);
    TransformTweens::DOLocalMove(child, {0, 2, 0}, 1.0f);
    TransformTweens::DOScale(child, 3.0f, 1.0f);
    rig.Step(2);
    ExpectNear(rig.t->position(), {0, 0, 15}, 1e-4f);
    // The short way from 350 to 10 passes through 0, not 180.
    EXPECT_NEAR(Rotations::Angle(rig.t->rotation(), Rotations::identity), 0.0f, 1e-2f);
    rig.Step(2);
    EXPECT_NEAR(rig.t->eulerAngles().y, 10.0f, 1e-3f);
    ExpectNear(child->localPosition(), {0, 2, 0}, 1e-5f);
    ExpectNear(child->localScale(), {3, 3, 3}, 1e-5f);
    ExpectNear(child->position(), {0, 2, 20}, 1e-4f);

    TransformTweens::DOMoveY(rig.t, -4.0f, 1.0f);
    TransformTweens::DOMove(rig.t, {0, -10, 0}, 1.0f).SetRelative().SetDelay(1.0f);
    rig.Step(8);
    ExpectNear(rig.t->position(), {0, -14, 20}, 1e-4f);
}

} // namespace
} // namespace engine::TransformTweens_test
