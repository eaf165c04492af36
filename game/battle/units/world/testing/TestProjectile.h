#pragma once

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/types/IProjectile.h"

namespace Game::Units::testing {

// A projectile as the units see one: a body flying on its own, with no
// blueprint behind it.
class TestProjectile : public engine::MonoBehaviour, public Weapons::IProjectile {
public:
    std::string id = "TestTorpedo";
    engine::Ref<engine::Rigidbody> body;

    const std::string& Identifier() const override { return id; }
    using IHaveStats::GetStatValue;
    float GetStatValue(const std::string&) override { return 0.0f; }
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
    void EditorInitialization() override {}
    const Weapons::IProjectileData* ObjectData() const override { return nullptr; }
    bool SetData(const Weapons::IBlueprintObjectData*) override { return true; }
    void DeSpawn() override {}
    void Launch() override {}
    engine::Rigidbody* Rigidbody() const override { return body.Get(); }
};

// At `position`, flying at `velocity`, a small ball on its body.
inline TestProjectile* MakeProjectile(engine::Vector3 position, engine::Vector3 velocity,
                                      const std::string& name = "Torpedo") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* body = object->AddComponent<engine::Rigidbody>();
    // With gravity off, nothing here bends the path, so the velocity set next stays the flight
    // velocity.
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* projectile = object->AddComponent<TestProjectile>();
    // Rigidbody() reads this reference; a component added without this step has no body to return.
    projectile->body = body;
    return projectile;
}

} // namespace Game::Units::testing
