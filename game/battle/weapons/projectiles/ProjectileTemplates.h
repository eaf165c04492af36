#pragma once

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFwd.h"
#include "game/core/util/scene/CollisionDetector3D.h"

namespace Game::Weapons {

// The projectile templates a blueprint file names ("Projectiles/<identifier>"):
// code that lays out the body, its collider with the contact detector, the
// projectile component with its authored values (strategy name, deflection
// chance) and its hit effects. Registered on first use.
class ProjectileTemplates {
public:
    // Every shipped one.
    static void Register(engine::PrefabRegistry& prefabs);
    // The named one, when it is ours; whether it was.
    static bool Register(engine::PrefabRegistry& prefabs, const std::string& templateName);

    // The part every projectile template shares: a body of `mass`, a sphere
    // collider of `radius` with its contact detector, and the projectile
    // component wired to both, carrying its blueprint's identifier.
    template <class TProjectile>
    static TProjectile* BuildBody(engine::GameObject& root, const std::string& identifier, float radius,
                                  float mass) {
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        root.AddComponent<engine::SphereCollider>()->SetRadius(radius);
        auto* detector = root.AddComponent<Core::CollisionDetector3D>();
        auto* projectile = root.AddComponent<TProjectile>();
        projectile->SetIdentifier(identifier);
        projectile->rigidbody = body;
        projectile->hurtBox = detector;
        return projectile;
    }
};

} // namespace Game::Weapons
