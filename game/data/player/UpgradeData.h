#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/data/player/DataContainer.h"

namespace Game::Data {

// The player's upgrade levels: one global level per upgrade type, and one
// per vehicle and type for separated upgrades. Levels are 1-based: a level
// never stored, or stored below 1, reads as 1. Saved as "UpgradeData"; dirty
// after a change until a save reaches the server.
class UpgradeData final : public DataContainer {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    int32_t Get(EAdsPlacementType type) const;
    void Set(EAdsPlacementType type, int32_t level);
    int32_t Get(EAdsPlacementType type, const std::string& vehicleId) const;
    void Set(EAdsPlacementType type, int32_t level, const std::string& vehicleId);

    // The machine-gun and gatling upgrades came after the shared gun
    // upgrades: raises each of them to its shared gun level where lower
    // (accuracy, reload as rounds per minute, damage). Never lowers a level.
    void TransferGunUpgrades();

    // The per-vehicle key: vehicle id, "_", the type's name.
    static std::string VehicleKey(const std::string& vehicleId, EAdsPlacementType type);

    void OnAfterSave(bool cloudWriteSuccess) override;
    void PrefsDataMigrate(PrefsDataMigrator& migrator) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<UpgradeData>& type);

private:
    std::map<EAdsPlacementType, int32_t> _upgradeLevels;
    std::map<std::string, int32_t> _vehicleUpgradeLevels;
    // Kept as loaded; nothing fills it yet.
    std::map<std::string, bool> _vehicleUpgradesSeparated;
};

} // namespace Game::Data
