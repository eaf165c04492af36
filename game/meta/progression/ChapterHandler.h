#pragma once

#include <cstdint>
#include <optional>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/meta/progression/types/ChapterData.h"
#include "game/meta/progression/types/IChapterHandler.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {
class DataManager;
class ProgressData;
} // namespace Game::Data
namespace Pellan::PellanKeltaIntegration::Load {
class ChapterConfiguration;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Meta {

// The player's place in the chapters: which chapter and which mission of it
// come next, moved on by every won mission of the regular progression past
// the tutorial. The place is the progress container's own record, so every
// move is saved with it. With the chapter system off nothing is moved.
class ChapterHandler final : public IChapterHandler, public Core::IInitializableAfterData, public kit::IDisposable {
public:
    ChapterHandler();
    ~ChapterHandler() override;
    ChapterHandler(const ChapterHandler&) = delete;
    ChapterHandler& operator=(const ChapterHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // For a handler built by hand.
    void Use(kit::SignalBus* signalBus, Data::DataManager* dataManager,
             Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config) {
        _signalBus = signalBus;
        _dataManager = dataManager;
        _config = config;
    }

    // Once the player data has loaded: a stored level past the first with
    // the place still at the start gives the place of that level.
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void Dispose() override;

    bool IsActive() const;
    uint32_t CurrentChapterIndex() const;
    uint32_t CurrentMissionIndex() const;
    std::optional<ChapterData> CurrentChapter() const;
    // The current chapter's mission at the current index, held to its last
    // mission (the configuration may have shortened the chapter).
    std::optional<MissionData> CurrentMission() override;
    std::optional<ChapterData> TryGetChapter(int64_t index) const;
    std::optional<ChapterData> TryGetCurrentChapter() const { return CurrentChapter(); }

private:
    void OnMissionEnded(const MissionEndedSignal& signal);
    Pellan::PellanKeltaIntegration::Load::ChapterConfiguration* Configuration() const;
    Data::ProgressData* Progress() const;

    kit::SignalBus* _signalBus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Meta
