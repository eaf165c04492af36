/*
 * Holds two maps of observable numbers per vehicle and brings them in line with the configuration
 * after loading. OnLoaded compares the feature switch with AreUpgradesTransferred and, when they
 * differ, moves upgrade progress between the global levels and the vehicles; with the feature on
 * it then recounts the quality levels from the vehicle levels. The player data must be reachable
 * through Manager() by then, because the transfers read and write other containers.
 */
#include "game/data/player/VehicleProgressData.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "game/battle/player/types/UpgradeTypes.h"
#include "game/battle/player/types/VehicleBlueprintContainer.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {
namespace {

using Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2;
using Pellan::PellanKeltaIntegration::Load::VehicleUpgradeConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// The vehicle level that a full set of upgrades stands for.
constexpr float FullUpgradeVehicleLevel = 60.0f;

} // namespace

uint32_t VehicleProgressData::GetVehicleLevel(const std::string& vehicleId) const {
    const auto found = _levels.find(vehicleId);
    return found == _levels.end() ? 0u : found->second.Value();
}

uint32_t VehicleProgressData::GetVehicleQualityLevel(const std::string& vehicleId) const {
    const auto found = _qualityLevels.find(vehicleId);
    return found == _qualityLevels.end() ? 0u : found->second.Value();
}

// try_emplace either creates the entry or leaves the existing one as it is. An existing property
// is updated in place and never replaced, so its subscribers and the pointers handed out by the
// TryGetReactive methods stay attached to it.
void VehicleProgressData::Store(Levels& levels, const std::string& vehicleId, uint32_t value) {
    const auto [entry, added] = levels.try_emplace(vehicleId, value);
    if (!added) {
        entry->second.SetValueAndForceNotify(value);
    }
}

void VehicleProgressData::SetVehicleLevel(const std::string& vehicleId, uint32_t level) {
    Store(_levels, vehicleId, level);
    // Adds the quality entry only when it is missing; a quality level already earned is not reset.
    _qualityLevels.try_emplace(vehicleId, 0u);
}

void VehicleProgressData::SetVehicleQualityLevel(const std::string& vehicleId, uint32_t level) {
    Store(_qualityLevels, vehicleId, level);
}

void VehicleProgressData::IncrementVehicleLevel(const std::string& vehicleId, uint32_t count) {
    // A vehicle without an entry reads as 0, so adding 4 to a new vehicle stores 4.
    Store(_levels, vehicleId, GetVehicleLevel(vehicleId) + count);
    _qualityLevels.try_emplace(vehicleId, 0u);
}

void VehicleProgressData::IncrementVehicleQualityLevel(const std::string& vehicleId, uint32_t count) {
    Store(_qualityLevels, vehicleId, GetVehicleQualityLevel(vehicleId) + count);
}

const kit::IReadOnlyReactiveProperty<uint32_t>*
VehicleProgressData::TryGetReactiveLevelProperty(const std::string& vehicleId) const {
    const auto found = _levels.find(vehicleId);
    return found == _levels.end() ? nullptr : &found->second;
}

const kit::IReadOnlyReactiveProperty<uint32_t>*
VehicleProgressData::TryGetReactiveQualityLevelProperty(const std::string& vehicleId) const {
    const auto found = _qualityLevels.find(vehicleId);
    return found == _qualityLevels.end() ? nullptr : &found->second;
}

void VehicleProgressData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    _config = container.TryResolve<ConfigManager>();
}

void VehicleProgressData::OnLoaded() {
    DataContainer::OnLoaded();
    // The injected configuration goes first; the global instance serves a container that was never
    // injected or whose injection found none.
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config || !Manager()) {
        kit::Log::Error("VehicleProgressData: no configuration or player data to check the vehicle levels against; "
                        "they stay as stored");
        return;
    }
    bool active = false;
    // Each transfer changes AreUpgradesTransferred as its last step but SetDirty, so an exception
    // midway leaves the flag as it was and the next load tries the same transfer again.
    try {
        active = config->Get<VehicleUpgradeConfiguration>().IsActive;
        // A transfer runs only when the switch and the flag disagree; when they agree, the levels
        // were already moved and repeating it would mix old global levels into newer progress.
        if (active && !AreUpgradesTransferred) {
            TransferToVehicles(*config);
        } else if (!active && AreUpgradesTransferred) {
            TransferToGlobal();
        }
        // Runs after the transfer because the quality levels are counted from the vehicle levels
        // the transfer may just have set.
        if (active) {
            RepairQualityLevels(*config);
        }
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("VehicleProgressData: the vehicle levels could not be checked (") + error.what() +
                        "); what was not done yet stays as stored");
    }
}

