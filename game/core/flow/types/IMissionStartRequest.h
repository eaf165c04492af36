#pragma once

#include "game/core/flow/types/MissionGameplayType.h"

namespace Game::Core {

// What the battle button and the 4X map's mission start have in common: the
// game flow hears both through this contract (they are declared with it and
// fired in the abstract form).
class IMissionStartRequest {
public:
    virtual ~IMissionStartRequest() = default;
    virtual MissionGameplayType MissionType() const = 0;

protected:
    IMissionStartRequest() = default;
    IMissionStartRequest(const IMissionStartRequest&) = default;
    IMissionStartRequest& operator=(const IMissionStartRequest&) = default;
};

} // namespace Game::Core
