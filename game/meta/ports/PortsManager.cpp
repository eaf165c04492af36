/*
 * Keeps the working state of the player's port building: which port and building are active, how
 * far the building has come, and what it costs. Configuration and player data arrive through the
 * init calls; LoadData copies the progress into members, and SaveData writes it back and announces
 * a change of active port. Templates and prices are looked up from the active port index.
 * Separately, a waiting task hooks the port screen and stamps each visit into the player data.
 */
#include "game/meta/ports/PortsManager.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "game/core/flow/MetaSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PortData.h"
#include "game/online/analytics/PKAnalytics.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::PKAnalytics;
using Pellan::PellanKeltaIntegration::Load::PortConfig;
using Pellan::PellanKeltaIntegration::Load::PortsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

PortsManager::PortsManager(DioramaTemplateContainer templates) : _templates(std::move(templates)) {}

// Templates from the container replace those given to the constructor, while the other services
// are filled in only where still missing. A configuration that has not finished loading is passed
// over here and tried again when the player data arrives.
void PortsManager::Inject(kit::DiContainer& container) {
    if (const DioramaTemplateContainer* templates = container.TryResolve<DioramaTemplateContainer>()) {
        _templates = *templates;
    }
    if (!_signalBus) {
        _signalBus = container.TryResolve<kit::SignalBus>();
    }
    if (!_uiManager) {
        _uiManager = container.TryResolve<Core::UIManager>();
    }
    if (!_timeProvider) {
        _timeProvider = container.TryResolve<Online::ITimeProvider>();
    }
    if (!_portsConfig) {
        if (ConfigManager* config = container.TryResolve<ConfigManager>()) {
            if (config->InitFinished()) {
                OnInitFinishedFor(config->Get<PortsConfiguration>());
            }
        }
    }
}

void PortsManager::OnInitFinishedFor(Data::DataManager& dataManager) {
    // The configuration is sought before the player data is used, because LoadData needs the port
    // table and the highest index to find how many buildings the active port has.
    if (!_portsConfig) {
        if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
            OnInitFinishedFor(config->Get<PortsConfiguration>());
        }
    }
    Data::PortData* ports = dataManager.Find<Data::PortData>();
    Data::CurrencyData* currencies = dataManager.Find<Data::CurrencyData>();
    // Both containers are needed. Returning here leaves _initialized and the data pointers
    // untouched.
    if (!ports || !currencies) {
        kit::Log::Error("PortsManager: the player data holds no port or currency container; the ports stay unready");
        return;
    }
    // The lambda holds a reference to the data manager and reads the level at the moment of each
    // call, so the data manager must outlive this object's use of it.
    UsePlayerData(*ports, *currencies, [&dataManager] { return static_cast<int32_t>(dataManager.CurrentLevel()); });
}

void PortsManager::OnInitFinishedFor(PortsConfiguration& config) {
    // Only the address is kept, so the configuration must stay alive as long as this manager uses
    // it.
    _portsConfig = &config;
    _maxDioramaIndex = config.PortsMaxLevel;
}

void PortsManager::UsePlayerData(Data::PortData& ports, Data::CurrencyData& currencies,
                                 std::function<int32_t()> currentLevel) {
    _portData = &ports;
    _currencyData = &currencies;
    _currentLevel = std::move(currentLevel);
    LoadData();
    _initialized = true;
}

void PortsManager::UseVisitServices(Core::UIManager* uiManager, Online::ITimeProvider* timeProvider) {
    _uiManager = uiManager;
    _timeProvider = timeProvider;
}

void PortsManager::OnAllInitFinished() {
    if (!_uiManager) {
        kit::Log::Error("PortsManager: no screen manager; visits to the ports are not stamped");
        return;
    }
    _subscribe = Subscribe();
}

void PortsManager::Dispose() {
    // The task and the visit callback both work through this, so both have to be let go before the
    // manager is destroyed.
    _subscribe = kit::Task<>();
    _visits.Dispose();
}

bool PortsManager::HoldsPortScreen() const {
    Core::IMetaScreen* screen = nullptr;
    try {
        return _uiManager->TryGetScreen<Core::IMetaScreen>(screen) && screen;
    } catch (const std::exception&) {
        // A frame without the port screen's template never holds it.
        return false;
    }
}

