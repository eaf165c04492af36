#include "game/battle/player/health/PersistentHpRegenHandler.h"

#include <algorithm>

#include "game/battle/player/health/HpProviderBase.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleHpData.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

constexpr double PassPeriodSeconds = 60.0;
// A stamp this fresh was just written by someone else (a heal, the battle).
constexpr double MinElapsedSeconds = 10.0;

} // namespace

PersistentHpRegenHandler::PersistentHpRegenHandler() = default;
PersistentHpRegenHandler::~PersistentHpRegenHandler() = default;

void PersistentHpRegenHandler::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _vehicleHandler = container.TryResolve<Weapons::VehicleHandler>();
    _configManager = container.TryResolve<ConfigManager>();
}

const PersistentHpConfiguration& PersistentHpRegenHandler::Configuration() const {
    if (_configuration != nullptr) {
        return *_configuration;
    }
    ConfigManager* manager = _configManager ? _configManager : ConfigManager::Instance();
    return manager ? manager->Get<PersistentHpConfiguration>() : _defaults;
}

void PersistentHpRegenHandler::OnInitFinishedFor(Data::DataManager& dataManager) {
    const PersistentHpConfiguration& configuration = Configuration();
    if (!configuration.Enabled) {
        return;
    }
    _store = &dataManager.Get<Data::VehicleHpData>();
    _vehicleData = &dataManager.Get<Data::VehicleData>();
    _ratePerMinute = static_cast<double>(configuration.RegenPercentPerHour) / 60.0;
    // Unscaled: the timer only paces the passes, the amount comes from the
    // stamps, and a slowed or stopped game time must not hold the heal back.
    _timer = kit::Observables::Timer(0.0, PassPeriodSeconds, kit::StreamTime::Unscaled).Subscribe([this](int64_t) {
        RegenAll();
    });
}

void PersistentHpRegenHandler::Dispose() {
    _timer.Dispose();
}

void PersistentHpRegenHandler::RegenAll() {
    if (_vehicleData == nullptr) {
        return;
    }
    // A copy: a heal's listener may unlock a vehicle.
    const std::vector<std::string> unlocked = _vehicleData->UnlockedVehicles();
    for (const std::string& id : unlocked) {
        Regen(id);
    }
}

void PersistentHpRegenHandler::Regen(const std::string& vehicleId) {
    Player::PlayerVehicleBlueprint* bp = nullptr;
    if (_store == nullptr || _vehicleHandler == nullptr || !_vehicleHandler->TryGetBlueprint(vehicleId, bp) ||
        bp == nullptr) {
        return;
    }
    const int32_t baseHp = HpProviderBase::BaseHpOf(*bp);
    const float hp = _store->GetHp(vehicleId, static_cast<float>(baseHp));
    if (hp >= static_cast<float>(baseHp)) {
        return;
    }
    // A stamp in the future (a clock set back) gives a negative time and
    // waits the same way.
    const double elapsedSeconds = (_store->UtcNow() - _store->GetUpdateTime(vehicleId)).TotalSeconds();
    if (elapsedSeconds < MinElapsedSeconds) {
        return;
    }
    const auto amount =
        static_cast<float>(_ratePerMinute * 0.01 * (elapsedSeconds / 60.0) * static_cast<double>(baseHp));
    if (amount < 1.0f) {
        return;
    }
    const float healed = std::clamp(hp + amount, 0.0f, static_cast<float>(baseHp));
    _store->SetHp(vehicleId, healed);
    if (_bus != nullptr) {
        _bus->Fire(Core::VehicleHpChangedSignal(bp, static_cast<int32_t>(healed), baseHp));
    }
}

} // namespace Game
