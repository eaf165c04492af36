#pragma once

#include <memory>
#include <utility>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/flow/types/MissionProgressType.h"

namespace Game {

// The game flow is about to open a battle scene.
struct GameplayWillStartSignal {};

// Fire-and-await with MissionLoadCompleteSignal as the answer.
struct MissionLoadRequestSignal {
    Core::MissionProgressType ProgressType = Core::MissionProgressType::Regular;

    MissionLoadRequestSignal() = default;
    explicit MissionLoadRequestSignal(Core::MissionProgressType progressType) : ProgressType(progressType) {}
};

// The first chunk of the requested mission is built.
struct MissionLoadCompleteSignal {};

struct MissionStartedSignal {
    std::shared_ptr<::Game::MissionConfig> MissionConfig;

    MissionStartedSignal() = default;
    explicit MissionStartedSignal(std::shared_ptr<::Game::MissionConfig> missionConfig)
        : MissionConfig(std::move(missionConfig)) {}
};

// The player left the mission's result screens; may carry no result.
struct MissionEndedSignal {
    std::shared_ptr<MissionResultData> MissionResult;

    MissionEndedSignal() = default;
    explicit MissionEndedSignal(std::shared_ptr<MissionResultData> missionResult)
        : MissionResult(std::move(missionResult)) {}
};

struct MissionRestartSignal {};
// The mission flow tears the level down on it; the scene stays loaded.
struct MissionUnloadRequestSignal {};
struct MissionWinUiDismissSignal {};

} // namespace Game
