#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"

namespace engine {

// A collider shaped by a mesh, as far as the headless engine needs one: for
// bounds, contacts and ray casts it is the box around the mesh (its local
// bounds), turned and scaled with the object, whether or not it is marked
// convex. Concave detail (a hull's hollow, a harbour's arms) is not modelled:
// a ray that would pass through a hollow of the real mesh hits the box. No
// mesh: a box of no size at the object's position.
class MeshCollider : public Collider {
public:
    Mesh* sharedMesh() const { return _sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh);
    // Kept for the game's settings; the shape is the same box either way.
    bool convex() const { return _convex; }
    void SetConvex(bool convex) { _convex = convex; }

    WorldShape GetWorldShape() const override;

protected:
    // Takes the mesh of a mesh filter on its object when none is set, as the
    // editor does when the collider is added.
    void Awake() override;

private:
    Ref<Mesh> _sharedMesh;
    bool _convex = false;
};

} // namespace engine
