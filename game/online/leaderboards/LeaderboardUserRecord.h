/*
 * Plain values for showing a leaderboard: one row with its owner's data, and a list of rows with
 * the player's own beside it.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/online/leaderboards/LeaderboardUserData.h"

namespace Game::Online {

struct LeaderboardUserRecord {
    int Rank = 0;
    int Score = 0;
    LeaderboardUserData UserData;
    bool IsCurrentPlayer = false;

    LeaderboardUserRecord() = default;
    LeaderboardUserRecord(int rank, int score, LeaderboardUserData userData, bool isCurrentPlayer)
        : Rank(rank), Score(score), UserData(std::move(userData)), IsCurrentPlayer(isCurrentPlayer) {}
};

struct LeaderboardData {
    std::vector<LeaderboardUserRecord> Records;
    // Held apart from Records, so it can be set even when the player's row is not among them.
    std::optional<LeaderboardUserRecord> PlayerRecord;
    bool PlayerHasRecord() const { return PlayerRecord.has_value(); }
};

} // namespace Game::Online
