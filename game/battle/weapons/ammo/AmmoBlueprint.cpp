/*
 * Resolves the launch entries to projectile blueprints and fills each new Ammo with their
 * instances. The resolved list is built on first use and kept until the object data or the
 * projectile handler changes. _projectiles and _projectileEntries run in parallel, so that a
 * projectile can be traced back to its launch entry even when other entries were dropped.
 */
#include "game/battle/weapons/ammo/AmmoBlueprint.h"

#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {
namespace {

// The engine's test for "the same rotation".
bool IsIdentity(engine::Quaternion rotation) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // this accepts turns of up to about 0.16 degrees.
    return engine::Rotations::Dot(rotation, engine::Rotations::identity) > 1.0f - 0.000001f;
}

} // namespace

void AmmoLocalizationKeys::Describe(kit::TypeBuilder<AmmoLocalizationKeys>& type) {
    using C = AmmoLocalizationKeys;
    type.Name("Game.Weapons.AmmoLocalizationKeys");
    type.Field("NameKey", &C::NameKey).Json("NameKey");
    type.Field("ShortNameKey", &C::ShortNameKey).Json("ShortNameKey");
    type.Field("DescriptionKey", &C::DescriptionKey).Json("DescriptionKey");
}

void AmmoBlueprint::SetProjectileHandler(const ProjectileHandler* projectileHandler) {
    _projectileHandler = projectileHandler;
    // Only marks the list as stale; the old pointers stay in it until Projectiles() rebuilds it
    // before handing it out.
    _isProjectilesPopulated = false;
}

const std::vector<ProjectileBlueprint*>& AmmoBlueprint::Projectiles() {
    if (!_isProjectilesPopulated) {
        PopulateProjectileList();
    }
    return _projectiles;
}

void AmmoBlueprint::PopulateProjectileList() {
    _projectiles.clear();
    _projectileEntries.clear();
    const auto& entries = _objectData.ProjectileData;
    if (entries) {
        _projectiles.reserve(entries->size());
        _projectileEntries.reserve(entries->size());
        for (size_t i = 0; i < entries->size(); ++i) {
            const std::string& id = (*entries)[i].ProjectileId;
            ProjectileBlueprint* found = nullptr;
            // Both lists grow together or not at all. Entries "Torpedo", an unknown one and
            // "Torpedo" give two blueprints with the entry indices 0 and 2. Without a handler,
            // every entry ends in the error branch.
            if (_projectileHandler != nullptr && _projectileHandler->TryGetBlueprint(id, found)) {
                _projectiles.push_back(found);
                _projectileEntries.push_back(static_cast<int>(i));
            } else {
                kit::Log::Error("Ammo " + _identifier + ": no projectile blueprint \"" + id + "\"");
            }
        }
    }
    // Set even when lookups failed, so a missing projectile is logged once per resolve and not at
    // each spawn.
    _isProjectilesPopulated = true;
}

void AmmoBlueprint::OnInstanceCreated(const OwnerRef& requestor, Ammo* instance) {
    const std::vector<ProjectileBlueprint*>& projectiles = Projectiles();
    engine::Transform* ammoTransform = instance->Transform();
    // A requestor that is not a component leaves the Ammo's parent as it is.
    if (auto* owner = requestor.As<engine::Component>()) {
        ammoTransform->SetParent(owner->transform());
    }
    for (size_t i = 0; i < projectiles.size(); ++i) {
        ProjectileBase* projectile = projectiles[i]->GetInstance(OwnerRef(instance));
        if (projectile == nullptr) {
            continue;
        }
        const int entryIndex = _projectileEntries[i];
        const ProjectileLaunchData& entry = (*_objectData.ProjectileData)[static_cast<size_t>(entryIndex)];
        engine::Transform* placed = projectile->Transform();
        // Parented before it is placed, because the local pose below is measured from the Ammo.
        placed->SetParent(ammoTransform);
        if (!entry.UseOffset || !entry.OffsetData) {
            placed->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::Rotations::identity);
        } else {
            // The offset is given in the Ammo's own space, so position and rotation are both
            // carried into world space through its transform.
            const auto& offset = entry.OffsetData->TransformData;
            const engine::Quaternion rotation = IsIdentity(offset.rotation)
                                                    ? ammoTransform->rotation()
                                                    : ammoTransform->rotation() * offset.rotation;
            placed->SetPositionAndRotation(ammoTransform->TransformPoint(offset.position), rotation);
        }
        // Recorded under the entry index, not i, since Ammo looks up the launch delay with it.
        instance->RememberLaunchEntry(projectile, entryIndex);
    }
}

void AmmoBlueprint::Describe(kit::TypeBuilder<AmmoBlueprint>& type) {
    using C = AmmoBlueprint;
    type.Name("Game.Weapons.AmmoBlueprint");
    type.Json("AmmoType", &C::_ammoType);
    type.Json("LocalizationKeys", &C::_localizationKeys);
    type.Json("RewardsSprites", &C::_rewardsSprites);
    // These three members belong to the base class, so a plain &C:: expression has the base's
    // member pointer type; the cast turns it into one of AmmoBlueprint.
    type.Json("ObjectData", static_cast<AmmoBlueprintData C::*>(&C::_objectData));
    type.Json("StatData", static_cast<AmmoStatData C::*>(&C::_statData));
    type.Json("Template", static_cast<std::string C::*>(&C::_template));
}

} // namespace Game::Weapons
