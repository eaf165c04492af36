#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One bot fleet of a matchmaking pool: its formation and how far from the
// player's leaderboard place it may stand.
class FleetBotData {
public:
    std::string BotFormation;
    int16_t MinLeaderboardOffset = -500;
    int16_t MaxLeaderboardOffset = 500;

    FleetBotData() = default;
    explicit FleetBotData(std::string formationName) : BotFormation(std::move(formationName)) {}

    // A range written the wrong way round is turned round.
    void OnAfterDeserialize();

    static void Describe(kit::TypeBuilder<FleetBotData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
