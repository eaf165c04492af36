#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera's pose (its transform) and lens. Screen points are pixels from
// the bottom-left of the screen with z the distance in front of the camera;
// viewport points run from (0, 0) to (1, 1) over the camera's rectangle.
// Points behind the camera project mirrored with a negative z.
class Camera : public Behaviour {
public:
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the vertical size of the view, in world units.
    float orthographicSize = 5.0f;
    // The viewport rectangle on the screen, normalised.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int cullingMask = -1;

    // Width over height of the pixel rectangle unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    // The first enabled camera tagged "MainCamera", in the order cameras were
    // enabled; null when there is none.
    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> _aspect;
};

} // namespace engine
