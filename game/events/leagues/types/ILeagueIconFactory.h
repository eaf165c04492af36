#pragma once

namespace engine {
class Transform;
}

namespace Game::Leagues {

class ILeagueIcon;

// Makes a league's icon under a parent, for the views built below the
// leagues (the live-ops shop's templates) that show a league requirement.
// Bound in the project container.
class ILeagueIconFactory {
public:
    virtual ~ILeagueIconFactory() = default;

    virtual ILeagueIcon* Create(engine::Transform& parent) const = 0;

protected:
    ILeagueIconFactory() = default;
    ILeagueIconFactory(const ILeagueIconFactory&) = default;
    ILeagueIconFactory& operator=(const ILeagueIconFactory&) = default;
};

} // namespace Game::Leagues
