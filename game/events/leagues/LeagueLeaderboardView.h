#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "game/events/leagues/types/ILeagueLeaderboardView.h"

namespace Game::Leagues {

// Stands in for the league block of the result screens until the leagues
// are built: it keeps the last move it was shown and draws nothing (the
// leagues' stand-in player data never moves, so a real result asks it for
// nothing). Says once that it is a stand-in, the first time it is asked.
class LeagueLeaderboardView : public engine::MonoBehaviour, public ILeagueLeaderboardView {
public:
    void ShowPositionChange(int32_t from, int32_t to, ILeaguesPlayerData* leaguesPlayerData,
                            ILeagueAssetsProvider* assets) override;
    bool InProgress() const override { return false; }
    void StartTransitions(bool isIntro) override;
    void HandlePromotion(std::shared_ptr<UserProfileData> user) override;

    int32_t LastFrom() const { return _from; }
    int32_t LastTo() const { return _to; }

private:
    int32_t _from = 0;
    int32_t _to = 0;
};

} // namespace Game::Leagues
