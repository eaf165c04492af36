/*
 * Registers prefab builders for the shipped enemy shells and holds the code that puts one
 * together. Both Register overloads go through RegisterShipped, which walks the table and stores a
 * builder for each shell that is wanted and not yet known. The stored builder calls BuildShell on
 * the root object it is given.
 */
#include "game/battle/weapons/projectiles/CurveProjectileTemplates.h"

#include <array>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/projectiles/BluePrintCurveProjectileBase.h"

namespace Game::Weapons {
namespace {

constexpr float FireSoundLength = 0.8f;
constexpr float SplashSoundLength = 1.2f;

// The identifier serves twice: it is set on the shell, and behind the prefix it forms the template
// name, as in "CurveProjectiles/SmallCannonProjectile".
struct Shipped {
    const char* identifier;
    float radius;
};
constexpr std::array<Shipped, 3> ShippedShells{{
    {"SmallCannonProjectile", 0.2f},
    {"MidCannonProjectile", 0.3f},
    {"BigCannonProjectile", 0.45f},
}};

void BuildShell(engine::GameObject& root, const std::string& identifier, float radius) {
    // An engine without the game's layers (a tool, a bare test) keeps the shell on its layer.
    if (const int layer = engine::LayerMask::NameToLayer("EnemyProjectile"); layer >= 0) {
        root.SetLayer(layer);
    }
    auto* ball = root.AddComponent<engine::SphereCollider>();
    ball->SetRadius(radius);
    ball->SetIsTrigger(true);
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Tweens move the shell through its transform, so gravity and forces must not move it as well.
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* audio = root.AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;

    engine::GameObject* splashObject = engine::GameObject::Create("ContactWaterParticle", root.transform());
    auto* splash = splashObject->AddComponent<engine::ParticleSystem>();
    // The effect has to end by itself: the explosion after a water contact waits until it stops
    // playing, and a looping one would hold it back for good.
    splash->main().loop = false;
    splash->main().duration = CurveProjectileTemplates::SplashDuration;
    splash->main().startLifetime = CurveProjectileTemplates::SplashDuration;
    splash->main().playOnAwake = false;
    // No steady stream; the eight particles come in one burst at the start.
    splash->emission().rateOverTime = 0.0f;
    splash->emission().bursts = {{0.0f, 8}};

    auto* shell = root.AddComponent<BlueprintCurveProjectile>();
    shell->SetIdentifier(identifier);
    BluePrintCurveProjectileBase::Parts parts;
    parts.ContactWaterParticle = splash;
    parts.AudioSource = audio;
    parts.ProjectileSfx = engine::AudioClip::Create("EnemyShellFire", FireSoundLength);
    parts.WaterContactSfx = engine::AudioClip::Create("EnemyShellSplash", SplashSoundLength);
    shell->SetParts(parts);
}

// An empty `only` means the whole table. The result tells whether a name matched, so it is true
// for a shell registered earlier too.
bool RegisterShipped(engine::PrefabRegistry& prefabs, const std::string& only) {
    bool found = false;
    for (const Shipped& shipped : ShippedShells) {
        const std::string name = std::string("CurveProjectiles/") + shipped.identifier;
        if (!only.empty() && only != name) {
            continue;
        }
        found = true;
        // Makes repeated calls harmless: every blueprint naming the same shell comes through here,
        // and the first builder stays.
        if (!prefabs.Contains(name)) {
            // The builder outlives this loop, so it holds its own copies of the identifier and the
            // radius.
            prefabs.Register(name, [identifier = std::string(shipped.identifier), radius = shipped.radius](
                                       engine::GameObject& root) { BuildShell(root, identifier, radius); });
        }
    }
    return found;
}

} // namespace

void CurveProjectileTemplates::Register(engine::PrefabRegistry& prefabs) { RegisterShipped(prefabs, {}); }

bool CurveProjectileTemplates::Register(engine::PrefabRegistry& prefabs, const std::string& templateName) {
    // An empty name has to be turned away here, because RegisterShipped would take it as a request
    // for all shells and report a match.
    return !templateName.empty() && RegisterShipped(prefabs, templateName);
}

} // namespace Game::Weapons
