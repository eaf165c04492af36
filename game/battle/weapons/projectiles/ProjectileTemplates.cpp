#include "game/battle/weapons/projectiles/ProjectileTemplates.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/Bullet.h"
#include "game/battle/weapons/projectiles/Shell.h"
#include "game/battle/weapons/projectiles/Shell_explode.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/core/util/scene/Constants.h"

namespace Game::Weapons {
namespace {

engine::ParticleSystem* Effect(engine::GameObject& root, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(root.transform(), false);
    return object->AddComponent<engine::ParticleSystem>();
}

// A round: a light sphere whose collider reports its own contacts.
template <class TBullet>
void BuildBullet(engine::GameObject& root, const std::string& identifier, float radius, float deflectionChance) {
    auto* bullet = ProjectileTemplates::BuildBody<TBullet>(root, identifier, radius, 0.1f);
    bullet->deflectionChance = deflectionChance;
    bullet->_enemyHitParticle = Effect(root, "EnemyHit");
    bullet->_waterHitParticle = Effect(root, "WaterHit");
}

// A torpedo head: a heavier, slimmer body, tagged so that what it strikes
// or passes (a hull, a sensor) knows it for a torpedo.
void BuildTorpedoHead(engine::GameObject& root, const std::string& identifier) {
    ProjectileTemplates::BuildBody<Torpedo>(root, identifier, 0.4f, 5.0f);
    root.SetTag(std::string(Core::Constants::TorpedoTag));
}

bool AddTorpedoHead(engine::PrefabRegistry& prefabs, const std::string& only, const std::string& identifier) {
    const std::string name = "Projectiles/" + identifier;
    if (!only.empty() && only != name) {
        return false;
    }
    if (!prefabs.Contains(name)) {
        prefabs.Register(name, [identifier](engine::GameObject& root) { BuildTorpedoHead(root, identifier); });
    }
    return true;
}

template <class TBullet>
bool Add(engine::PrefabRegistry& prefabs, const std::string& only, const std::string& identifier, float radius,
         float deflectionChance = 0.125f) {
    const std::string name = "Projectiles/" + identifier;
    if (!only.empty() && only != name) {
        return false;
    }
    if (!prefabs.Contains(name)) {
        prefabs.Register(name, [identifier, radius, deflectionChance](engine::GameObject& root) {
            BuildBullet<TBullet>(root, identifier, radius, deflectionChance);
        });
    }
    return true;
}

// The flak shell: a light round whose fuse does its work.
bool AddFlakShell(engine::PrefabRegistry& prefabs, const std::string& only, const std::string& identifier) {
    const std::string name = "Projectiles/" + identifier;
    if (!only.empty() && only != name) {
        return false;
    }
    if (!prefabs.Contains(name)) {
        prefabs.Register(name, [identifier](engine::GameObject& root) {
            ProjectileTemplates::BuildBody<Shell_explode>(root, identifier, 0.3f, 0.5f);
        });
    }
    return true;
}

bool RegisterShipped(engine::PrefabRegistry& prefabs, const std::string& only) {
    bool found = false;
    found |= AddFlakShell(prefabs, only, "ExplosiveAABullet");
    found |= Add<Bullet>(prefabs, only, "7.62x51mmPellet", 0.05f);
    found |= Add<Shell>(prefabs, only, "20.3cmSKC-34Pellet", 0.2f);
    for (const char* head : {"BasicTorpedoHead", "DoubleTorpedoHead", "GuidedTorpedoHead", "HeavyTorpedoHead",
                             "HomingTorpedoHead", "ScatteredTorpedoHead", "TripleTorpedoHead"}) {
        found |= AddTorpedoHead(prefabs, only, head);
    }
    return found;
}

} // namespace

void ProjectileTemplates::Register(engine::PrefabRegistry& prefabs) { RegisterShipped(prefabs, {}); }

bool ProjectileTemplates::Register(engine::PrefabRegistry& prefabs, const std::string& templateName) {
    return !templateName.empty() && RegisterShipped(prefabs, templateName);
}

} // namespace Game::Weapons
