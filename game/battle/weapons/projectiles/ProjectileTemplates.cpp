/*
 * Builds projectile prefabs in code and registers them under "Projectiles/" plus the identifier.
 * Both public Register calls go through RegisterShipped, which offers the whole list to a name
 * filter; an empty filter lets everything through. Registration stores a closure, and the object
 * is laid out later, when the registry calls that closure with a root. The builders start from
 * BuildBody for the shared physics parts, then add what their class needs, such as effects,
 * feedbacks or a tag.
 */
#include "game/battle/weapons/projectiles/ProjectileTemplates.h"

#include "engine/render/FeedbackPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/adapter/SimpleContactBomb.h"
#include "game/battle/weapons/projectiles/Bullet.h"
#include "game/battle/weapons/projectiles/HomingTorpedo.h"
#include "game/battle/weapons/projectiles/Shell.h"
#include "game/battle/weapons/projectiles/Shell_explode.h"
#include "game/battle/weapons/projectiles/Stinger.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/core/util/scene/Constants.h"

namespace Game::Weapons {
namespace {

// The effect lives on a child object of its own, so a projectile can move or detach it without
// touching the root; the returned component is what the caller stores in the projectile's field.
engine::ParticleSystem* Effect(engine::GameObject& root, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(root.transform(), false);
    return object->AddComponent<engine::ParticleSystem>();
}

// A round: a light sphere whose collider reports its own contacts.
template <class TBullet>
void BuildBullet(engine::GameObject& root, const std::string& identifier, float radius, float deflectionChance) {
    // Rounds share a mass of 0.1 and differ in radius and deflection chance, which is why just
    // those two are parameters.
    auto* bullet = ProjectileTemplates::BuildBody<TBullet>(root, identifier, radius, 0.1f);
    bullet->deflectionChance = deflectionChance;
    bullet->_enemyHitParticle = Effect(root, "EnemyHit");
    bullet->_waterHitParticle = Effect(root, "WaterHit");
}

// A torpedo head: a heavier, slimmer body, tagged so that what it strikes
// or passes (a hull, a sensor) knows it for a torpedo.
template <class TTorpedo> void BuildTorpedoHead(engine::GameObject& root, const std::string& identifier) {
    ProjectileTemplates::BuildBody<TTorpedo>(root, identifier, 0.4f, 5.0f);
    root.SetTag(std::string(Core::Constants::TorpedoTag));
}

engine::FeedbackPlayer* Feedback(engine::GameObject& root, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(root.transform(), false);
    return object->AddComponent<engine::FeedbackPlayer>();
}

// The flak shell: a small round with its shot and explosion feedbacks.
void BuildFlakShell(engine::GameObject& root, const std::string& identifier) {
    auto* shell = ProjectileTemplates::BuildBody<Shell_explode>(root, identifier, 0.15f, 0.5f);
    shell->shotFeedback = Feedback(root, "ShotFeedback");
    shell->explodeFeedback = Feedback(root, "ExplodeFeedback");
}

// A homing rocket: a slim body.
void BuildStinger(engine::GameObject& root, const std::string& identifier) {
    ProjectileTemplates::BuildBody<Stinger>(root, identifier, 0.3f, 2.0f);
}

// A dropped bomb: its visible body and its two effects.
void BuildBomb(engine::GameObject& root, const std::string& identifier) {
    // The mesh is a separate child, referenced by the bomb, so the visible body can be handled
    // apart from the root that carries the collider and the effects.
    auto* bomb = ProjectileTemplates::BuildBody<SimpleContactBomb>(root, identifier, 0.5f, 20.0f);
    engine::GameObject* mesh = engine::GameObject::Create("BombMesh");
    mesh->transform()->SetParent(root.transform(), false);
    bomb->_bombMesh = mesh;
    bomb->_explosionParticle = Effect(root, "Explosion");
    bomb->_waterContactParticle = Effect(root, "WaterContact");
}

using Builder = void (*)(engine::GameObject& root, const std::string& identifier);

// Returns whether the filter accepts this identifier, not whether something was newly registered:
// a name already in the registry is left as it is and still yields true. With the filter
// "Projectiles/StingerRocketHead", the identifier "StingerRocketHead" passes and the others return
// false.
bool AddBuilt(engine::PrefabRegistry& prefabs, const std::string& only, const std::string& identifier,
              Builder build) {
    const std::string name = "Projectiles/" + identifier;
    if (!only.empty() && only != name) {
        return false;
    }
    if (!prefabs.Contains(name)) {
        // The identifier is captured by value because the closure runs after this call has
        // returned, when the caller's string may be gone.
        prefabs.Register(name, [identifier, build](engine::GameObject& root) { build(root, identifier); });
    }
    return true;
}

bool AddTorpedoHead(engine::PrefabRegistry& prefabs, const std::string& only, const std::string& identifier) {
    return AddBuilt(prefabs, only, identifier, &BuildTorpedoHead<Torpedo>);
}

// Follows the same filter and duplicate rules as AddBuilt, but a plain function pointer cannot
// carry the radius and chance, so the closure captures them. Keep the two functions in step.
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

bool RegisterShipped(engine::PrefabRegistry& prefabs, const std::string& only) {
    bool found = false;
    // The |= does not short-circuit, so later entries are still offered after one has matched.
    // With || in its place, registering everything would stop after the first entry.
    found |= Add<Bullet>(prefabs, only, "7.62x51mmPellet", 0.05f);
    found |= Add<Shell>(prefabs, only, "20.3cmSKC-34Pellet", 0.2f);
    for (const char* head : {"BasicTorpedoHead", "DoubleTorpedoHead", "GuidedTorpedoHead", "HeavyTorpedoHead",
                             "ScatteredTorpedoHead", "TripleTorpedoHead"}) {
        found |= AddTorpedoHead(prefabs, only, head);
    }
    // Kept out of the loop above because its component class is HomingTorpedo, while the layout is
    // the same torpedo head.
    found |= AddBuilt(prefabs, only, "HomingTorpedoHead", &BuildTorpedoHead<HomingTorpedo>);
    found |= AddBuilt(prefabs, only, "ExplosiveAABullet", &BuildFlakShell);
    found |= AddBuilt(prefabs, only, "StingerRocketHead", &BuildStinger);
    found |= AddBuilt(prefabs, only, "SimpleBombProjectile", &BuildBomb);
    return found;
}

} // namespace

void ProjectileTemplates::Register(engine::PrefabRegistry& prefabs) { RegisterShipped(prefabs, {}); }

// The empty name is refused here because an empty filter means "everything" further down: without
// the check, a blank template name would register the full list and report success.
bool ProjectileTemplates::Register(engine::PrefabRegistry& prefabs, const std::string& templateName) {
    return !templateName.empty() && RegisterShipped(prefabs, templateName);
}

} // namespace Game::Weapons
