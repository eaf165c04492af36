#pragma once

#include <memory>
#include <utility>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/BonusLevelType.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/config/sections/levels/BonusLevelConfigurationBase.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

class AverageShotGapCalculator;

namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
}
namespace Pellan::PellanKeltaIntegration::Load {
class BonusLevelsConfiguration;
class BonusLevelsConfigurationDeserialized;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game {

class MissionManager;

// What every bonus-level controller shares, whatever its configuration
// record: one kind of bonus level, idle for the whole run unless the kind is
// enabled, and otherwise woken by each level load of its kind. A level of
// its kind shows the kind's hint when it starts, gets the kind's rules, and
// lets go of them at its end.
//
// The kind's own controller lives in BonusLevelControllerBase<T>, which adds
// the typed configuration record.
class BonusLevelControllerCore : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    static constexpr const char* HintKeyPrefix = "bonus_desc_";
    // Every enabled kind lowers the configured bonus-plane reward to this.
    static constexpr int32_t BonusPlaneReward = 30;

    ~BonusLevelControllerCore() override;
    BonusLevelControllerCore(const BonusLevelControllerCore&) = delete;
    BonusLevelControllerCore& operator=(const BonusLevelControllerCore&) = delete;

    void Inject(kit::DiContainer& container);
    // Once per container: reads the bonus-level section and, when the kind is
    // enabled, sets the bonus-plane reward and listens to the level loads.
    void OnAllInitFinished() override;
    void Dispose() override;

    virtual Pellan::PellanKeltaIntegration::Load::BonusLevelType BonusLevelType() const = 0;
    // A level of this kind is loaded and has not ended.
    bool IsActive() const { return _isActive; }
    // A level of this kind has started and has not ended.
    bool HasOngoingLevel() const { return _hasOngoingLevel; }

    // Ends the level through LevelEndedSignal, with the current chunk's
    // in-game data (none without a current chunk). A chunk that has ended
    // already is not ended again.
    void EndLevel(bool isSuccess);

protected:
    BonusLevelControllerCore();

    virtual void OnInitFinished() = 0;
    virtual void OnLevelStarted() = 0;
    virtual void OnLevelLoadRequested() = 0;
    // The kind's text on the hint screen, under the background, at the top,
    // read by the radio operator; nothing when the screen cannot open.
    virtual void ShowHint(Pellan::PellanKeltaIntegration::Load::BonusLevelType bonusType);
    virtual void OnLevelEnded() = 0;
    virtual void OnDisposed() = 0;
    // Keeps the kind's record when it is of the controller's own class.
    virtual void TakeConfiguration(
        const std::shared_ptr<Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationBase>& record) = 0;

    // The chunk being played; none without a mission.
    std::shared_ptr<MissionChunkData> CurrentChunk() const;

    kit::DiContainer* _diContainer = nullptr;
    kit::SignalBus* _signalBus = nullptr;
    Game::MissionManager* _missionManager = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration* BonusLevelsConfig = nullptr;
    Pellan::PellanKeltaIntegration::Load::BonusLevelsConfigurationDeserialized* BonusLevelsConfigDeserialized = nullptr;
    kit::CompositeDisposable _mainEventHandles;
    kit::CompositeDisposable _levelEventHandles;

private:
    void OnLevelLoadRequest(const LevelLoadRequestSignal& signal);
    void OnLevelStart();
    void OnLevelEnd();
    // Lets go of a level of the kind that never ended, as its end would (a
    // load that failed, say): what it left would act on the next level.
    void ReleaseUnfinishedLevel();

    AverageShotGapCalculator* _shotGapCalculator = nullptr;
    bool _isActive = false;
    bool _hasOngoingLevel = false;
    bool _started = false;
    bool _disposed = false;
};

// One kind's controller, with its configuration record of class T (the
// kind's own configuration, or the common base for kinds that read nothing).
template <class T> class BonusLevelControllerBase : public BonusLevelControllerCore {
public:
    // The kind's record of the typed configuration, taken at each load of
    // the kind when it is a T; none before.
    std::shared_ptr<T> ConfigurationData;

protected:
    BonusLevelControllerBase() = default;

    void TakeConfiguration(
        const std::shared_ptr<Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationBase>& record) final {
        if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(record)) {
            ConfigurationData = std::move(typed);
        }
    }
};

} // namespace Game
