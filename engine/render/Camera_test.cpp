/*
 * Checks how the camera converts between world, viewport and screen coordinates, and how the main
 * camera is picked. The tests share a fixture with a 1600 by 900 screen and one tagged camera at
 * (0, 10, 0), so the expected numbers can be worked out by hand. Viewport points run from 0 to 1
 * across the view, screen points are in pixels, and z in both is the distance along the view
 * direction.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/device/ScreenService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::Camera_test {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Cameras : public ::testing::Test {
protected:
    Cameras() {
        engine.Service<ScreenService>().SetResolution(1600, 900);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<Camera>();
        camera->fieldOfView = 90.0f;
        go->transform()->SetPosition({0, 10, 0});
    }
    // Constructed before the fixture's constructor body runs, so the service call and
    // GameObject::Create there already have an engine.
    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(Cameras, ProjectsWorldPointsOntoTheScreen) {
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // Looking along +Z from (0, 10, 0) with a 90 degree vertical field of
    // view: at distance d the view is 2d high and 2d * 16/9 wide.
    const float aspect = 1600.0f / 900.0f;
    // At depth 5 the half height is 5 and the half width 5 * aspect. The fourth point is half of
    // each to the left and below the centre, so both coordinates come to 0.5 - 0.25 = 0.25.
    const Case cases[] = {
        {{0, 10, 5}, {0.5f, 0.5f, 5}},
        {{0, 15, 5}, {0.5f, 1.0f, 5}},
        {{5 * aspect, 10, 5}, {1.0f, 0.5f, 5}},
        {{-2.5f * aspect, 7.5f, 5}, {0.25f, 0.25f, 5}},
        {{0, 10, -5}, {0.5f, 0.5f, -5}},  // behind: negative depth
    };
    for (const auto& c : cases) {
        const Vector3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(viewport, c.viewport);
        // Pixels are viewport fractions scaled by up to 1600, which scales rounding errors too,
        // hence the wider tolerance.
        ExpectNear(camera->WorldToScreenPoint(c.world), {c.viewport.x * 1600, c.viewport.y * 900, c.viewport.z}, 0.05f);
        // The round trip includes the point behind the camera, so the sign of the depth has to
        // survive both directions.
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world);
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(c.world)), c.world, 0.01f);
    }
    EXPECT_NEAR(camera->aspect(), aspect, 1e-5f);
}

TEST_F(Cameras, FollowsTheCamerasPoseAndViewportRectangle) {
    camera->transform()->SetRotation(Rotations::Euler(0, 90, 0));  // looking along +X
    ExpectNear(camera->WorldToViewportPoint({5, 10, 0}), {0.5f, 0.5f, 5});
    // A point to the camera's right (-Z in the world) lands right of centre.
    EXPECT_GT(camera->WorldToViewportPoint({5, 10, -1}).x, 0.5f);

    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);  // right half of the screen
    // Half of 1600 is 800 pixels, starting at x = 800. The view's centre therefore lands at 800 +
    // 400 = 1200.
    EXPECT_EQ(camera->pixelWidth(), 800);
    ExpectNear(camera->WorldToScreenPoint({5, 10, 0}), {1200, 450, 5}, 0.05f);

    const Ray ray = camera->ScreenPointToRay({1200, 450, 0});
    ExpectNear(ray.direction, {1, 0, 0});
    // The ray starts on the near plane, not at the camera. With the camera at x = 0 looking along
    // +X, that distance is the origin's x.
    EXPECT_NEAR(ray.origin.x, camera->nearClipPlane, 1e-4f);
}

TEST_F(Cameras, OrthographicProjection) {
    camera->orthographic = true;
    camera->orthographicSize = 4.0f;
    camera->SetAspect(2.0f);
    // The orthographic size is half the view's height, so the view reaches 4 up and, at aspect 2,
    // 8 sideways. (8, 14) is then the top right corner and (-8, 6) the bottom left, whatever the
    // depth.
    ExpectNear(camera->WorldToViewportPoint({8, 14, 3}), {1.0f, 1.0f, 3});
    ExpectNear(camera->ViewportToWorldPoint({0, 0, 3}), {-8, 6, 3});
    camera->ResetAspect();
    EXPECT_NEAR(camera->aspect(), 1600.0f / 900.0f, 1e-5f);
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), camera);
    GameObject* other = GameObject::Create("Other");
    auto* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    camera->SetEnabled(false);
    // The second camera is enabled but not tagged yet, so neither qualifies. Tagging it is enough
    // to make it main, without enabling it again.
    EXPECT_EQ(Camera::main(), nullptr);
    other->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
}

} // namespace
} // namespace engine::Camera_test
