#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Game::Leagues {

// The look of a leaderboard position's segment.
enum class LeaderboardSegment : int32_t { Top = 0, Mid = 1, Low = 2, Undefined = 3 };

// A league's icon, as the shop's lock panels show a league requirement.
class ILeagueIcon : public engine::MonoBehaviour {
public:
    virtual void Show(int32_t leagueIndex, LeaderboardSegment segment) = 0;
};

} // namespace Game::Leagues
