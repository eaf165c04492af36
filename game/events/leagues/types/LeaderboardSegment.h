#pragma once

#include <cstdint>

namespace Game::Leagues {

// Where a position sits on a league's leaderboard, which a league icon's look
// follows.
enum class LeaderboardSegment : int32_t { Top = 0, Mid = 1, Low = 2, Undefined = 3 };

} // namespace Game::Leagues