void VehicleProgressData::TransferToVehicles(ConfigManager& config) {
    UpgradeData& upgrades = Manager()->Get<UpgradeData>();
    UpgradesConfigurationV2& tables = config.Get<UpgradesConfigurationV2>();
    int64_t levels = 0;
    int64_t maximum = 0;
    for (auto type : Pellan::PellanKeltaIntegration::UpgradeTypes) {
        const std::optional<int32_t> top = tables.GetMaxUpgradeLevel(type);
        if (!top) {
            // One type without a maximum makes the whole share meaningless, so the sum is reset
            // and the check after the loop rejects the transfer.
            maximum = 0;
            break;
        }
        levels += upgrades.Get(type);
        maximum += *top;
    }
    // A full upgrade of nothing would divide by zero: the levels wait for
    // tables that say what a full upgrade is.
    if (maximum <= 0) {
        kit::Log::Error("VehicleProgressData: the upgrade tables give no maximum levels; the upgrade levels are "
                        "carried over to the vehicles at a later start");
        return;
    }
    // The clamp keeps levels above their maximum from exceeding a full upgrade: 14 of 10 counts as
    // 1, which gives level 60. It also keeps the conversion to an unsigned level from seeing a
    // negative number.
    const float share = std::clamp(static_cast<float>(levels) / static_cast<float>(maximum), 0.0f, 1.0f);
    const auto level = static_cast<uint32_t>(kit::Math::RoundToInt(share * FullUpgradeVehicleLevel));
    for (const std::string& vehicleId : Manager()->Get<VehicleData>().UnlockedVehicles()) {
        // A vehicle levelled before (the feature was on once already) keeps
        // its higher level.
        if (_levels.count(vehicleId) == 0 || GetVehicleLevel(vehicleId) < level) {
            SetVehicleLevel(vehicleId, level);
        }
    }
    AreUpgradesTransferred = true;
    SetDirty();
}

// Raises each global upgrade level to the best one found among the unlocked vehicles. With
// vehicles at 8 and 3 and a global level of 5 the result is 8; with a best of 2 and a global level
// of 9 nothing is written. The vehicle levels themselves are not touched.
void VehicleProgressData::TransferToGlobal() {
    UpgradeData& upgrades = Manager()->Get<UpgradeData>();
    const std::vector<std::string>& vehicles = Manager()->Get<VehicleData>().UnlockedVehicles();
    for (auto type : Pellan::PellanKeltaIntegration::UpgradeTypes) {
        int32_t best = 0;
        for (const std::string& vehicleId : vehicles) {
            best = std::max(best, upgrades.Get(type, vehicleId));
        }
        if (best > upgrades.Get(type)) {
            upgrades.Set(type, best);
        }
    }
    AreUpgradesTransferred = false;
    SetDirty();
}

// Recounts the quality level as the number of sharded steps among the steps a vehicle has reached,
// and gives each listed vehicle both entries. It can run at every load, since the same level and
// table give the same count.
void VehicleProgressData::RepairQualityLevels(ConfigManager& config) {
    const std::shared_ptr<Player::VehicleBlueprintContainer> blueprints =
        Player::VehicleBlueprintContainer::GetInstance();
    if (!blueprints) {
        kit::Log::Error("VehicleProgressData: no vehicle list to repair the quality levels by; they stay as stored");
        return;
    }
    const auto& upgradeData = config.Get<VehicleUpgradeConfiguration>().GetDeserialized();
    for (const std::string& vehicleId : blueprints->AllIds()) {
        _qualityLevels.try_emplace(vehicleId, 0u);
        if (_levels.count(vehicleId) == 0) {
            _levels.try_emplace(vehicleId, 0u);
            // A vehicle that had no level has reached no steps, so a quality level stored for it
            // is left alone.
            continue;
        }
        const uint32_t level = GetVehicleLevel(vehicleId);
        const Player::VehicleUpgradeConfigurationData* data = nullptr;
        if (level == 0 || !upgradeData.TryGetConfigurationData(vehicleId, data)) {
            continue;
        }
        // The level can exceed the table: level 9 with six steps counts six, and the end iterator
        // below stays within LevelData.
        const size_t steps = std::min<size_t>(level, data->LevelData.size());
        const auto sharded =
            std::count_if(data->LevelData.begin(), data->LevelData.begin() + static_cast<std::ptrdiff_t>(steps),
                          [](const Player::VehicleLevelData& step) { return step.IsSharded; });
        // Replaces the stored quality level even when the count is lower, and notifies subscribers
        // even when it is equal.
        SetVehicleQualityLevel(vehicleId, static_cast<uint32_t>(sharded));
    }
}

void VehicleProgressData::Describe(kit::TypeBuilder<VehicleProgressData>& type) {
    using C = VehicleProgressData;
    type.Name("Game.Data.VehicleProgressData").Base<DataContainer>();
    type.Field("_levels", &C::_levels, kit::MemberAccess::Private).Json("level");
    type.Field("_qualityLevels", &C::_qualityLevels, kit::MemberAccess::Private).Json("quality_level");
    type.Field("AreUpgradesTransferred", &C::AreUpgradesTransferred).Json("are_upgrades_transferred");
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::VehicleProgressData)
