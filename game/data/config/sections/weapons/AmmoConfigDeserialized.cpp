/*
 * Decides which ammunition types are enabled, premium or usable by combining the record list with
 * the player's live state. IsEnabled is the base question: it looks at owned rounds first and the
 * type's first record second, and the list getters and IsUsable build on it. IsUsable then goes
 * from the unlocked vehicles over their guns to the arsenal's ammunition lists, and remembers a
 * success in _usableAmmoDict. PlayerData chooses the source of player state and may return null,
 * which its callers handle.
 */
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"

#include <algorithm>

#include "game/battle/weapons/types/IArsenal.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/weapons/IAmmoPlayerData.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

using Game::Core::PKSceneContext;
using Game::Core::SceneContextType;

const IAmmoPlayerData* AmmoConfigDeserialized::PlayerData() const {
    // A source set through UsePlayerData wins without a check that it has loaded; that check
    // applies to the one resolved from the project.
    if (_playerData) {
        return _playerData;
    }
    // The project's player data, once it has loaded; before, the records
    // alone answer.
    IAmmoPlayerData* data = nullptr;
    if (PKSceneContext::TryResolveUsingDi(SceneContextType::Project, data) && data->IsLoadedPlayerData()) {
        return data;
    }
    return nullptr;
}

bool AmmoConfigDeserialized::IsEnabled(const std::string& type) const {
    if (type.empty()) {
        return false;
    }
    // Without player data this step is skipped and the record's flag decides alone.
    if (const IAmmoPlayerData* data = PlayerData(); data && data->OwnedRounds(type) > 0) {
        return true;
    }
    const AmmoConfigData* record = nullptr;
    return TryGetConfigFor(type, record) && record->Enabled;
}

bool AmmoConfigDeserialized::TryGetConfigFor(const std::string& type, const AmmoConfigData*& record) const {
    record = _lookup.Find(AmmoConfigDatas, type);
    return record != nullptr;
}

const AmmoConfigData* AmmoConfigDeserialized::GetConfigFor(const std::string& type) const {
    return _lookup.Find(AmmoConfigDatas, type);
}

bool AmmoConfigDeserialized::IsPremium(const std::string& type) const {
    const AmmoConfigData* record = nullptr;
    return TryGetConfigFor(type, record) && record->IsPremium;
}

std::vector<const AmmoConfigData*> AmmoConfigDeserialized::GetEnabledAmmos() const {
    std::vector<const AmmoConfigData*> enabled;
    for (const AmmoConfigData& record : AmmoConfigDatas) {
        // Asks by id, not by this record's own flag: a later record with Enabled false is still
        // listed when the first record of that id is enabled.
        if (IsEnabled(record.AmmoType)) {
            enabled.push_back(&record);
        }
    }
    return enabled;
}

std::vector<const AmmoConfigData*> AmmoConfigDeserialized::GetEnabledPremiumAmmos() const {
    std::vector<const AmmoConfigData*> enabled;
    for (const AmmoConfigData& record : AmmoConfigDatas) {
        // The premium flag is this record's own, while IsEnabled answers for the id. Of two
        // HeavyTorpedo records, the first premium and the second not, only the first is listed.
        if (record.IsPremium && IsEnabled(record.AmmoType)) {
            enabled.push_back(&record);
        }
    }
    return enabled;
}

bool AmmoConfigDeserialized::IsUsable(const std::string& type) const {
    // Must come before the remembered answers: a switched-off type whose last round is spent is no
    // longer usable, even with a stored true.
    if (!IsEnabled(type)) {
        return false;
    }
    if (const auto found = _usableAmmoDict.find(type); found != _usableAmmoDict.end() && found->second) {
        return true;
    }
    Game::Weapons::IArsenal* arsenal = nullptr;
    if (!PKSceneContext::TryResolveUsingDi(SceneContextType::Project, arsenal)) {
        return false;
    }
    const IAmmoPlayerData* data = PlayerData();
    RemoteConfig::ConfigManager* config = RemoteConfig::ConfigManager::Instance();
    // This false is not stored, so a question asked before the player data has loaded does not
    // spoil a later one.
    if (!data || !data->HasVehiclesAndGuns() || !config) {
        return false;
    }
    const WeaponConfigurationDeserialized& weapons = config->Get<WeaponConfiguration>().GetDeserialized();
    const VehicleConfigurationDeserialized& vehicleConfigs = config->Get<VehicleConfiguration>().GetDeserialized();
    std::vector<std::string> loadable;
    for (const std::string& vehicleId : data->UnlockedVehicles()) {
        const VehicleConfigurationData* vehicle = nullptr;
        if (!vehicleConfigs.TryGetConfigData(vehicleId, vehicle)) {
            continue;
        }
        for (const std::string& gunId : vehicle->EnabledGuns) {
            const WeaponConfigurationData* gun = nullptr;
            // The conditions run left to right, so the arsenal is asked only about guns that are
            // unlocked, configured and enabled.
            if (!data->IsGunUnlocked(gunId) || !weapons.TryGetConfigData(gunId, gun) || !gun->Enabled ||
                !arsenal->TryGetAvailableAmmunitionTypes(gunId, loadable)) {
                continue;
            }
            if (std::find(loadable.begin(), loadable.end(), type) != loadable.end()) {
                _usableAmmoDict[type] = true;
                return true;
            }
        }
    }
    return false;
}

void AmmoConfigDeserialized::DropRecordsWithoutType(const std::string& source) {
    const auto typeless = [](const AmmoConfigData& record) { return record.AmmoType.empty(); };
    // Counted before erasing because one message covers the whole list and gives the number
    // dropped.
    const auto count = std::count_if(AmmoConfigDatas.begin(), AmmoConfigDatas.end(), typeless);
    if (count == 0) {
        return;
    }
    kit::Log::Error("AmmoConfigDeserialized: " + source + " holds " + std::to_string(count) +
                    " ammunition record(s) without \"type\"; they are left out");
    // remove_if keeps the order of the remaining records, which matters because the first record
    // of an id is the one that counts.
    AmmoConfigDatas.erase(std::remove_if(AmmoConfigDatas.begin(), AmmoConfigDatas.end(), typeless),
                          AmmoConfigDatas.end());
}

void AmmoConfigDeserialized::Describe(kit::TypeBuilder<AmmoConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AmmoConfigDeserialized");
    type.Field("AmmoConfigDatas", &AmmoConfigDeserialized::AmmoConfigDatas)
        .Json("AmmoConfigDatas")
        .Attribute(RemoteConfig::ConfigJsonProviderAttribute{"AmmoConfigDatasJson"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
