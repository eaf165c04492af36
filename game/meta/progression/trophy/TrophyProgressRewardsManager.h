#pragma once

#include <cstdint>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/meta/progression/types/ITrophyRewardsProvider.h"
#include "game/meta/progression/types/TrophyReward.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class TrophyProgressConfiguration;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
class TrophyProgressDataContainer;
} // namespace Game::Data

namespace Game::Meta {

// The trophy road's rewards along the player level: what each level carries
// (TrophyProgressConfiguration's steps and the feature unlocks of that
// level), the searches for the next and the last rewarded level, the grant of
// the current level's boxes into TrophyProgressDataContainer at a main menu
// opening, and the claims of earned boxes through the loot box screen.
//
// Only the level current at a grant is examined: levels passed between two
// grants give nothing, and the level at which the road started for the
// player never gives anything. While the road is switched off nothing
// starts, validates or is granted.
//
// A claim keeps its box listed until the loot box screen has opened for it,
// so a screen that refuses the box (another box is showing, no screens) loses
// nothing: the refusal is logged and the box can be claimed again.
class TrophyProgressRewardsManager final : public ITrophyRewardsProvider, public Core::IInitializableAfterAll {
public:
    using TrophyReward = Meta::TrophyReward;
    static constexpr const char* ClaimSubPlacement = "trophy_road";

    void Inject(kit::DiContainer& container);
    // For a manager built by hand.
    void Use(kit::SignalBus* bus, Core::UIManager* uiManager, Data::DataManager* dataManager,
             Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config);

    TrophyReward GetNextReward(int32_t currentLevel) override;
    // Stops at the level where the road started (never below 0).
    TrophyReward GetLastReward(int32_t currentLevel) override;
    TrophyReward GetTrophyReward(int32_t level);
    // How many levels the searches look at: the start sequence and the
    // pattern together.
    int32_t GetMaxLevelsCheck();
    // The grant at a main menu opening: the current level's boxes, once.
    void CheckCurrentLevelReward();

    // The start: records where the road starts for a new player, then drops
    // listed boxes that the configuration no longer gives.
    void OnAllInitFinished() override;

    // Claims the box of that kind earned at the level: opens it on the loot
    // box screen and, once the screen has it, takes it off its list, fires
    // TrophyRewardsSumUpdatedSignal and OpenLootboxSignal and tells the open
    // road screen. False, logged, when the box is not listed or the screen
    // did not open for it.
    bool ClaimLootbox(int32_t level, bool rewarded);

    // The road's configuration once the configuration has loaded, else null.
    Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration* Configuration() const;
    Data::TrophyProgressDataContainer* Container() const;
    bool IsEnabled() const;

private:
    // Records the start at the current level; false when it was recorded before.
    bool RecordStart(Data::TrophyProgressDataContainer& container);
    void ValidateSaved(Data::TrophyProgressDataContainer& container);

    kit::SignalBus* _bus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Meta
