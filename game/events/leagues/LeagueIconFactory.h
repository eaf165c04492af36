#pragma once

#include "game/events/leagues/types/ILeagueIconFactory.h"

namespace Game::Leagues {

// The leagues' own icon, a LeagueIcon with its label.
class LeagueIconFactory final : public ILeagueIconFactory {
public:
    static constexpr const char* ObjectName = "LeagueIcon";

    ILeagueIcon* Create(engine::Transform& parent) const override;
};

} // namespace Game::Leagues
