#pragma once

#include <cstdint>

#include "game/battle/flow/types/UnitType.h"

namespace Game {

// What the mission's records ask of the level's death records, which live
// with the weapons (they follow the owners of what dealt the final blow).
class IDeathRecordHandler {
public:
    virtual ~IDeathRecordHandler() = default;

    // Units of that type destroyed in the mission being played: every chunk
    // so far, the current level included.
    virtual int32_t CountKilledInMission(UnitType type) const = 0;

protected:
    IDeathRecordHandler() = default;
    IDeathRecordHandler(const IDeathRecordHandler&) = default;
    IDeathRecordHandler& operator=(const IDeathRecordHandler&) = default;
};

} // namespace Game
