#pragma once

#include <string>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/precision/PrecisionConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Precision hits: whether they are on and the extra damage of a zone without
// its own ratio; the zones per unit kind and the markers are the typed part.
class PrecisionConfiguration final : public RemoteConfig::DeserializedConfiguration<PrecisionConfigDeserialized> {
public:
    // Precision hits and their markers are on.
    bool PrecisionHitActive = true;
    // Extra-damage ratio of a zone without its own ratio.
    float DamageRatio = 0.75f;
    // The zone length before zones were set per unit; nothing reads it.
    float DefaultPrecisionLength = 0.25f;
    // How that ratio is applied.
    PrecisionZoneDamageMultiplierType DamageMultiplierType = PrecisionZoneDamageMultiplierType::EnemyBaseHp;
    std::string VisualConfigJson;

    bool TryGetZoneConfig(Game::UnitType unitType, const UnitPrecisionZoneConfigurationData*& data) {
        return GetDeserialized().TryGetZoneConfig(unitType, data);
    }

    static void Describe(kit::TypeBuilder<PrecisionConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
