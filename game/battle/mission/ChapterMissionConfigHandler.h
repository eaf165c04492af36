#pragma once

#include <memory>

#include "game/battle/mission/IMissionConfigHandler.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/meta/progression/types/ProgressionFwd.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class DataManager;
}

namespace Game {

// The regular progression while chapters are on: the tutorial at player
// level 0, then the current chapter mission, one level chunk per chapter
// chunk with the chunk's torpedo budget and hard-level flag.
class ChapterMissionConfigHandler final : public IMissionConfigHandler, public Core::IInitializableAfterConfig {
public:
    // The chapters always start with the first-person tutorial.
    static constexpr int32_t TutorialDesignId = 2;

    ChapterMissionConfigHandler();
    ~ChapterMissionConfigHandler() override;

    void Inject(kit::DiContainer& container);
    void Use(Data::DataManager* dataManager, Meta::IChapterHandler* chapterHandler) {
        _dataManager = dataManager;
        _chapterHandler = chapterHandler;
    }

    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;

    bool CanHandle(Core::MissionProgressType progressType) override;
    std::shared_ptr<MissionConfig> GetNextMissionConfig() override;
    void OnMissionSuccess() override {}

private:
    Data::DataManager* _dataManager = nullptr;
    Meta::IChapterHandler* _chapterHandler = nullptr;
    bool _isActive = false;
};

} // namespace Game
