#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/weapons/AmmoConfigData.h"

namespace Pellan::PellanKeltaIntegration::Load {

class IAmmoPlayerData;

// The typed part of AmmoConfiguration: the ammunition types, in order.
// Shipped in "Configs/Pellan.PellanKeltaIntegration.Load.AmmoConfigDeserialized";
// the A/B text AmmoConfigDatasJson replaces the list.
//
// Its answers read the player's data (the owned rounds, the unlocked
// vehicles and guns), the weapon and vehicle sections and the project's
// arsenal as they are at the moment of the question.
class AmmoConfigDeserialized {
public:
    std::vector<AmmoConfigData> AmmoConfigDatas;

    // False for an empty id. A type of which the player owns rounds is
    // enabled whatever the configuration says, so owned rounds never
    // become unusable; otherwise the first record's flag, false without one.
    bool IsEnabled(const std::string& type) const;
    // The first record of exactly that id; false (null) when none.
    bool TryGetConfigFor(const std::string& type, const AmmoConfigData*& record) const;
    const AmmoConfigData* GetConfigFor(const std::string& type) const;
    // False for a type without a record.
    bool IsPremium(const std::string& type) const;
    // The records, in list order, whose type IsEnabled (and is premium).
    std::vector<const AmmoConfigData*> GetEnabledAmmos() const;
    std::vector<const AmmoConfigData*> GetEnabledPremiumAmmos() const;
    // Enabled, and loadable by a gun the player has: an unlocked, enabled
    // gun with a blueprint, carried by an unlocked vehicle. A true answer is
    // kept for the run; a false one is asked again next time, so a vehicle
    // or gun unlocked later counts.
    bool IsUsable(const std::string& type) const;

    // For a typed form used without DataManager (tests): the player's
    // state to read. Without one, the project's loaded player data.
    void UsePlayerData(const IAmmoPlayerData* playerData) { _playerData = playerData; }

    // Drops the records that name no type, each with a logged error.
    void DropRecordsWithoutType(const std::string& source);

    static void Describe(kit::TypeBuilder<AmmoConfigDeserialized>& type);

private:
    const IAmmoPlayerData* PlayerData() const;

    ConfigIdLookup<AmmoConfigData, &AmmoConfigData::AmmoType> _lookup;
    const IAmmoPlayerData* _playerData = nullptr;
    mutable std::unordered_map<std::string, bool> _usableAmmoDict = std::unordered_map<std::string, bool>(16);
};

} // namespace Pellan::PellanKeltaIntegration::Load
