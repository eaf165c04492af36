#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/player/DataContainer.h"
#include "game/data/player/IUnlockableItemProgressData.h"

namespace Game::Data {

// The player's vehicles: owned (unlocked), given access to, and the one
// selected. Saved as "VehicleData"; dirty after a change until a save
// reaches the game server.
class VehicleData final : public DataContainer, public IUnlockableItemProgressData {
public:
    // Setting it directly does not mark the container dirty; SetSelectedVehicle does.
    std::optional<std::string> SelectedVehicleId;

    bool IsUnlocked(const std::string& id) const override;
    // Unlocked, or on the access list.
    bool IsAccessed(const std::string& id) const;
    const std::vector<std::string>& UnlockedVehicles() const { return _unlockedVehicles; }
    int32_t UnlockedSubmarineCount() const { return static_cast<int32_t>(_unlockedVehicles.size()); }

    // Each marks the container dirty, also when nothing changed.
    void SetUnlocked(const std::string& id) override;
    void SetAccessed(const std::string& id);
    void SetLocked(const std::string& id) override;
    void SetSelectedVehicle(const std::string& id);

    void OnAfterSave(bool cloudWriteSuccess) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<VehicleData>& type);

private:
    std::vector<std::string> _unlockedVehicles;
    std::vector<std::string> _accessedVehicles;
};

} // namespace Game::Data
