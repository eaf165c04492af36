/*
 * Builds the two destroyer models onto a root object. Both start from the registered ship builder
 * and add the attack sensor, which needs the ship's hurt box, so that order matters. The
 * shoot-back model then gets a mount, a constraint and a muzzle effect per turret plus one shell
 * template, all handed to the artillery controller as parts together with the tuning from the
 * data. The ram model gets a looping effect that RamParticle later finds by its name.
 */
#include "game/battle/units/kinds/DestroyerUnitKinds.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/constraints/LookAtConstraint.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/behaviours/ShipArtileryController.h"
#include "game/battle/units/behaviours/ShipProjectileView.h"
#include "game/battle/units/kinds/AttackSensor.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "kit/core/Log.h"

namespace Game::Units {
namespace {

constexpr float MuzzleFlashDuration = 0.3f;
constexpr float ShellFireSoundLength = 0.8f;
constexpr float SplashSoundLength = 1.2f;

// An engine without the game's layers (a tool, a bare test) keeps the
// object on its layer.
void PutOnLayer(engine::GameObject& object, const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer >= 0) {
        object.SetLayer(layer);
    }
}

// The ship comes from the registry by name. If no such builder is registered the root gets no
// ship, and the callers still add their own parts.
void BuildShip(engine::GameObject& root, const UnitModelData& data) {
    if (const UnitModelKinds::Builder ship = UnitModelKinds::Find("Ship")) {
        ship(root, data);
    }
}

// A one-off effect: it plays for `duration` and ends.
engine::ParticleSystem* Effect(const char* name, engine::Transform* parent, float duration, bool playOnAwake) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->main().loop = false;
    effect->main().duration = duration;
    effect->main().startLifetime = duration;
    effect->main().playOnAwake = playOnAwake;
    // No steady stream: the eight particles come from a single burst at time zero, and since their
    // lifetime equals the duration, none is born later.
    effect->emission().rateOverTime = 0.0f;
    effect->emission().bursts = {{0.0f, 8}};
    return effect;
}

// The torpedo sensor ball of a destroyer around its hull, sized by its
// behaviours from the hull's capsule when they start.
void AddAttackSensor(engine::GameObject& root) {
    engine::GameObject* ball = engine::GameObject::Create(DestroyerUnitKinds::AttackSensorName, root.transform());
    PutOnLayer(*ball, "ShipAttachment");
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    auto* sensor = ball->AddComponent<AttackSensor>();
    // Finds the ship that BuildShip put on the root. Without one the sensor keeps its own default
    // for shipCollider.
    if (Ship* ship = root.GetComponent<Ship>()) {
        sensor->shipCollider = ship->HurtBox();
    }
}

// The shell a battery copies for each turret: a trigger ball on the enemy
// shots' layer, on a kinematic body so that the sea and the land feel it,
// with its sounds and its splash. It waits switched off.
ShipProjectileView* AddShellTemplate(engine::GameObject& root, const ArtilleryModelData& artillery) {
    engine::GameObject* shell = engine::GameObject::Create(DestroyerUnitKinds::ShellName, root.transform());
    // Switched off before its components are added, so they all join an inactive object and the
    // template takes no part in the level.
    shell->SetActive(false);
    PutOnLayer(*shell, "EnemyProjectile");
    auto* ball = shell->AddComponent<engine::SphereCollider>();
    ball->SetRadius(artillery.ShellRadius);
    ball->SetIsTrigger(true);
    auto* body = shell->AddComponent<engine::Rigidbody>();
    // The body is there for trigger contacts, not for motion: gravity and forces must not move the
    // shell.
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    auto* audio = shell->AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    // Does not play by itself, unlike the muzzle effects: the splash belongs to the moment the
    // shell meets the water.
    engine::ParticleSystem* splash = Effect("WaterSplash", shell->transform(), artillery.SplashDuration, false);
    auto* view = shell->AddComponent<ShipProjectileView>();
    ShipProjectileView::Parts parts;
    parts.ContactWaterParticle = splash;
    parts.AudioSource = audio;
    parts.ShellSfx = engine::AudioClip::Create("ShipShellFire", ShellFireSoundLength);
    parts.WaterContactSfx = engine::AudioClip::Create("ShipShellSplash", SplashSoundLength);
    view->SetParts(parts);
    return view;
}

} // namespace

