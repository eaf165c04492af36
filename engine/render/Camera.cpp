/*
 * Maps points between world, viewport and screen space through the camera's pose and lens, and
 * keeps the list of enabled cameras up to date. World and viewport points convert directly; screen
 * conversions go through viewport space and the pixel rectangle, which is worked out from the
 * screen size on each call. The forward and backward formulas mirror each other, so a change to
 * one needs the same change in the other. Enabling and disabling edit the camera list in
 * GraphicsState, and the static lookups read it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/GraphicsState.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

float Camera::aspect() const {
    if (_aspect) {
        return *_aspect;
    }
    const Rect r = pixelRect();
    // A rectangle with no height gives 1, which keeps the projections from dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

// Rounds to the nearest pixel instead of truncating: half of a 1285-pixel screen is 642.5 and
// gives 643.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }

int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform* t = transform();
    const Vector3 local = glm::inverse(t->rotation()) * (position - t->position());
    if (orthographic) {
        // The view spans orthographicSize above and below the centre. With size 5 and aspect 2, a
        // local x of 5 gives 0.5 + 0.5 * 5 / 10 = 0.75.
        return {0.5f + 0.5f * local.x / (orthographicSize * aspect()), 0.5f + 0.5f * local.y / orthographicSize,
                local.z};
    }
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = local.z;
    // Keeps the divisor off zero for points level with the camera, preserving the sign. The
    // returned z is still the unadjusted local.z.
    if (std::fabs(z) < 1e-7f) {
        z = z < 0.0f ? -1e-7f : 1e-7f;
    }
    return {0.5f + 0.5f * local.x / (z * tanHalf * aspect()), 0.5f + 0.5f * local.y / (z * tanHalf), local.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.width != 0.0f ? (position.x - r.x) / r.width : 0.0f,
            r.height != 0.0f ? (position.y - r.y) / r.height : 0.0f, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Transform* t = transform();
    Vector3 local;
    if (orthographic) {
        local = {(position.x - 0.5f) * 2.0f * orthographicSize * aspect(), (position.y - 0.5f) * 2.0f * orthographicSize,
                 position.z};
    } else {
        // The view widens with distance, so the offsets scale with z. At z = 0 every viewport
        // point lands on the camera's own position.
        const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        local = {(position.x - 0.5f) * 2.0f * tanHalf * aspect() * position.z,
                 (position.y - 0.5f) * 2.0f * tanHalf * position.z, position.z};
    }
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The incoming z is ignored; the near plane supplies the depth.
    const Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane});
    if (orthographic) {
        return Ray(origin, transform()->forward());
    }
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

// Appending keeps the list in enabling order, so a camera switched off and on again moves behind
// the others when main() searches.
void Camera::OnEnable() { gameObject()->engine().Service<GraphicsState>().liveCameras.push_back(this); }

void Camera::OnDisable() { std::erase(gameObject()->engine().Service<GraphicsState>().liveCameras, this); }

Camera* Camera::main() {
    GraphicsState* state = GraphicsState::Current();
    if (!state) {
        return nullptr;
    }
    for (Camera* camera : state->liveCameras) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    GraphicsState* state = GraphicsState::Current();
    // Returns a copy, so callers can enable or disable cameras while walking it.
    return state ? state->liveCameras : std::vector<Camera*>{};
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

} // namespace engine
