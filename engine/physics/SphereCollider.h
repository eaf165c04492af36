#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around `center` (in the object's local space). Its world radius is
// `radius` times the largest of the object's scale factors.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    float radius() const { return _radius; }
    // A negative or non-finite radius is logged and ignored.
    void SetRadius(float radius);

    WorldShape GetWorldShape() const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
};

} // namespace engine
