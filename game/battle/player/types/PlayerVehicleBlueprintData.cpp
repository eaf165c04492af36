/*
 * Merges configured attributes into a vehicle's data, answers which particle override a projectile
 * id has, and maps the data to JSON. The lookup map holds positions in the public override list
 * and is filled from it once, so the list has to be complete before the first lookup that sees it.
 */
#include "game/battle/player/types/PlayerVehicleBlueprintData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

bool PlayerVehicleBlueprintData::UpdateData(const Weapons::IBlueprintObjectData& overrideData) {
    const auto* vehicleData = dynamic_cast<const PlayerVehicleBlueprintData*>(&overrideData);
    if (!vehicleData) {
        return false;
    }
    // A null list means "no change" and keeps the present attributes, while an empty list is a
    // value and replaces them.
    if (vehicleData->VehicleAttributes) {
        VehicleAttributes = vehicleData->VehicleAttributes;
    }
    return true;
}

bool PlayerVehicleBlueprintData::TryGetParticleSettings(const std::string& ammoId,
                                                        Core::ProjectileParticleOverrideData*& override) {
    override = nullptr;
    if (_isEmpty) {
        return false;
    }
    if (!_isParticleDataDictionaryInitialized) {
        if (!ProjectileParticleOverrides) {
            return false; // looked for again next time
        }
        if (ProjectileParticleOverrides->empty()) {
            _isEmpty = true;
            return false;
        }
        _ammoIdToParticleDataDictionary.reserve(ProjectileParticleOverrides->size());
        for (size_t i = 0; i < ProjectileParticleOverrides->size(); ++i) {
            // emplace leaves an existing key alone, so the first entry wins: Torpedo, Shell,
            // Torpedo ends as Torpedo 0, Shell 1.
            _ammoIdToParticleDataDictionary.emplace((*ProjectileParticleOverrides)[i].ProjectileType, i);
        }
        _isParticleDataDictionaryInitialized = true;
    }
    const auto found = _ammoIdToParticleDataDictionary.find(ammoId);
    // The list is public and may have been reset or shortened since the map was filled, so the
    // stored index is checked again.
    if (found == _ammoIdToParticleDataDictionary.end() || !ProjectileParticleOverrides ||
        found->second >= ProjectileParticleOverrides->size()) {
        return false;
    }
    // Points into the list itself, so growing or replacing the list invalidates it.
    override = &(*ProjectileParticleOverrides)[found->second];
    return true;
}

void PlayerVehicleBlueprintData::Describe(kit::TypeBuilder<PlayerVehicleBlueprintData>& type) {
    using C = PlayerVehicleBlueprintData;
    type.Name("Game.Player.PlayerVehicleBlueprintData");
    type.Field("VehicleAttributes", &C::VehicleAttributes).Json("attributes").OmitNull();
    // The hook edits the object being written: an empty list is gone from memory afterwards too.
    type.OnBeforeWrite([](C& data) {
        if (data.VehicleAttributes && data.VehicleAttributes->empty()) {
            data.VehicleAttributes = nullptr;
        }
    });
}

} // namespace Game::Player
