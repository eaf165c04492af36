/*
 * Checks how a jolt's signal fades, then follows one jolt from a source through the engine's
 * service to a listening camera and back to rest.
 */
#include "engine/camera/CameraImpulses.h"

#include <gtest/gtest.h>

#include "engine/camera/CameraImpulseListener.h"
#include "engine/camera/CameraImpulseSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::CameraImpulses_test {
namespace {

TEST(CameraImpulseDefinition, FadesWithTimeAndDistance) {
    CameraImpulseDefinition d;
    d.duration = 1.0f;
    d.frequency = 0.0f; // a plain push, to read the envelope alone
    d.impactRadius = 10.0f;
    d.dissipationDistance = 20.0f;
    EXPECT_FLOAT_EQ(d.SignalAt(0.0f, 0.0f), 1.0f);
    // 5 lies inside the impact radius of 10, so only the elapsed half of the duration lowers the
    // signal.
    EXPECT_FLOAT_EQ(d.SignalAt(0.5f, 5.0f), 0.5f);
    // 20 is 10 past the impact radius, half of the dissipation distance of 20.
    EXPECT_FLOAT_EQ(d.SignalAt(0.0f, 20.0f), 0.5f);  // half way through the fade
    EXPECT_FLOAT_EQ(d.SignalAt(0.0f, 40.0f), 0.0f);  // beyond it
    EXPECT_FLOAT_EQ(d.SignalAt(1.0f, 0.0f), 0.0f);   // over
    EXPECT_FLOAT_EQ(d.SignalAt(-0.1f, 0.0f), 0.0f);
}

TEST(CameraImpulses, ASourceJoltsAListeningCameraWhichComesBack) {
    Engine engine;
    GameObject* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition({0, 10, 0});
    Transform* camera = GameObject::Create("Camera", rig->transform())->transform();
    camera->gameObject()->AddComponent<CameraImpulseListener>();
    auto* gun = GameObject::Create("Gun")->AddComponent<CameraImpulseSource>();
    gun->definition.duration = 0.5f;
    gun->definition.frequency = 0.0f;

    engine.Tick(0.1f);
    gun->GenerateImpulse(Vector3(1, 1, 1));
    auto& impulses = engine.Service<CameraImpulses>();
    ASSERT_EQ(impulses.Journal().size(), 1u);
    EXPECT_EQ(impulses.Journal()[0].velocity, Vector3(1, 1, 1));
    EXPECT_EQ(impulses.ActiveCount(), 1u);

    // This tick uses a fifth of the 0.5 duration, so the push is still on.
    engine.Tick(0.1f);
    EXPECT_GT(camera->localPosition().x, 0.5f);
    // Five more ticks bring the jolt's age to about 0.6, clear of its 0.5 end whatever the
    // rounding of the steps.
    engine.Run(5, 0.1f);
    EXPECT_EQ(impulses.ActiveCount(), 0u);
    EXPECT_EQ(camera->localPosition(), Vector3(0.0f)); // no drift once the jolt is over
}

} // namespace
} // namespace engine::CameraImpulses_test
