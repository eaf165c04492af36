/*
 * Assembles a scene object from a mesh filter, a renderer and a collider, so that what is shown
 * and what collides have the same shape.
 */
#include "engine/render/Primitives.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject* Primitives::Create(PrimitiveType type) {
    return Create(type, type == PrimitiveType::Cube ? "Cube" : "Sphere");
}

GameObject* Primitives::Create(PrimitiveType type, std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    auto* filter = go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>();
    // Any type other than Cube becomes a sphere, so a new PrimitiveType needs its own branch here
    // and its own default name above.
    if (type == PrimitiveType::Cube) {
        filter->SetSharedMesh(Mesh::Cube());
        go->AddComponent<BoxCollider>();
    } else {
        filter->SetSharedMesh(Mesh::Sphere());
        go->AddComponent<SphereCollider>();
    }
    return go;
}

} // namespace engine
