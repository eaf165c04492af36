#include "game/battle/weapons/guns/GunTemplates.h"

#include <string>
#include <type_traits>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/weapons/aim/AimHelper.h"
#include "game/battle/weapons/aim/RotationResetComponent.h"
#include "game/battle/weapons/guns/GatlingGun.h"
#include "game/battle/weapons/guns/Gun.h"
#include "game/battle/weapons/guns/MachineGun.h"
#include "game/battle/weapons/guns/ShipArtilleryGun.h"

namespace Game::Weapons {
namespace {

engine::Transform* Child(engine::Transform* parent, const std::string& name, engine::Vector3 localPosition) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(localPosition);
    return object->transform();
}

AimConstraint Turning(engine::Transform* turned, bool pitch, bool yaw, Core::Vector2<float> pitchLimits) {
    turned->gameObject()->AddComponent<RotationResetComponent>();
    AimConstraint constraint;
    constraint.transform = turned;
    constraint.axis = {pitch, yaw};
    constraint.rotationConstraints.x.RotationIntervals = pitchLimits;
    return constraint;
}

// A turret that turns in yaw, a cradle in it that turns in pitch, the
// barrels at the cradle's front and the camera behind them.
template <class TGun>
void Build(engine::GameObject& root, const std::string& identifier, int barrelCount, Core::Vector2<float> pitchLimits,
           float barrelSpacing) {
    auto* gun = root.AddComponent<TGun>();
    gun->SetIdentifier(identifier);
    engine::Transform* turret = Child(root.transform(), "Turret", {0.0f, 0.0f, 0.0f});
    engine::Transform* cradle = Child(turret, "Cradle", {0.0f, 0.5f, 0.0f});
    for (int i = 0; i < barrelCount; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(barrelCount - 1) / 2.0f) * barrelSpacing;
        gun->barrels.emplace_back(Child(cradle, "Barrel" + std::to_string(i), {x, 0.0f, 1.5f}));
    }
    if constexpr (std::is_same_v<TGun, GatlingGun>) {
        gun->_gatlingObject = cradle;
    }
    if constexpr (std::is_same_v<TGun, ShipArtilleryGun>) {
        gun->_cannon = cradle;
        gun->_muzzleVfx =
            Child(cradle, "MuzzleVfx", {0.0f, 0.0f, 1.6f})->gameObject()->AddComponent<engine::ParticleSystem>();
        gun->_bulletsVfx =
            Child(cradle, "BulletsVfx", {0.0f, 0.0f, 1.6f})->gameObject()->AddComponent<engine::ParticleSystem>();
    }
    auto* aim = root.AddComponent<AimHelper>();
    aim->aimConstraints[Game::LevelEnvironmentType::Regular] = {Turning(turret, false, true, pitchLimits),
                                                                 Turning(cradle, true, false, pitchLimits)};
    // The camera controller knows a scene's cameras by name: one per gun.
    // A gun's camera sits on its turret, not on the cradle: the cradle pitches
    // toward where the camera looks, and a camera riding on it is carried
    // after its own point (the aim ran away to the ends of its travel). The
    // bow launcher's stays on its cradle, where its pitch has been tuned.
    engine::Transform* camera = identifier == "TorpedoLauncher"
                                    ? Child(cradle, identifier + "Camera", {0.0f, 0.3f, -1.0f})
                                    : Child(turret, identifier + "Camera", {0.0f, 0.8f, -1.0f});
    camera->gameObject()->AddComponent<engine::RigCamera>();
    camera->gameObject()->AddComponent<Game::VirtualCamera>();
}

// Registers "Guns/<identifier>" when `only` is empty or names it; whether
// the name was one of ours.
template <class TGun>
bool Add(engine::PrefabRegistry& prefabs, const std::string& only, const std::string& identifier, int barrelCount,
         Core::Vector2<float> pitchLimits, float barrelSpacing = 0.4f) {
    const std::string name = "Guns/" + identifier;
    if (!only.empty() && only != name) {
        return false;
    }
    if (prefabs.Contains(name)) {
        return true;
    }
    prefabs.Register(name, [identifier, barrelCount, pitchLimits, barrelSpacing](engine::GameObject& root) {
        Build<TGun>(root, identifier, barrelCount, pitchLimits, barrelSpacing);
    });
    return true;
}

bool RegisterShipped(engine::PrefabRegistry& prefabs, const std::string& only) {
    bool found = false;
    // One tube: a submarine's bow launcher, aimed by turning the boat.
    found |= Add<Gun>(prefabs, only, "TorpedoLauncher", 1, {-8.0f, 8.0f});
    found |= Add<MachineGun>(prefabs, only, "BraunM2", 1, {-30.0f, 10.0f});
    found |= Add<GatlingGun>(prefabs, only, "GatlingGun", 1, {-30.0f, 10.0f});
    found |= Add<ShipArtilleryGun>(prefabs, only, "ArtilleryGun", 1, {-20.0f, 5.0f});
    found |= Add<Gun>(prefabs, only, "FlakGun", 2, {-80.0f, 5.0f});
    // The enemies' own: a plane's bomb hatch and a boss's rocket launcher.
    found |= Add<Gun>(prefabs, only, "BombHatch", 1, {-90.0f, 90.0f});
    found |= Add<Gun>(prefabs, only, "StingerLauncher", 2, {-30.0f, 10.0f}, 1.0f);
    return found;
}

} // namespace

void GunTemplates::Register(engine::PrefabRegistry& prefabs) { RegisterShipped(prefabs, {}); }

bool GunTemplates::Register(engine::PrefabRegistry& prefabs, const std::string& templateName) {
    return !templateName.empty() && RegisterShipped(prefabs, templateName);
}

} // namespace Game::Weapons
