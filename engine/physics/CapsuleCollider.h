#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with rounded ends around `center`, its length `height` (caps
// included) along the local axis `direction` (0 = X, 1 = Y, 2 = Z). The
// radius scales with the larger of the two other scale factors; the height
// never gets shorter than the two caps.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    // Anything but 0, 1 or 2 is logged and ignored.
    void SetDirection(int direction);

    WorldShape GetWorldShape() const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace engine
