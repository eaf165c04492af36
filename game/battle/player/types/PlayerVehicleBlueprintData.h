#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/battle/player/types/VehicleAttribute.h"
#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "game/core/types/ProjectileParticleOverrideData.h"
#include "game/menus/types/MainMenuSettingType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The object data of a player vehicle's blueprint: what its body gets when
// spawned, how the menus stage it, where it may be used, and its special
// attributes.
//
// Its JSON form has one member: the attribute list ("attributes"), left out
// when there is none (an empty list is written as none). That is the form
// the vehicle configuration carries as "vehicle_data" to replace a shipped
// vehicle's attributes at start-up. The other fields come with the blueprint
// file (its "ObjectData", read by PlayerVehicleBlueprint).
class PlayerVehicleBlueprintData final : public Weapons::IBlueprintObjectData {
public:
    // The vehicle's own effects for some of its projectiles; absent when the
    // blueprint sets none.
    std::optional<std::vector<Core::ProjectileParticleOverrideData>> ProjectileParticleOverrides;
    // The level environments the vehicle may be used in, as a set of bits: a
    // level accepts the vehicle when they share one.
    LevelEnvironmentType EnvironmentType = LevelEnvironmentType::Regular;
    Menus::MainMenuSettingType MainMenuEnvironmentType = Menus::MainMenuSettingType::DefaultUnderwater;
    // May be none.
    VehicleAttributeList VehicleAttributes;
    // Authored with the vehicle; the upgrades in play come from the vehicle
    // upgrade configuration instead.
    std::vector<Pellan::PellanKeltaIntegration::EAdsPlacementType> UpgradeTypes;

    // Another vehicle data's attribute list, when it has one, replaces this
    // one's (the list itself is shared); nothing else is taken. True for any
    // vehicle data, false (nothing changed) for data of another kind.
    bool UpdateData(const Weapons::IBlueprintObjectData& overrideData) override;

    // The override for a projectile blueprint id; false, with none, for an
    // id without one. The lookup is built on the first call that finds a
    // list (the first entry of an id wins); an empty list answers false from
    // then on.
    bool TryGetParticleSettings(const std::string& ammoId, Core::ProjectileParticleOverrideData*& override);

    static void Describe(kit::TypeBuilder<PlayerVehicleBlueprintData>& type);

private:
    bool _isParticleDataDictionaryInitialized = false;
    bool _isEmpty = false;
    // Id -> index in ProjectileParticleOverrides.
    std::unordered_map<std::string, size_t> _ammoIdToParticleDataDictionary;
};

} // namespace Game::Player
