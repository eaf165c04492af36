#pragma once

#include <memory>
#include <string>

#include "game/data/config/sections/gameplay/MissionHintConfig.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace Game {
class ForcedAmmoSelector;
class MissionSceneController;
} // namespace Game
namespace Game::Core {
class UIManager;
}
namespace Game::Core::UI {
class HintScreenProps;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Meta::Shop {
class IRewardManager;
}
namespace Game::Units {
class UnitsContainer;
}

namespace Game {

// What one chunk's hint sequence has seen since it started, shared with the
// strategies that show its hints: a level start the sequence saw counts for
// each of its hints, also those shown after the first.
struct MissionHintSequence {
    bool LevelStarted = false;
};

// The shared steps of the strategies that show mission hints, one strategy
// per hint placement: the rewards, the hint screen, the level's pause and the
// forced ammunition after the screen.
//
// A hint grants its rewards before the strategy decides whether it shows at
// all, and only once per player (remembered in MissionHintData): a level that
// is played again does not grant them again. However a show ends (shown,
// skipped, cancelled or failed) the pause it took is released.
class MissionHintStrategy {
public:
    using Config = Pellan::PellanKeltaIntegration::Load::MissionHintConfig;

    // Injects itself from the mission scene's container.
    MissionHintStrategy(kit::DiContainer& container, ForcedAmmoSelector& selector);
    virtual ~MissionHintStrategy();
    MissionHintStrategy(const MissionHintStrategy&) = delete;
    MissionHintStrategy& operator=(const MissionHintStrategy&) = delete;

    void Inject(kit::DiContainer& container);

    virtual bool CanHandle(const Config& config) const = 0;

    kit::Task<> Show(Config config, kit::CancellationToken token, std::shared_ptr<MissionHintSequence> sequence);
    // Opens the hint screen with the hint and ends when it has closed; at
    // once when another owner's hint is on the screen.
    kit::Task<> ShowHintScreen(Config config);
    void SetPauseState(bool paused);

    // The screen's properties for the hint: its texts (the secondary one
    // inserted into the first), the background for every placement but the
    // booster screen's, the box in the middle at the level's start and at the
    // top otherwise, the hint's own speaker when it has one.
    static std::shared_ptr<Core::UI::HintScreenProps> MakeProps(const Config& config);
    // "hint", with the level design for a hint of one design.
    static Pellan::PellanKeltaIntegration::AnalyticsPlacement PlacementOf(const Config& config);
    // What the player data remembers a hint's granted rewards by.
    static std::string RewardKey(const Config& config);

protected:
    virtual kit::Task<> ShowHint(Config config, kit::CancellationToken token,
                                 std::shared_ptr<MissionHintSequence> sequence) = 0;

    // Until the sequence has seen the level start; throws when cancelled first.
    static kit::Task<> WaitForLevelStart(std::shared_ptr<MissionHintSequence> sequence, kit::CancellationToken token);
    // False for a hint that forces an ammunition no gun of the vehicle fires:
    // such a hint shows nothing.
    bool IsAmmoSelectable(const Config& config) const;
    // After the hint screen: the level stays paused until the forced
    // ammunition is chosen, then the pause goes. `cancelEnds` lets a
    // cancellation end it before the choice.
    kit::Task<> ForcedAmmoTail(Config config, kit::CancellationToken token, bool cancelEnds);

    kit::SignalBus* _signalBus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Units::UnitsContainer* _unitsContainer = nullptr;
    MissionSceneController* _missionSceneController = nullptr;
    Meta::Shop::IRewardManager* _rewardManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    ForcedAmmoSelector* _selector = nullptr;

private:
    void GrantRewards(const Config& config, const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement);

    bool _pauseHeld = false;
};

} // namespace Game
