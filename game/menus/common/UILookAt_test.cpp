/*
 * Moves a target around a plain transform and checks the z angle after each frame, first inactive,
 * then active, then with the target cleared.
 */
#include "game/menus/common/UILookAt.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus::UILookAt_test {
namespace {

using engine::testing::UiRig;

TEST(UILookAt, TurnsAboutZToFaceItsTargetWhileActive) {
    UiRig ui;
    // Plain transforms: the canvas's layout would place rectangles itself.
    engine::Transform* arrow = engine::GameObject::Create("Arrow")->transform();
    engine::Transform* target = engine::GameObject::Create("Target")->transform();
    arrow->SetPosition(engine::Vector3(100.0f, 100.0f, 0.0f));
    target->SetPosition(engine::Vector3(100.0f, 300.0f, 0.0f));
    auto* look = arrow->gameObject()->AddComponent<UILookAt>();
    look->SetTarget(target);
    ui.Frame();
    EXPECT_FLOAT_EQ(arrow->eulerAngles().z, 0.0f) << "not active yet";

    look->SetActive(true);
    ui.Frame();
    EXPECT_NEAR(arrow->eulerAngles().z, 90.0f, 1e-3f);
    // From (100, 100) this is atan2(-100, -100), or -135 degrees, which eulerAngles reports as
    // 225.
    target->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    ui.Frame();
    EXPECT_NEAR(arrow->eulerAngles().z, 225.0f, 1e-3f) << "down and to the left";
    EXPECT_NEAR(arrow->eulerAngles().x, 0.0f, 1e-3f);

    look->SetTarget(nullptr);
    // Straight to the right of the arrow, the moved target would give 0 degrees, so an angle still
    // at 225 shows that no turn took place.
    target->SetPosition(engine::Vector3(200.0f, 100.0f, 0.0f));
    ui.Frame();
    EXPECT_NEAR(arrow->eulerAngles().z, 225.0f, 1e-3f) << "without a target it stays";
}

} // namespace
} // namespace Game::Menus::UILookAt_test
