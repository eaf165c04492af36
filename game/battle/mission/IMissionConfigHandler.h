#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/flow/types/MissionProgressType.h"

namespace Game {

// One way of choosing the next mission (the regular progression by level
// order or by chapters, the raid event, the 4X map). The mission
// configuration manager asks the first bound handler that can handle a
// progression.
class IMissionConfigHandler {
public:
    virtual ~IMissionConfigHandler() = default;
    virtual bool CanHandle(Core::MissionProgressType progressType) = 0;
    // A new mission with new runtime records on every call; none when no
    // mission can be built.
    virtual std::shared_ptr<MissionConfig> GetNextMissionConfig() = 0;
    // The last mission of this handler was won.
    virtual void OnMissionSuccess() = 0;

protected:
    IMissionConfigHandler() = default;
    IMissionConfigHandler(const IMissionConfigHandler&) = default;
    IMissionConfigHandler& operator=(const IMissionConfigHandler&) = default;
};

} // namespace Game
