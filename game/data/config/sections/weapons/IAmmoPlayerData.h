#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pellan::PellanKeltaIntegration::Load {

// What the ammunition section's answers read of the player's saved state: the
// rounds owned, the unlocked vehicles and guns. The section sits below the
// player data, so the player data answers it: DataManager, found in the
// project container once it has loaded, or whatever a test hands the section.
class IAmmoPlayerData {
public:
    virtual ~IAmmoPlayerData() = default;

    // Whether this is the player's loaded state (the section does not ask a
    // data manager that has not loaded yet).
    virtual bool IsLoadedPlayerData() const = 0;
    // The rounds owned of a type; 0 without the inventory.
    virtual int32_t OwnedRounds(const std::string& type) const = 0;
    // False without the vehicles' or the guns' progress; the two below answer
    // nothing then.
    virtual bool HasVehiclesAndGuns() const = 0;
    virtual std::vector<std::string> UnlockedVehicles() const = 0;
    virtual bool IsGunUnlocked(const std::string& gunId) const = 0;

protected:
    IAmmoPlayerData() = default;
    IAmmoPlayerData(const IAmmoPlayerData&) = default;
    IAmmoPlayerData& operator=(const IAmmoPlayerData&) = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load
