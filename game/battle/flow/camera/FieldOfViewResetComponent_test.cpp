/*
 * Runs the component inside a real engine instance and checks both of its outcomes: the lens going
 * back to its first field of view, and the component leaving an object without a rig camera.
 */
#include "game/battle/flow/camera/FieldOfViewResetComponent.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::FieldOfViewResetComponent_test {
namespace {

constexpr float Dt = 0.1f;

TEST(FieldOfViewResetComponent, AZoomIsUndoneWhenTheCameraObjectIsSwitchedOff) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("BattleCamera");
    auto* rig = object->AddComponent<engine::RigCamera>();
    // The lens is set before the component is added, since adding it runs Awake, which takes 40 as
    // the default.
    rig->lens.fieldOfView = 40.0f;
    auto* reset = object->AddComponent<FieldOfViewResetComponent>();
    ASSERT_TRUE(reset->IsInitialized());

    rig->lens.fieldOfView = 25.0f; // a zoom while live
    engine.Tick(Dt);
    object->SetActive(false);
    EXPECT_FLOAT_EQ(rig->lens.fieldOfView, 40.0f);

    // Switched on again it keeps the first default, not a later zoom.
    object->SetActive(true);
    rig->lens.fieldOfView = 30.0f;
    object->SetActive(false);
    EXPECT_FLOAT_EQ(rig->lens.fieldOfView, 40.0f);
}

TEST(FieldOfViewResetComponent, WithoutAVirtualCameraItRemovesItself) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("Plain");
    object->AddComponent<FieldOfViewResetComponent>();
    // The removal asked for in Awake is looked for only after a tick.
    engine.Tick(Dt);
    EXPECT_EQ(object->GetComponent<FieldOfViewResetComponent>(), nullptr);
}

} // namespace
} // namespace Game::FieldOfViewResetComponent_test
