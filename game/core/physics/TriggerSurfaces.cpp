/*
 * Builds the sea and the land as static trigger boxes. Both public methods go through Surface,
 * which gives the object its tag, layer, position and box, so the two kinds differ only in those
 * values.
 */
#include "game/core/physics/TriggerSurfaces.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/physics/PhysicsLayers.h"

namespace Game::Core {
namespace {

engine::GameObject* Surface(std::string name, const char* tag, int layer, const engine::Bounds& box,
                            engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
    go->SetTag(tag);
    go->SetLayer(layer);
    go->transform()->SetPosition(box.center);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize(box.size());
    collider->SetIsTrigger(true);
    return go;
}

} // namespace

engine::GameObject* TriggerSurfaces::AddOcean(float waterHeight, float extent, float depth, engine::Transform* parent) {
    // The centre lies half the depth below the water, which puts the top face at the water height:
    // height 0 and depth 50 give a centre at y = -25.
    const engine::Bounds box({0.0f, waterHeight - depth * 0.5f, 0.0f}, {extent, depth, extent});
    return Surface("Ocean", OceanTag, PhysicsLayers::Ocean, box, parent);
}

engine::GameObject* TriggerSurfaces::AddLand(std::string name, const engine::Bounds& area, engine::Transform* parent) {
    return Surface(std::move(name), LandTag, PhysicsLayers::Land, area, parent);
}

} // namespace Game::Core
