#pragma once

#include <cstdint>
#include <optional>

#include "game/online/neighbours/LevelIdentifier.h"

namespace Pellan::PellanKeltaIntegration {

// What the analytics asks of the rest of the game for the context it adds to
// its events: the player data (port, rank), the leagues, the next mission and
// the mission scene's player vehicle. Bound in the project container by
// whoever owns those services; while nothing is bound the analytics leaves
// the keys that need it out of its events.
class IAnalyticsGameState {
public:
    virtual ~IAnalyticsGameState() = default;

    // The port data's current diorama index.
    virtual int32_t CurrentDioramaIndex() const = 0;
    // The player's current rank.
    virtual int32_t CurrentRank() const = 0;
    // The leagues configuration's switch.
    virtual bool LeaguesActivated() const = 0;
    // The leagues player data's current league index; none when that service
    // does not resolve.
    virtual std::optional<int32_t> CurrentLeagueIndex() const = 0;
    // The level of the current chunk of the next mission for the game flow's
    // current progression; none when there is none. May throw: the analytics
    // takes any failure for "none".
    virtual std::optional<Game::Online::LevelIdentifier> NextMissionLevel() const = 0;
    // The mission scene's player vehicle's current health points; none outside
    // a mission.
    virtual std::optional<int32_t> PlayerVehicleHp() const = 0;
};

} // namespace Pellan::PellanKeltaIntegration
