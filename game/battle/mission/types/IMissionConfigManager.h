#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/flow/types/MissionProgressType.h"

namespace Game {

// What the mission's run asks of the mission choice: the next mission of a
// progression, and the news that it was won. The mission run sits below the
// vehicle and weapon code the choice reads, so it asks through this.
class IMissionConfigManager {
public:
    virtual ~IMissionConfigManager() = default;
    // None when the progression's handler builds none. Throws
    // std::logic_error for a progression no handler answers.
    virtual std::shared_ptr<MissionConfig> GetNextMissionConfig(Core::MissionProgressType progressType) = 0;
    virtual void OnMissionSuccess(Core::MissionProgressType progressType) = 0;

protected:
    IMissionConfigManager() = default;
    IMissionConfigManager(const IMissionConfigManager&) = default;
    IMissionConfigManager& operator=(const IMissionConfigManager&) = default;
};

} // namespace Game
