#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space; it
// turns and scales with the object.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return _size; }
    // A negative or non-finite size is logged and ignored.
    void SetSize(Vector3 size);

    WorldShape GetWorldShape() const override;

private:
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
};

} // namespace engine
