/*
 * Reads and writes a vehicle's kept HP in VehicleHpData and holds no HP itself: battle reports,
 * the menu floor and heals write to the store, and the current HP is read back from it.
 * OnInitFinished has to come first, because until then the store pointer is null and the handlers
 * return without writing. It latches the switch for mission types, HP reads and the menu
 * subscription, while the widget, battle damage and the floor's percentage consult Configuration()
 * on each call.
 */
#include "game/battle/player/health/PersistentHpProvider.h"

#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleHpData.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void PersistentHpProvider::Inject(kit::DiContainer& container) {
    HpProviderBase::Inject(container);
    _configManager = container.TryResolve<ConfigManager>();
}

// The first source that exists wins: the configuration set by hand, the injected manager, the
// global manager, then the defaults. The last step means a caller always gets a valid reference.
const PersistentHpConfiguration& PersistentHpProvider::Configuration() const {
    if (_configuration != nullptr) {
        return *_configuration;
    }
    ConfigManager* manager = _configManager ? _configManager : ConfigManager::Instance();
    return manager ? manager->Get<PersistentHpConfiguration>() : _defaults;
}

void PersistentHpProvider::OnInitFinished(Data::DataManager& dataManager) {
    _enabled = Configuration().Enabled;
    _vehicleHpData = &dataManager.Get<Data::VehicleHpData>();
    if (_enabled && SignalBus != nullptr) {
        _sceneChanged = SignalBus->Subscribe<Core::SceneChangedSignal>(this, &PersistentHpProvider::HandleSceneChanged);
    }
}

void PersistentHpProvider::OnDispose() {
    _sceneChanged.Dispose();
}

bool PersistentHpProvider::ProvidesFor(Core::MissionProgressType type) {
    return _enabled && type == Core::MissionProgressType::Regular;
}

int32_t PersistentHpProvider::GetCurrentHpFor(const Player::PlayerVehicleBlueprint& bp) {
    const int32_t baseHp = GetBaseHpFor(bp);
    if (!_enabled || _vehicleHpData == nullptr) {
        return baseHp;
    }
    // The base HP passed here is also what a missing entry is created with, so this read can write
    // to the store. The cast drops fractions.
    return static_cast<int32_t>(_vehicleHpData->GetHp(bp.Identifier(), static_cast<float>(baseHp)));
}

int32_t PersistentHpProvider::GetCurrentHpForSelected() {
    const Player::PlayerVehicleBlueprint* bp = GetSelectedVehicleBp();
    // 0 stands for no selected blueprint as well as for a vehicle without HP.
    return bp ? GetCurrentHpFor(*bp) : 0;
}

bool PersistentHpProvider::ShouldShowWidget() const {
    return Configuration().Enabled && _vehicleHpData != nullptr && _vehicleHpData->Introduced;
}

void PersistentHpProvider::OnPlayerHealthChanged(int32_t currentHp,
                                                 const std::shared_ptr<::Game::MissionConfig>& missionConfig) {
    // Until the introduction has explained the feature, battles leave the
    // stored HP alone.
    if (!missionConfig || _vehicleHpData == nullptr || !Configuration().Enabled || !_vehicleHpData->Introduced ||
        missionConfig->MissionProgressType != Core::MissionProgressType::Regular) {
        return;
    }
    _vehicleHpData->SetHp(missionConfig->VehicleIdentifier(), static_cast<float>(currentHp));
}

void PersistentHpProvider::HandleSceneChanged(const Core::SceneChangedSignal& signal) {
    if (signal.ActivatedScene != Core::SceneType::Menu || _vehicleHpData == nullptr) {
        return;
    }
    const Player::PlayerVehicleBlueprint* bp = GetSelectedVehicleBp();
    if (bp == nullptr) {
        return;
    }
    const int32_t baseHp = GetBaseHpFor(*bp);
    // Guards the division below.
    if (baseHp <= 0) {
        return;
    }
    const int32_t minHpPercent = Configuration().MinHpPercent;
    // Works on whole HP: 49.5 of 1000 counts as 49, which is 4.9 %.
    const float percent = static_cast<float>(GetCurrentHpFor(*bp)) / static_cast<float>(baseHp) * 100.0f;
    if (percent < static_cast<float>(minHpPercent)) {
        // Quietly: the menu shows the floored HP when it opens.
        const auto floored = static_cast<int32_t>(static_cast<float>(baseHp) * static_cast<float>(minHpPercent) / 100.0f);
        _vehicleHpData->SetHp(bp->Identifier(), static_cast<float>(floored));
    }
}

void PersistentHpProvider::OnHealRequest(const Core::VehicleHealRequestSignal& signal) {
    // FromMenu is not asked: the continue of a lost regular mission heals
    // the kept HP as well.
    if (CurrentProgressType() != Core::MissionProgressType::Regular || _vehicleHpData == nullptr) {
        return;
    }
    const Player::PlayerVehicleBlueprint* bp = GetSelectedVehicleBp();
    if (bp == nullptr) {
        return;
    }
    // Stored before the signal goes out, because the signal is given only the blueprint and must
    // report the healed HP.
    _vehicleHpData->SetHp(bp->Identifier(), static_cast<float>(GetHealedHp(signal.HealPercent, *bp)));
    FireHpChangedSignal(*bp);
}

} // namespace Game