// Expects a root without these parts, since a second call would add another set. The turrets
// become children of the root, so their positions are in the ship's frame and move with it.
void DestroyerUnitKinds::BuildShootBackDestroyer(engine::GameObject& root, const UnitModelData& data) {
    BuildShip(root, data);
    AddAttackSensor(root);
    const ArtilleryModelData& artillery = data.Artillery;
    // Reported but not fatal: the model still gets its shell and controller, with empty lists of
    // constraints and particles.
    if (artillery.Turrets.empty()) {
        kit::Log::Error("The destroyer model of " + root.name() + " has no turrets; its artillery never fires");
    }
    ShipArtileryController::Parts parts;
    // One constraint and one effect are added per turn, so the same index in both lists means the
    // same turret. Skipping one of them for a turret would shift the rest.
    for (size_t i = 0; i < artillery.Turrets.size(); ++i) {
        const TurretModelData& turret = artillery.Turrets[i];
        const std::string index = std::to_string(i);
        engine::GameObject* mount = engine::GameObject::Create("Turret" + index, root.transform());
        mount->transform()->SetLocalPosition(turret.Position);
        // At rest: off, with no weight, until the battery turns it in.
        auto* aim = mount->AddComponent<engine::LookAtConstraint>();
        aim->SetWeight(0.0f);
        aim->SetConstraintActive(false);
        parts.LookAtConstraints.push_back(aim);
        engine::ParticleSystem* muzzle =
            Effect(("Muzzle" + index).c_str(), mount->transform(), MuzzleFlashDuration, true);
        // The effect is a child of the mount, so the muzzle turns with the turret. A turret at (0,
        // 2, 10) with its muzzle at (0, 0, 4) has it at (0, 2, 14) in the ship's frame while at
        // rest.
        muzzle->transform()->SetLocalPosition(turret.Muzzle);
        parts.ShootParticles.push_back(muzzle);
    }
    // One template serves the whole battery, whatever the number of turrets.
    parts.Projectile = AddShellTemplate(root, artillery);
    auto* controller = root.AddComponent<ShipArtileryController>();
    controller->SetParts(parts);
    controller->_shootingDelayRange = {artillery.ShootingDelayRange.Min, artillery.ShootingDelayRange.Max};
    controller->_turretRotateSpeed = artillery.TurretRotateSpeed;
    controller->_projectileSpeed = artillery.ProjectileSpeed;
    controller->_shootCurveHeight = {artillery.ShootCurveHeight.Min, artillery.ShootCurveHeight.Max};
    controller->_directShotThreshold = artillery.DirectShotThreshold;
}

void DestroyerUnitKinds::BuildRamDestroyer(engine::GameObject& root, const UnitModelData& data) {
    BuildShip(root, data);
    AddAttackSensor(root);
    engine::GameObject* effect = engine::GameObject::Create(RamParticleName, root.transform());
    auto* ram = effect->AddComponent<engine::ParticleSystem>();
    ram->main().loop = true;
    // Stays silent until something fetches it through RamParticle and plays it.
    ram->main().playOnAwake = false;
}

// Looks through the root's direct children and stops at the first one with the name, so the effect
// must stay directly under the root and keep RamParticleName.
engine::ParticleSystem* DestroyerUnitKinds::RamParticle(engine::GameObject& root) {
    for (engine::Transform* child : root.transform()->children()) {
        if (child->gameObject()->name() == RamParticleName) {
            return child->gameObject()->GetComponent<engine::ParticleSystem>();
        }
    }
    return nullptr;
}

} // namespace Game::Units
