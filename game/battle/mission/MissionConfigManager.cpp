/*
 * Builds a mission by passing one record along a chain. A handler creates it, the vehicle handler
 * supplies the vehicle, an HP provider sets the current health, and the torpedo budgets are fitted
 * last because they depend on the vehicle. Handlers and providers are searched in the order of
 * their lists, so an earlier match wins. Inject or Use must have filled those lists before the
 * first request. Separately, once the configuration is ready, the level order is walked and its
 * gaps are logged.
 */
#include "game/battle/mission/MissionConfigManager.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/battle/flow/health/types/IVehicleHpProvider.h"
#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/mission/IMissionConfigHandler.h"
#include "game/battle/mission/MissionTorpedoCountHelper.h"
#include "game/battle/mission/MissionVehicleHandler.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/data/config/sections/progression/MissionProgressTypeName.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/InvariantParse.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::LevelsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// The result is a view into the caller's text, so it is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, since substr with a start of npos throws std::out_of_range.
    if (first == std::string_view::npos) {
        return {};
    }
    // For " 12 " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

MissionConfigManager::MissionConfigManager() = default;
MissionConfigManager::~MissionConfigManager() = default;

void MissionConfigManager::Inject(kit::DiContainer& container) {
    Use(container.ResolveAll<IMissionConfigHandler>(), container.ResolveAll<IVehicleHpProvider>(),
        &container.Resolve<MissionVehicleHandler>());
}

void MissionConfigManager::Use(std::vector<IMissionConfigHandler*> handlers,
                               std::vector<IVehicleHpProvider*> hpProviders, MissionVehicleHandler* vehicleHandler) {
    _handlers = std::move(handlers);
    _hpProviders = std::move(hpProviders);
    _vehicleHandler = vehicleHandler;
    // The kept default may come from the list just replaced, so it is forgotten and looked up
    // again on demand.
    _defaultHpProvider = nullptr;
}

std::shared_ptr<MissionConfig> MissionConfigManager::GetNextMissionConfig(Core::MissionProgressType progressType) {
    std::shared_ptr<MissionConfig> mission = SelectHandler(progressType).GetNextMissionConfig();
    if (!mission) {
        return nullptr;
    }
    std::shared_ptr<MissionVehicleData> vehicle = _vehicleHandler->GetVehicleData(*mission);
    // Held to 0 .. the base health: a stored health above a base that has
    // since shrunk plays as full health.
    vehicle->SetHp(GetHpProvider(progressType).GetCurrentHpFor(*vehicle->PlayerVehicleBp));
    // The move leaves the local pointer empty, which is why the next line reaches the vehicle
    // through the mission.
    mission->SetVehicleData(std::move(vehicle));
    MissionTorpedoCountHelper::AdjustTorpedoCounts(*mission, *mission->VehicleData);
    return mission;
}

void MissionConfigManager::OnMissionSuccess(Core::MissionProgressType progressType) {
    SelectHandler(progressType).OnMissionSuccess();
}

IVehicleHpProvider& MissionConfigManager::GetHpProvider(Core::MissionProgressType progressType) {
    // A provider that names the progression wins even when the default one stands earlier in the
    // list.
    for (IVehicleHpProvider* provider : _hpProviders) {
        if (provider->ProvidesFor(progressType)) {
            return *provider;
        }
    }
    // Reached only when no provider names the progression. The search result is kept until Use is
    // called again.
    if (!_defaultHpProvider) {
        for (IVehicleHpProvider* provider : _hpProviders) {
            if (provider->IsDefault()) {
                _defaultHpProvider = provider;
                break;
            }
        }
    }
    if (!_defaultHpProvider) {
        throw std::logic_error("No vehicle HP provider provides for " +
                               Pellan::PellanKeltaIntegration::Load::ProgressTypeText(progressType) +
                               " and none is the default");
    }
    return *_defaultHpProvider;
}

IMissionConfigHandler& MissionConfigManager::SelectHandler(Core::MissionProgressType progressType) {
    for (IMissionConfigHandler* handler : _handlers) {
        if (handler->CanHandle(progressType)) {
            return *handler;
        }
    }
    throw std::logic_error("No mission configuration handler handles " +
                           Pellan::PellanKeltaIntegration::Load::ProgressTypeText(progressType));
}

void MissionConfigManager::OnInitFinishedFor(ConfigManager& configManager) {
    CheckLevelOrder(configManager.Get<LevelsConfiguration>());
}

void MissionConfigManager::CheckLevelOrder(const LevelsConfiguration& levels) {
    LevelConfigContainer& container = LevelConfigContainer::GetInstance();
    const std::string_view order = levels.LevelOrder;
    size_t start = 0;
    // The counter advances for skipped entries too, so the logged number is the position in the
    // order: in "12,x13,99" the 99 is mission 3.
    for (int32_t mission = 1;; ++mission) {
        const size_t comma = order.find(',', start);
        const std::string_view entry =
            Trim(order.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        int32_t designId = 0;
        if (!kit::InvariantParse::TryParse(entry, designId)) {
            kit::Log::Error("Level order entry " + std::to_string(mission) + " (\"" + std::string(entry) +
                            "\") is not a design id; the level-order check skips it");
        } else {
            const LevelIdentifier identifier(designId, LevelType::Regular);
            if (!container.GetAssetFor(identifier)) {
                kit::Log::Error(identifier.FileName() + " is missing for mission " + std::to_string(mission) + "!");
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        // After a trailing comma, start equals the length of the text. substr accepts that and
        // yields one last empty entry.
        start = comma + 1;
    }
}

} // namespace Game
