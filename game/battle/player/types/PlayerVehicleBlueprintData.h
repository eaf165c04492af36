#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "game/core/services/particles/ProjectileParticleOverrideData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The data part of a player vehicle's blueprint, as the vehicle
// configuration carries it ("vehicle_data") to replace the shipped data of
// an enabled vehicle at start-up. Its one JSON member, the vehicle's
// attribute list ("attributes"), arrives with the vehicle attributes; until
// then the record reads as empty and a configured attribute list is skipped.
class PlayerVehicleBlueprintData final : public Weapons::IBlueprintObjectData {
public:
    // Takes the override's attribute list when it has one (none yet), and
    // answers true for any vehicle data.
    bool UpdateData(const Weapons::IBlueprintObjectData& overrideData) override;

    // The vehicle's own effects for some of its projectiles, set with the
    // blueprint (never read from the configuration); absent when none is set.
    std::optional<std::vector<Core::ProjectileParticleOverrideData>> ProjectileParticleOverrides;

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