// Checks once per frame until the port screen exists, since the opened event is attached to that
// screen. After attaching, the task is finished and _visits keeps the subscription alive.
kit::Task<> PortsManager::Subscribe() {
    while (!HoldsPortScreen()) {
        co_await kit::NextFrame();
    }
    _visits = _uiManager->AddEventForScreen<Core::IMetaScreen>(Lumarth::UIFramework::OnScreenEvent::Opened,
                                                               [this] { StampVisit(); });
}

void PortsManager::StampVisit() {
    if (!_portData) {
        return;
    }
    // Visits are kept in the player's local time, as the win screen's
    // cooldown reads them.
    _portData->LastPortsVisitedTime = _timeProvider ? _timeProvider->Now() : kit::DateTime::Now();
    _portData->SetDirty();
}

// Without a configuration the ports count as locked. The start level itself is open: with
// PortsStartLevel at 10, level 9 is locked and level 10 is not.
bool PortsManager::IsLocked() const {
    if (!_portsConfig) {
        return true;
    }
    return !_portsConfig->PortsOn || CurrentLevel() < _portsConfig->PortsStartLevel;
}

int64_t PortsManager::GetCurrency() const {
    return _currencyData ? _currencyData->GetAmount(Data::CurrencyType::GoldHammers) : 0;
}

float PortsManager::GetBuildingPrice() const {
    if (_levelPrices.empty()) {
        return 0.0f;
    }
    // An index outside the list falls back to the nearest end. With prices 100, 200 and 300, index
    // -1 gives 100, index 1 gives 200 and index 5 gives 300. An empty list gives 0 and is not
    // loaded from here.
    const size_t index = _currentBuildingIndex < 0 ? 0 : static_cast<size_t>(_currentBuildingIndex);
    return static_cast<float>(index < _levelPrices.size() ? _levelPrices[index] : _levelPrices.back());
}

int32_t PortsManager::GetTotalPriceOfCurrentDiorama() {
    // Loads prices only when there are none. A list already present is summed as it stands;
    // SetPrices is what replaces it.
    if (_levelPrices.empty()) {
        SetPrices();
    }
    return std::accumulate(_levelPrices.begin(), _levelPrices.end(), 0);
}

const DioramaTemplate& PortsManager::GetDioramaTemplateForIndex(int32_t index) const {
    // The highest index is still valid; the placeholder starts one past it. A port within range
    // uses its configured template, and when that has no match it draws from the random pool.
    if (index > _maxDioramaIndex || _templates.IsDamaged()) {
        return _templates.NotReadyDiorama();
    }
    const PortConfig* port = nullptr;
    if (_portsConfig && _portsConfig->TryGetPortAt(index, port) && port) {
        if (const DioramaTemplate* diorama = _templates.FindTemplate(port->PrefabId)) {
            return *diorama;
        }
    }
    const std::vector<DioramaTemplate>& pool = _templates.GetRandomPool();
    if (pool.empty()) {
        return _templates.NotReadyDiorama();
    }
    // Seeding with the port's index makes the draw repeatable: the same port gets the same diorama
    // on every call as long as the pool keeps its size and order. The upper bound is exclusive, so
    // a pool of 4 yields positions 0 to 3.
    kit::SeededRandom random(index);
    return pool[static_cast<size_t>(random.Next(0, static_cast<int32_t>(pool.size())))];
}

std::string PortsManager::GetPortName(int32_t index) const {
    const PortConfig* port = nullptr;
    if (_portsConfig && _portsConfig->TryGetPortAt(index, port) && port && !port->NameKey.empty() &&
        Core::LocaHelper::HasKey(port->NameKey)) {
        // Indexes start at 0 and names at 1, so index 0 reads "1. " and the port's name. A port
        // with no key, or a key without a text, gets the numbered general name.
        return std::to_string(index + 1) + ". " + Core::LocaHelper::GetText(port->NameKey);
    }
    return Core::LocaHelper::GetText("port_name_number", index + 1);
}

