#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/meta/ports/DioramaTemplateContainer.h"
#include "game/meta/ports/types/IPortsManager.h"
#include "kit/core/Disposable.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"

namespace Game::Data {
class CurrencyData;
class DataManager;
class PortData;
} // namespace Game::Data
namespace Game::Core {
class UIManager;
}
namespace Game::Online {
class ITimeProvider;
}
namespace Pellan::PellanKeltaIntegration::Load {
class PortsConfiguration;
}

namespace Game::Meta {

// The player's progress through the ports in memory: the port under
// construction, the port looked at, the next building and its fill, the
// building prices, each port's template and name, the hammer spending and
// the completion analytics. Persisted through PortData, and only by SaveData,
// SetPort, the completion analytics and the stamp of each visit to the port
// screen.
class PortsManager final : public Core::IInitializableAfterData,
                           public Core::IInitializableAfterAll,
                           public kit::IDisposable,
                           public IPortsManager {
public:
    explicit PortsManager(DioramaTemplateContainer templates = {});

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::Load::PortsConfiguration& config);
    // For a manager outside a running game: the player data, the current
    // mission level and the bus the cap-changed signal goes out on.
    void UsePlayerData(Data::PortData& ports, Data::CurrencyData& currencies, std::function<int32_t()> currentLevel);
    void UseSignalBus(kit::SignalBus* bus) { _signalBus = bus; }
    // For a manager outside a running game: where the port screen is found
    // and the clock its visits are stamped with.
    void UseVisitServices(Core::UIManager* uiManager, Online::ITimeProvider* timeProvider);
    // Waits, a frame at a time, for the screen manager to hold the port
    // screen, then stamps LastPortsVisitedTime on each of its openings.
    void OnAllInitFinished() override;
    void Dispose() override;

    bool IsInitialized() const { return _initialized; }
    int32_t CurrentDioramaIndex() const { return _currentDioramaIndex; }
    int32_t ActiveDioramaIndex() const { return _activeDioramaIndex; }
    void SetActiveDioramaIndex(int32_t index) { _activeDioramaIndex = index; }
    int32_t MaxDioramaIndex() const { return _maxDioramaIndex; }
    int32_t MaxDioramaIndexWithConstruction() const { return _maxDioramaIndex + 1; }
    int32_t CurrentBuildingIndex() const { return _currentBuildingIndex; }
    float ActiveBuildingCompletionVal() const { return _activeBuildingCompletionVal; }
    bool IsActiveIsCurrent() const { return _activeDioramaIndex == _currentDioramaIndex; }
    bool IsMaxedDiorama() const { return _currentDioramaIndex >= _maxDioramaIndex + 1; }
    // Ports off, or the player below their start level; locked too without
    // a configuration.
    bool IsLocked() const;
    int64_t GetCurrency() const override;
    // The price of the next building; the last price past the list, 0
    // before any price is known.
    float GetBuildingPrice() const;
    int32_t GetTotalPriceOfCurrentDiorama() override;
    // The same index gives the same template on every call, run and device.
    const DioramaTemplate& GetDioramaTemplateForIndex(int32_t index) const;
    std::string GetPortName(int32_t index) const;

    void LoadData();
    void SaveData();
    void SetPrices();
    void SetPort(int32_t index);
    void ChangeCurrent(int32_t offset) { _currentDioramaIndex += offset; }
    void SetCurrentAsActiveDiorama() { _activeDioramaIndex = _currentDioramaIndex; }
    void SetCurrentBuildingIndex(int32_t index) { _currentBuildingIndex = index; }
    void SetActiveBuildingCompletion(float value) { _activeBuildingCompletionVal = value; }
    // Spends gold hammers for the next building and answers whether the
    // wallet took them. A refused spend is logged and the progress held in
    // memory goes back to the saved one, so no building is filled for free.
    bool UseCurrency(int32_t amount);
    void FinishCurrentBuilding();
    void FinishCurrentDiorama();

    const std::vector<int32_t>& LevelPrices() const { return _levelPrices; }
    // The player's mission level, as the analytics report it.
    int32_t CurrentMissionLevel() const { return CurrentLevel(); }

private:
    kit::Task<> Subscribe();
    bool HoldsPortScreen() const;
    void StampVisit();
    int32_t CurrentLevel() const { return _currentLevel ? _currentLevel() : 0; }

    DioramaTemplateContainer _templates;
    Data::PortData* _portData = nullptr;
    Data::CurrencyData* _currencyData = nullptr;
    Pellan::PellanKeltaIntegration::Load::PortsConfiguration* _portsConfig = nullptr;
    kit::SignalBus* _signalBus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Online::ITimeProvider* _timeProvider = nullptr;
    kit::Task<> _subscribe;
    kit::Disposable _visits;
    std::function<int32_t()> _currentLevel;

    int32_t _currentBuildingIndex = 0;
    int32_t _currentDioramaIndex = 0;
    int32_t _activeDioramaIndex = 0;
    float _activeBuildingCompletionVal = 0.0f;
    int32_t _maxDioramaIndex = 25;
    std::vector<int32_t> _levelPrices;
    bool _initialized = false;
};

} // namespace Game::Meta
