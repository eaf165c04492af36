/*
 * Carries one kind of bonus level through load, start and end, while a derived class supplies the
 * kind through BonusLevelType and the behaviour through hooks. OnAllInitFinished subscribes to
 * load requests if the kind is enabled; a matching request then subscribes to that level's start
 * and end. The main handles last until Dispose, the level handles for a single level. EndLevel
 * closes the level's data and fires the ended signal, which comes back to OnLevelEnd through the
 * bus.
 */
#include "game/battle/mission/bonus/BonusLevelControllerBase.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/BonusLevelUtility.h"
#include "game/battle/flow/types/CharacterType.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/types/HintScreenProps.h"
#include "game/battle/hud/types/IHintScreen.h"
#include "game/battle/mission/AverageShotGapCalculator.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/signals/SignalBus.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationBase;
using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;
using Pellan::PellanKeltaIntegration::Load::BonusLevelUtility;
using Pellan::PellanKeltaIntegration::Load::MissionResultConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

BonusLevelControllerCore::BonusLevelControllerCore() = default;

BonusLevelControllerCore::~BonusLevelControllerCore() = default;

// Only the signal bus is required. The other services may be null, and the methods using them
// check for that.
void BonusLevelControllerCore::Inject(kit::DiContainer& container) {
    _diContainer = &container;
    _signalBus = &container.Resolve<kit::SignalBus>();
    _missionManager = container.TryResolve<Game::MissionManager>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _configManager = container.TryResolve<ConfigManager>();
    _shotGapCalculator = container.TryResolve<AverageShotGapCalculator>();
}

void BonusLevelControllerCore::OnAllInitFinished() {
    if (_disposed || _started) {
        return;
    }
    // Set before the configuration is checked, so a start that fails there is not tried again by a
    // later call.
    _started = true;
    if (_configManager == nullptr || !_configManager->InitFinished()) {
        kit::Log::Error("A bonus-level controller started without the configuration; its kind stays idle");
        return;
    }
    BonusLevelsConfig = &_configManager->Get<BonusLevelsConfiguration>();
    BonusLevelsConfigDeserialized = &BonusLevelsConfig->GetDeserialized();
    const auto& enabled = BonusLevelsConfigDeserialized->EnabledTypes;
    // A kind that is not enabled stops here: it never subscribes to load requests, and
    // OnInitFinished is not called for it.
    if (std::find(enabled.begin(), enabled.end(), BonusLevelType()) == enabled.end()) {
        return;
    }
    // For the rest of the run, whatever the remote value: the upgrade
    // controller takes it over as a bonus plane's points.
    _configManager->Get<MissionResultConfiguration>().RewardForBonusPlane = BonusPlaneReward;
    // The subscription comes after the configuration pointers are set, because OnLevelLoadRequest
    // dereferences them unchecked.
    _mainEventHandles.Add(_signalBus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { OnLevelLoadRequest(signal); }));
    OnInitFinished();
}

void BonusLevelControllerCore::OnLevelLoadRequest(const LevelLoadRequestSignal& signal) {
    // Comes before the kind is tested, so a request for any level, even one of another kind, first
    // closes a level of this controller that never got its end signal.
    ReleaseUnfinishedLevel();
    const MissionChunkData* chunk = signal.MissionChunkData.get();
    if (chunk == nullptr || !chunk->RuntimeConfig ||
        chunk->RuntimeConfig->LevelType() != BonusLevelUtility::ToLevelType(BonusLevelType())) {
        return;
    }
    // Active from the load on, not from the start, so that ReleaseUnfinishedLevel also cleans up a
    // level that was loaded and then abandoned.
    _isActive = true;
    _levelEventHandles.Add(_signalBus->Subscribe<LevelStartedSignal>([this] { OnLevelStart(); }));
    _levelEventHandles.Add(_signalBus->Subscribe<Core::LevelEndedSignal>([this] { OnLevelEnd(); }));
    std::shared_ptr<BonusLevelConfigurationBase> record;
    // A kind without a record skips TakeConfiguration, yet the load hook below still runs, so a
    // derived class must be able to work without one.
    if (BonusLevelsConfigDeserialized->TryGetConfiguration(BonusLevelType(), record)) {
        TakeConfiguration(record);
    }
    OnLevelLoadRequested();
}

void BonusLevelControllerCore::OnLevelStart() {
    // True only between start and end, while _isActive already covers the time from the load
    // request.
    _hasOngoingLevel = true;
    ShowHint(BonusLevelType());
    OnLevelStarted();
}

void BonusLevelControllerCore::OnLevelEnd() {
    // Also a level that ends before it started lets go of what its load set
    // up: kept, its start subscription would wake the controller for the
    // next level of any kind, and what the load made (a panel, a damage
    // hook) would stay.
    _levelEventHandles.Clear();
    _hasOngoingLevel = false;
    // The hook runs with the level subscriptions gone and _hasOngoingLevel false, but _isActive
    // still true; that flag falls last.
    OnLevelEnded();
    _isActive = false;
}

void BonusLevelControllerCore::ReleaseUnfinishedLevel() {
    if (_isActive) {
        OnLevelEnd();
    }
}

void BonusLevelControllerCore::ShowHint(Load::BonusLevelType bonusType) {
    if (_uiManager == nullptr) {
        return;
    }
    // The text key is the prefix followed by the kind's enum name, so renaming an enum entry also
    // changes the key that is looked up.
    const std::string kind = kit::EnumOf<Load::BonusLevelType>().ToText(static_cast<uint64_t>(bonusType));
    auto props = std::make_shared<Core::UI::HintScreenProps>(Core::LocaHelper::GetText(HintKeyPrefix + kind), true,
                                                             Core::UI::HintBoxVerticalAlignment::Top, true,
                                                             CharacterType::Radio1);
    // Another hint on the screen keeps it: this one is then not shown.
    Core::UI::IHintScreen* screen = nullptr;
    _uiManager->TryOpen(props, screen);
}

// Null when there is no mission manager or no current mission, which callers have to expect.
std::shared_ptr<MissionChunkData> BonusLevelControllerCore::CurrentChunk() const {
    if (_missionManager == nullptr || !_missionManager->CurrentMissionConfig) {
        return nullptr;
    }
    return _missionManager->CurrentMissionConfig->GetCurrentChunk();
}

void BonusLevelControllerCore::EndLevel(bool isSuccess) {
    std::shared_ptr<LevelInGameData> inGameData;
    if (std::shared_ptr<MissionChunkData> chunk = CurrentChunk()) {
        inGameData = chunk->InGameData();
    }
    if (inGameData) {
        // A level ends once; its data then tells the analytics how.
        if (inGameData->LevelEnded) {
            // A second call for the same level returns before the signal, so listeners hear of one
            // end even if a win and a loss fall together.
            return;
        }
        // The data is marked as ended before the signal goes out, so listeners already see the
        // final result in it. Without a shot-gap calculator the average is given as 0.
        inGameData->OnLevelEnd(isSuccess, _shotGapCalculator != nullptr ? _shotGapCalculator->GetAverage() : 0.0f);
    }
    // Also reached without in-game data: the signal then carries a null pointer, and nothing here
    // stops a repeated call from firing again.
    _signalBus->Fire(Core::LevelEndedSignal(isSuccess, std::move(inGameData), LoseType::None, false));
}

void BonusLevelControllerCore::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // The hook runs while the subscriptions still exist. OnLevelEnd is not called from here, so
    // whatever a derived class still holds from a running level has to be released in OnDisposed.
    OnDisposed();
    _levelEventHandles.Dispose();
    _mainEventHandles.Dispose();
}

} // namespace Game
