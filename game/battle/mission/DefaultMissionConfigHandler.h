#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/mission/IMissionConfigHandler.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/di/DiFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class BonusLevelsConfigurationDeserialized;
}

namespace Game::Data {
class DataManager;
}

namespace Game {

// The regular progression while chapters are off: the tutorial at player
// level 0, then one level of the configured level order per player level,
// or a bonus level when one is due. Picks are seeded with the player level,
// so the same player level and stored bonus index give the same level every
// time (a preview shows what the mission will be).
class DefaultMissionConfigHandler final : public IMissionConfigHandler, public Core::IInitializableAfterConfig {
public:
    static constexpr int32_t CargoHuntTorpedoCount = 15;
    // The tutorial design a new player plays, and the one played with the
    // third-person camera.
    static constexpr int32_t TutorialDesign = 2;
    static constexpr int32_t ThirdPersonTutorialDesign = 3;

    DefaultMissionConfigHandler();
    ~DefaultMissionConfigHandler() override;

    void Inject(kit::DiContainer& container);
    void Use(Data::DataManager* dataManager) { _dataManager = dataManager; }

    // Reads the chapter switch and the bonus-level configuration, and lists
    // the bonus levels of every enabled kind that has files.
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;

    bool CanHandle(Core::MissionProgressType progressType) override;
    std::shared_ptr<MissionConfig> GetNextMissionConfig() override;
    void OnMissionSuccess() override {}

    // The bonus levels still in the running, in the order of the enabled
    // kinds; one that cannot be read leaves for the rest of the run.
    const std::vector<LevelIdentifier>& AllBonusLevels() const { return _allBonusLevels; }

    // What a bonus level plays by, for its kind: its damage, torpedo counter
    // and end rules (the plane hunt's units emptied, the cargo hunt's
    // torpedoes). A level played by name elsewhere plays by the same.
    static void ApplyBonusRules(LevelRuntimeConfig& record, int32_t playerLevel);

private:
    std::shared_ptr<LevelRuntimeConfig> RegularRecord(int32_t playerLevel);
    std::shared_ptr<LevelRuntimeConfig> BonusRecord(int32_t playerLevel);
    // A level of the type at the working index, redrawn when the index does
    // not fit the type's files; none when the type has no readable file.
    std::shared_ptr<LevelRuntimeConfig> RandomPick(LevelType levelType, int32_t playerLevel, int32_t& index);
    // An airplane bonus level by the working index (0 to 7), or a seeded one
    // of 0 to 6 for any other index.
    static std::shared_ptr<LevelRuntimeConfig> LegacyPick(int32_t index, int32_t playerLevel);

    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    bool _isActive = false;
    std::vector<LevelIdentifier> _allBonusLevels;
    Pellan::PellanKeltaIntegration::Load::BonusLevelsConfigurationDeserialized* _bonusLevelsConfigurationDeserialized =
        nullptr;
};

} // namespace Game