void PortsManager::LoadData() {
    if (!_portData) {
        return;
    }
    _currentBuildingIndex = _portData->CurrentBuildingIndex;
    _activeDioramaIndex = _portData->ActiveDioramaIndex;
    _currentDioramaIndex = _portData->CurrentDioramaIndex;
    _activeBuildingCompletionVal = _portData->BuildingCompletionPercent;
    const int32_t buildings = static_cast<int32_t>(GetDioramaTemplateForIndex(_activeDioramaIndex).Buildings.size());
    // A saved index can exceed the buildings of the present template: 5 with three buildings
    // becomes 2. The inner max keeps the upper bound at 0 for a template without buildings, as
    // clamp needs bounds in order. The correction reaches the player data at the next SaveData.
    _currentBuildingIndex = std::clamp(_currentBuildingIndex, 0, std::max(0, buildings - 1));
}

void PortsManager::SaveData() {
    if (!_portData) {
        return;
    }
    // Remembered before the overwrite, as the comparison below would otherwise always find the two
    // equal. The signal goes out after the writes, so a listener that reads the player data sees
    // the new port.
    const int32_t savedActive = _portData->ActiveDioramaIndex;
    _portData->CurrentBuildingIndex = _currentBuildingIndex;
    _portData->ActiveDioramaIndex = _activeDioramaIndex;
    _portData->CurrentDioramaIndex = _currentDioramaIndex;
    _portData->BuildingCompletionPercent = _activeBuildingCompletionVal;
    _portData->SetDirty();
    if (savedActive != _activeDioramaIndex && _signalBus) {
        _signalBus->TryFire(Core::MetaSignals::PassiveIncomeCapChangedSignal{});
    }
}

void PortsManager::SetPrices() {
    if (!_portsConfig) {
        kit::Log::Error("PortsManager: no ports configuration; building prices stay unknown");
        return;
    }
    const int32_t buildings = static_cast<int32_t>(GetDioramaTemplateForIndex(_activeDioramaIndex).Buildings.size());
    _levelPrices = _portsConfig->GetBuildingPrices(_activeDioramaIndex, buildings);
}

void PortsManager::SetPort(int32_t index) {
    if (_portData) {
        // This index has no working copy: it goes straight to the player data, and UseCurrency
        // reads it from there to label a spend.
        _portData->PortIndex = index;
        _portData->SetDirty();
    }
}

bool PortsManager::UseCurrency(int32_t amount) {
    if (!_currencyData || !_portData) {
        kit::Log::Error("PortsManager: gold hammers spent before the player data is ready");
        return false;
    }
    AnalyticsPlacement placement(Placement::port_building);
    placement.PortIndex = _portData->PortIndex;
    if (_currencyData->Spend(Data::CurrencyType::GoldHammers, amount, placement)) {
        return true;
    }
    kit::Log::Error("PortsManager: a building spend of " + std::to_string(amount) +
                    " gold hammers was refused; the port progress goes back to the saved one");
    // Drops whatever progress was made in the members since the last save, so building work that
    // was not paid for does not remain.
    LoadData();
    return false;
}

void PortsManager::FinishCurrentBuilding() {
    if (!_portData) {
        return;
    }
    const int32_t level = CurrentLevel();
    // The field holds the level at which the previous building was finished, not a count. If it
    // holds 20 and the player is at 25, the event reports 5 and 25 becomes the next starting mark,
    // so the event must go out before the overwrite. The building index is not advanced here.
    PKAnalytics::TrackPortSegmentCompletedEvent(_currentDioramaIndex, _currentBuildingIndex, level,
                                                level - _portData->LevelsToCompleteBuilding);
    _portData->LevelsToCompleteBuilding = level;
    _portData->SetDirty();
}

void PortsManager::FinishCurrentDiorama() {
    if (!_portData) {
        return;
    }
    const int32_t level = CurrentLevel();
    // Works like the building's mark but with a field of its own, so finishing single buildings
    // does not shorten the count for the whole port.
    PKAnalytics::TrackPortCompletedEvent(_currentDioramaIndex, level, level - _portData->LevelsToCompletePort);
    _portData->LevelsToCompletePort = level;
    _portData->SetDirty();
}

} // namespace Game::Meta
